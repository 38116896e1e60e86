// The season transition on the generated world: its autosaves and their
// options, the read-back of the game when a stage fails (and a retry that
// ends as an undisturbed run), the same season end played twice, and a career
// saved at a season's start that plays on to the original's bytes, and a new
// job in another league.
#include <gtest/gtest.h>

#include <QFile>
#include <cmath>

#include "business/pricing.h"
#include "common/tempdir.h"
#include "integration/play_fixture.h"
#include "platform/core/crash.h"
#include "platform/core/errors.h"
#include "platform/core/folders.h"
#include "platform/core/text.h"
#include "season/seasonend.h"
#include "world/busy.h"
#include "world/national.h"
#include "world/savegame.h"
#include "world/teamcache.h"

using namespace tlv;
using namespace tlvtest;

namespace {

class SeasonTransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousUserFolder_ = UserFolder();
        SetUserFolder(dir_.path() + "/");
    }
    void TearDown() override {
        SeasonRunOptions() = SeasonOptions{};
        SetUserFolder(previousUserFolder_);
    }
    // A new game of the first club of cze1 played to its season end (tomorrow
    // "k"); the image of that moment.
    std::string SeasonEnd(uint32_t seed) {
        GameRandom::setSeed(seed);
        NewGame("cze1", 1);
        Game().SimulationMode = true;
        PlayToSeasonEnd();
        EXPECT_EQ(Game().TomorrowCode.str(), "k");
        return BuildSaveImage();
    }
    // The transition from `image` with the generator at `seed`.
    std::string Transition(const std::string& image, uint32_t seed) {
        ReadSaveImage(image);
        Game().SimulationMode = true;
        Game().GameInProgress = true;
        GameRandom::setSeed(seed);
        RunSeasonTransition();
        return BuildSaveImage();
    }
    bool Exists(const char* name) const { return QFile::exists(QString::fromStdString(dir_.path() + "/" + name)); }

    TempDir dir_;
    std::string previousUserFolder_;
    ScriptedAnswerer answerer;
    FixedSeedScope fixed_{1};
};

std::string ReadBytes(const std::string& path) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

}  // namespace

// "Konec sezóny" gates the save before the transition, "Start sezóny" the one
// after it; the first holds the untouched season end, the second the new
// season.
TEST_F(SeasonTransitionTest, AutosavesFollowTheirOptions) {
    const std::string end = SeasonEnd(5);
    ASSERT_FALSE(HasFailure());
    struct Case {
        bool seasonEnd, seasonStart;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.seasonEnd) + std::to_string(c.seasonStart));
        QFile::remove(QString::fromStdString(dir_.path() + "/savegames/autosave_konec_sezony.svc"));
        QFile::remove(QString::fromStdString(dir_.path() + "/savegames/autosave_zacatek_sezony.svc"));
        ReadSaveImage(end);
        Game().GameOptions.SettingAutosaveSeasonEnd = c.seasonEnd;
        Game().GameOptions.SettingAutosaveSeasonStart = c.seasonStart;
        const std::string before = BuildSaveImage();
        Game().SimulationMode = true;
        GameRandom::setSeed(3);
        RunSeasonTransition();
        EXPECT_EQ(Exists("savegames/autosave_konec_sezony.svc"), c.seasonEnd);
        EXPECT_EQ(Exists("savegames/autosave_zacatek_sezony.svc"), c.seasonStart);
        if (c.seasonEnd)
            EXPECT_TRUE(ReadBytes(dir_.path() + "/savegames/autosave_konec_sezony.svc") == before)
                << "the season-end save holds the state before any money moved";
        if (c.seasonStart)
            EXPECT_TRUE(ReadBytes(dir_.path() + "/savegames/autosave_zacatek_sezony.svc") == BuildSaveImage())
                << "the season-start save holds the new season";
    }
}

// A failure at any stage reads the game back as it was at the season's end
// (tomorrow still "k", the season not advanced) and names the stage; a retry
// then ends as a transition that never failed. Played twice from the same
// season end with other draws, the final tables and European entrants agree.
TEST_F(SeasonTransitionTest, AFailedStageReadsTheSeasonEndBack) {
    const std::string end = SeasonEnd(11);
    ASSERT_FALSE(HasFailure());
    const std::string undisturbed = Transition(end, 77);
    const auto tables = Game().FinalTables;
    const auto champions = Game().NextChampionsLeagueClubs;
    const auto europa = Game().NextEuropaLeagueClubs;
    EXPECT_EQ(int(Game().Career.Season), 2);
    EXPECT_EQ(CrashLocation(), "NORM");

    const char* stages[] = {"KS_ULOZ", "KS_PENIZE", "KS_EVROPA", "KS_STADION", "KS_SEZONA", "0%", "0.1%",
                            "0.2%",    "0.3%",      "0.4%",      "0.5%",       "1%",        "2%", "3%",
                            "4%",      "5%",        "21%",     "KS_ULOZ2"};
    for (const char* stage : stages) {
        SCOPED_TRACE(stage);
        SeasonRunOptions().failAtStage = stage;
        ReadSaveImage(end);
        Game().SimulationMode = true;
        GameRandom::setSeed(77);
        try {
            RunSeasonTransition();
            ADD_FAILURE() << "the transition did not fail";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("fáze ") + stage), std::string::npos) << e.what();
        }
        SeasonRunOptions().failAtStage.clear();
        EXPECT_TRUE(BuildSaveImage() == end) << "the season end is read back";
        EXPECT_EQ(Game().TomorrowCode.str(), "k");
        EXPECT_EQ(CrashLocation(), std::string(stage).substr(0, 10));
        GameRandom::setSeed(77);
        RunSeasonTransition();
        EXPECT_TRUE(BuildSaveImage() == undisturbed) << "the retry ends as an undisturbed run";
    }

    // The codes of the steps that set no stage of their own: a computer club's
    // squad order fails under the new season's last code "20%", and the squad
    // pass ends each club with "6%*", its league's key and its own.
    {
        std::vector<std::string> seen;
        SetBusyScreenHooks({{}, {}, [&](int percent) {
                                seen.push_back(CrashLocation());
                                if (percent == 98) throw GameError("gauge");
                            }, {}});
        ReadSaveImage(end);
        Game().SimulationMode = true;
        GameRandom::setSeed(77);
        std::string error;
        try {
            RunSeasonTransition();
        } catch (const std::exception& e) {
            error = e.what();
        }
        SetBusyScreenHooks({});
        EXPECT_NE(error.find("fáze 20%)"), std::string::npos) << error;
        bool clubCode = false;
        for (const std::string& code : seen) {
            EXPECT_NE(code, "6%*");
            if (code.rfind("6%*", 0) == 0 && code.size() > 3) clubCode = true;
        }
        EXPECT_TRUE(clubCode);
    }

    Transition(end, 12345);
    EXPECT_TRUE(Game().FinalTables == tables);
    EXPECT_TRUE(Game().NextChampionsLeagueClubs == champions);
    EXPECT_TRUE(Game().NextEuropaLeagueClubs == europa);
}

// Only on the season's last day and before the career's last season.
TEST_F(SeasonTransitionTest, RefusedBeforeTheSeasonEnd) {
    GameRandom::setSeed(2);
    NewGame("cze1", 3);
    const std::string image = BuildSaveImage();
    EXPECT_THROW(RunSeasonTransition(), GameError);
    EXPECT_TRUE(BuildSaveImage() == image);
    Game().TomorrowCode = "k";
    Game().Career.Season = kMaxSeasons;
    EXPECT_THROW(RunSeasonTransition(), GameError);
}

// A career saved at the start of a season, loaded into a fresh world with the
// generator restored, plays the season and its transition to the bytes the
// original reached.
TEST_F(SeasonTransitionTest, ASavedSeasonStartPlaysOnToTheOriginal) {
    GameRandom::setSeed(31);
    NewGame("cze2", 4);
    Game().SimulationMode = true;
    const std::string start = BuildSaveImage();
    const uint32_t seed = GameRandom::seed();
    PlayToSeasonEnd();
    RunSeasonTransition();
    const std::string original = BuildSaveImage();

    FreshWorld();
    ReadSaveImage(start);
    Game().SimulationMode = true;
    Game().GameInProgress = true;
    GameRandom::setSeed(seed);
    PlayToSeasonEnd();
    RunSeasonTransition();
    EXPECT_TRUE(BuildSaveImage() == original);
}

// An accepted offer of another league makes it the league played: its clubs
// come out of the cache with that league's money, prices and contracts, the
// clubs left go in; a national team of another country takes its top
// division along, the league played's own keeps the league.
TEST_F(SeasonTransitionTest, ANewJobInAnotherLeague) {
    GameRandom::setSeed(6);
    NewGame("cze1", 2);
    auto& g = Game();
    g.SimulationMode = true;
    std::vector<std::string> left;
    for (int s = 1; s <= g.CurrentLeague.TeamCount; ++s) left.push_back(g.LeagueTeams[s].Key.str());
    const int ger = LeagueIndexByKey("ger1");
    ASSERT_GT(ger, 0);
    const Tliga target = g.Leagues[ger];
    ASSERT_EQ(int(target.EconomyLevel), 1);
    JobOffers().acceptedLeague = ger;
    JobOffers().acceptedTeam = 3;
    TakeNewJob();
    EXPECT_EQ(g.CurrentLeague.Key.str(), "ger1");
    EXPECT_EQ(int(g.CurrentLeague.TeamCount), int(target.TeamCount));
    EXPECT_EQ(g.LeagueTeams[g.UserTeamSlot].Key.str(), target.Teams[3].Key.str());
    EXPECT_EQ(g.NationalStadium.Name.str(), Utf8Left(NationalStadiumInfo("GER", "n"), 40));
    EXPECT_EQ(g.NationalStadium.Capacity, StrToInt(NationalStadiumInfo("GER", "k")));
    for (const std::string& key : left) EXPECT_TRUE(g.TeamCache.contains(key)) << key;
    const double q = double(target.BudgetRatioNum) / double(target.BudgetRatioDen);
    for (int k = 1; k <= target.TeamCount; ++k) {
        const Ttym& t = g.LeagueTeams[k];
        SCOPED_TRACE(t.Key.str());
        EXPECT_EQ(t.Key.str(), target.Teams[k].Key.str());
        EXPECT_FALSE(g.TeamCache.contains(t.Key.str()));
        const int r = ClubStrength(t);
        const int league = r < 35 ? 960 : int(std::trunc(double((r - 35) * (r - 35) * 2 + 660) * 80.0)) / 55;
        const int champions = int(std::trunc(std::sqrt(double(league)) * 66.0 * 1.3));
        EXPECT_EQ(int(t.TicketPriceLeague), league);
        EXPECT_EQ(int(t.TicketPriceCup), league);
        EXPECT_EQ(int(t.TicketPriceChampionsLeague), champions);
        EXPECT_EQ(int(t.TicketPriceEuropaLeague), champions / 2);
        EXPECT_EQ(t.Money, int64_t(std::trunc(q * double(int32_t(8 * r * r * r * r)) * 0.8)));
        EXPECT_EQ(t.PlayStyle.str(), "n");
        for (int p = 1; p <= kSquadSlots; ++p) {
            if (t.Players[p].Name.empty()) continue;
            EXPECT_GE(t.Players[p].ContractYears, 2);
            EXPECT_LE(t.Players[p].ContractYears, 4);
            EXPECT_EQ(int(t.Players[p].PriceLevel), 1);
        }
    }

    struct Case {
        const char* accepted;
        const char* league;
        const char* code;
    } cases[] = {{"esp1", "esp1", "ESP"}, {"cze1", "cze1", "CZE"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accepted);
        NewGame("cze1", 2);
        Game().SimulationMode = true;
        JobOffers().acceptedLeague = LeagueIndexByKey(c.accepted);
        JobOffers().acceptedTeam = 25;
        TakeNewJob();
        EXPECT_EQ(int(Game().UserTeamSlot), 25);
        EXPECT_EQ(Game().CurrentLeague.Key.str(), c.league);
        EXPECT_EQ(Game().LeagueTeams[25].Key.str(), c.code);
        EXPECT_FALSE(Game().NationalTeam.Players[1].Name.empty());
        EXPECT_EQ(Game().NationalTeam.PlayStyle.str(), "n");
    }
    JobOffers() = JobOfferState{};
}
