// The pieces together on the generated world: a new game, days through the
// day engine (every league match through the match engine), the league's
// books, a save, a load and the loaded game going on exactly as the original.
#include <gtest/gtest.h>

#include <QProcess>

#include <memory>

#include "common/tempdir.h"
#include "dayengine/daycodes.h"
#include "integration/play_fixture.h"
#include "platform/core/random.h"
#include "world/scenario.h"
#include "world/savegame.h"
#include "world/scrambled.h"

using namespace tlv;
using namespace tlvtest;

namespace {

class PlayTest : public ::testing::Test {
protected:
    void TearDown() override { SetProgramFolder(TALVORA_PROGRAM_FOLDER); }
    ScriptedAnswerer answerer;
};

std::string ReadBytes(const std::string& path) { return ReadWholeFile(path); }

// The bytes of a save of the running game with the wall-clock times of the
// start (the game's and the career's) blanked.
std::string RunningSaveWithoutStartTime() {
    auto& g = Game();
    const auto started = g.GameStartTime;
    const auto careerStarted = g.Career.StartText;
    g.GameStartTime = "";
    g.Career.StartText = "";
    std::string image = BuildSaveImage();
    g.GameStartTime = started;
    g.Career.StartText = careerStarted;
    return image;
}

}  // namespace

// The first rounds, then the whole season, of leagues of different shapes
// (16 clubs twice, 10 clubs four times, 24 clubs twice): the books agree with
// the match records after every round and at the end every club has played
// every round.
TEST_F(PlayTest, LeagueBooksHoldThroughTheSeason) {
    struct Case {
        const char* league;
        int club;
        uint32_t seed;
    };
    for (const Case& c : {Case{"cze1", 3, 11}, Case{"aut1", 1, 12}, Case{"eng2", 24, 13}}) {
        SCOPED_TRACE(c.league);
        FixedSeedScope fixed(c.seed);
        NewGame(c.league, c.club);
        ASSERT_FALSE(HasFatalFailure());
        const int rounds = Game().CurrentLeague.rounds();
        int lastRound = Game().LeagueRound;
        int days = 0;
        while (Game().TomorrowCode.str() != "k" && days < 200) {
            PlayDays(1);
            ++days;
            if (Game().LeagueRound != lastRound) {
                lastRound = Game().LeagueRound;
                CheckLeagueBooks();
                if (HasFailure()) return;
            }
        }
        // One Continue a day; a lower division skips the own-cup day.
        EXPECT_LE(days, SeasonLength());
        EXPECT_GE(days, SeasonLength() - 1);
        EXPECT_EQ(Game().LeagueRound - 1, rounds) << "every round was played";
        CheckLeagueBooks();
        for (int t = 1; t <= Game().CurrentLeague.TeamCount; ++t)
            EXPECT_EQ(int(Game().LeagueTeams[t].Won) + Game().LeagueTeams[t].Drawn + Game().LeagueTeams[t].Lost, rounds);
    }
}

// Save after the first rounds, load into a fresh world: saving again gives the
// same bytes, and the loaded game plays the next days exactly as the original
// goes on from the moment of the save.
TEST_F(PlayTest, SaveLoadSaveAndTheLoadedGameGoesOnTheSame) {
    TempDir dir;
    const std::string first = dir.file("first.svc"), second = dir.file("second.svc");
    std::string image, originalDays, originalEnd;
    uint32_t seedAtSave = 0;
    {
        FixedSeedScope fixed(2024);
        NewGame("cze1", 5);
        ASSERT_FALSE(HasFatalFailure());
        PlayDays(30);
        ASSERT_GE(Game().LeagueRound - 1, 3) << "the first league rounds are played";
        CheckLeagueBooks();
        WriteSaveFile(first);
        image = ReadBytes(first);
        ASSERT_TRUE(image == BuildSaveImage());
        seedAtSave = GameRandom::seed();
        originalDays = PlayDays(25);
        CheckLeagueBooks();
        originalEnd = BuildSaveImage();
    }
    {
        FixedSeedScope fixed(1);  // any other seed: the load must not depend on it
        FreshWorld();
        ASSERT_EQ(LoadGame(first), LoadOutcome::Loaded) << (answerer.messages().empty() ? "" : answerer.messages().back().text);
        WriteSaveFile(second);
        EXPECT_TRUE(ReadBytes(second) == image) << "save, load, save again gives the same bytes";
        CheckLeagueBooks();
        GameRandom::setSeed(seedAtSave);
        EXPECT_EQ(PlayDays(25), originalDays);
        CheckLeagueBooks();
        EXPECT_TRUE(BuildSaveImage() == originalEnd) << "the loaded game ends where the original did";
    }
}

// A save of another run, with the start's wall-clock times (which a seed does
// not fix) blanked, as the bytes of a save of the running game.
std::string SaveWithoutStartTime(const std::string& path) {
    FreshWorld();
    ReadSaveFile(path, true);
    return RunningSaveWithoutStartTime();
}

// Two runs of `talvora-dev play` from one seed print the same days, results
// and table and write the same save; another seed gives another season.
TEST_F(PlayTest, PlayCommandRepeatsForOneSeed) {
    TempDir dir;
    auto run = [&](const std::string& seed, const std::string& save) {
        QProcess p;
        p.start(TALVORA_DEV, {"play", "--league", "cze1", "--club", "2", "--days", "40", "--seed",
                              QString::fromStdString(seed), "--root", TALVORA_PROGRAM_FOLDER, "--save",
                              QString::fromStdString(save)});
        EXPECT_TRUE(p.waitForFinished(300000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        std::string out = p.readAllStandardOutput().toStdString();
        // The last line names the save file.
        return out.substr(0, out.rfind("saved: "));
    };
    const std::string a = run("77", dir.file("a.svc")), b = run("77", dir.file("b.svc"));
    const std::string c = run("78", dir.file("c.svc"));
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_NE(a.find("day 40 (season day"), std::string::npos) << a;
    EXPECT_NE(a.find("  round 1: "), std::string::npos) << a;
    EXPECT_NE(a.find("table:\n   1. "), std::string::npos) << a;

    const std::string savedA = SaveWithoutStartTime(dir.file("a.svc"));
    EXPECT_TRUE(SaveWithoutStartTime(dir.file("b.svc")) == savedA) << "one seed, one save";
    EXPECT_FALSE(SaveWithoutStartTime(dir.file("c.svc")) == savedA);

    // The same run in this process ends in the command's game.
    FixedSeedScope fixed(77);
    NewGame("cze1", 2);
    ASSERT_FALSE(HasFatalFailure());
    PlayDays(40);
    CheckLeagueBooks();
    EXPECT_TRUE(RunningSaveWithoutStartTime() == savedA);
}

// Every club of a new game starts with an eleven of one goalkeeper and at
// least one forward and a goalkeeper first on the bench, and a season of
// computer clubs scores as football does (a team file whose squad stood by
// position gave elevens of four goalkeepers and no forward, and 0:0 nearly
// every match).
TEST_F(PlayTest, ComputerElevensHaveOneGoalkeeper) {
    for (const char* key : {"cze1", "aut1", "eng2"}) {
        SCOPED_TRACE(key);
        FixedSeedScope fixed(5);
        NewGame(key, 1);
        ASSERT_FALSE(HasFatalFailure());
        for (int c = 1; c <= Game().CurrentLeague.TeamCount; ++c) {
            const Ttym& t = Game().LeagueTeams[c];
            SCOPED_TRACE(t.Name.str());
            int keepers = 0, forwards = 0;
            for (int j = 1; j <= 11; ++j) {
                keepers += t.Players[j].Position.str() == "B";
                forwards += t.Players[j].Position.str() == "U";
            }
            EXPECT_EQ(t.Players[1].Position.str(), "B");
            EXPECT_EQ(keepers, 1);
            EXPECT_GE(forwards, 1);
            EXPECT_EQ(t.Players[12].Position.str(), "B");
        }
    }
    FixedSeedScope fixed(6);
    NewGame("cze1", 1);
    ASSERT_FALSE(HasFatalFailure());
    PlayToSeasonEnd();
    int matches = 0, goals = 0, goalless = 0;
    const auto& g = Game();
    for (int r = 1; r < g.LeagueRound; ++r)
        for (int k = 1; k <= g.CurrentLeague.TeamCount / 2; ++k) {
            const auto& f = g.LeagueSchedule[r][k];
            const auto& m = g.LeagueResults[f.Home][r];
            ++matches;
            goals += m.Teams[1].Goals + m.Teams[2].Goals;
            goalless += m.Teams[1].Goals + m.Teams[2].Goals == 0;
        }
    ASSERT_GT(matches, 0);
    EXPECT_GE(double(goals) / matches, 1.0) << goals << " goals in " << matches << " matches";
    EXPECT_LT(goalless * 3, matches) << goalless << " of " << matches << " matches end 0:0";
}

// Every generated scenario: its game (on the scenario's league and club, or a
// free choice) plays the whole season with sound books, and its save loads
// back to the same bytes with the scenario still running.
TEST_F(PlayTest, ScenarioGamesPlayTheirSeason) {
    const std::vector<std::string> files = ListScenarioFiles();
    ASSERT_FALSE(files.empty());
    TempDir dir;
    for (int n = 1; n <= int(files.size()); ++n) {
        SCOPED_TRACE(files[std::size_t(n - 1)]);
        const ScenarioFile file = ReadScenarioFile(files[std::size_t(n - 1)]);
        std::string key = "cze1";
        int club = 1;
        FreshWorld();
        if (!file.leagueKey.empty() && file.leagueKey != "-1") {
            key = file.leagueKey;
            const int league = LeagueIndexByKey(key);
            ASSERT_GT(league, 0);
            for (int e = 1; e <= Game().Leagues[league].TeamCount; ++e)
                if (Game().Leagues[league].Teams[e].Key.str() == file.clubKey) club = e;
        }
        FixedSeedScope fixed(uint32_t(40 + n));
        NewGame(key, club, n);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(Game().ScenarioState.Active);
        PlayToSeasonEnd();
        EXPECT_EQ(Game().LeagueRound - 1, Game().CurrentLeague.rounds());
        CheckLeagueBooks();
        const std::string path = dir.file("scenario" + std::to_string(n) + ".svc");
        WriteSaveFile(path);
        const std::string image = ReadBytes(path);
        const std::string id = Game().ScenarioState.Id.str();
        FreshWorld();
        ReadSaveFile(path, true);
        EXPECT_TRUE(Game().ScenarioState.Active);
        EXPECT_EQ(Game().ScenarioState.Id.str(), id);
        EXPECT_TRUE(BuildSaveImage() == image) << "save, load, save again gives the same bytes";
    }
}
