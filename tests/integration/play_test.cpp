// The pieces together on the generated world: a new game, days through the
// day engine (every league match through the match engine), the league's
// books, a save, a load and the loaded game going on exactly as the original.
#include <gtest/gtest.h>

#include <QProcess>

#include <memory>

#include "common/tempdir.h"
#include "engine/daycodes.h"
#include "integration/play_fixture.h"
#include "platform/core/random.h"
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
        ASSERT_FALSE(HasFailure());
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
        ASSERT_FALSE(HasFailure());
        PlayDays(30);
        ASSERT_GE(Game().LeagueRound - 1, 3) << "the first league rounds are played";
        CheckLeagueBooks();
        WriteSaveFile(first);
        image = ReadBytes(first);
        ASSERT_EQ(image, BuildSaveImage());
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
        return p.readAllStandardOutput().toStdString();
    };
    const std::string a = run("77", dir.file("a.svc")), b = run("77", dir.file("b.svc"));
    const std::string c = run("78", dir.file("c.svc"));
    EXPECT_EQ(a, b);
    EXPECT_EQ(ReadBytes(dir.file("a.svc")), ReadBytes(dir.file("b.svc")));
    EXPECT_NE(a, c);
    EXPECT_NE(a.find("day 40 (season day"), std::string::npos) << a;
    EXPECT_NE(a.find("  round 1: "), std::string::npos) << a;
    EXPECT_NE(a.find("table:\n   1. "), std::string::npos) << a;
    EXPECT_NE(a.find("saved: "), std::string::npos) << a;

    // The same run in this process prints the days of the command's run.
    FixedSeedScope fixed(77);
    NewGame("cze1", 2);
    ASSERT_FALSE(HasFailure());
    PlayDays(40);
    CheckLeagueBooks();
    EXPECT_EQ(BuildSaveImage(), ReadBytes(dir.file("a.svc")));
}
