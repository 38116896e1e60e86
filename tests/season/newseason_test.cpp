// The new season's set-up over the generated world and on small fixtures:
// the stages and their order, the bonus and prices, the shuffle, the national
// teams' cycle and the draws the new game shares.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/core/asker.h"
#include "platform/core/crash.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "season/newseason.h"
#include "season/newseason_checks.h"
#include "shell/title.h"
#include "world/busy.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/newgame.h"

using namespace tlv;

namespace {

int LeagueByKey(const std::string& key) { return LeagueIndexByKey(key); }

class NewSeasonTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetProgramFolder(TALVORA_PROGRAM_FOLDER);
        ResetGame();
        LoadTitleData();
    }
    void TearDown() override { SetBusyScreenHooks({}); }
    // A new game of club `club` (0-based) of the league `key`.
    void NewGame(const std::string& key, int club, uint32_t seed) {
        ResetGame();
        LoadTitleData();
        FixedSeedScope fixed(seed);
        ASSERT_EQ(BuildNewGame({LeagueByKey(key), club, 0}), NewGameResult::Built);
    }
    // One season change's set-up, checked.
    void NextSeason(uint32_t seed) {
        auto& S = Game();
        S.Career.Season = S.Career.Season + 1;
        ClearNewsLines();
        const SeasonSetUpBefore before = NoteBeforeSetUp();
        FixedSeedScope fixed(seed);
        SetCrashLocation("5%");  // as the season change leaves it
        SetUpNewSeason();
        for (const auto& fault : CheckNewSeasonSetUp(before)) ADD_FAILURE() << S.CurrentLeague.Key.str() << ": " << fault;
    }
    ScriptedAnswerer answerer;
};

// A small league of `n` clubs whose elevens have the given strengths.
void SmallLeague(int economyLevel, const std::vector<int>& strengths, bool lower = false) {
    ResetGame();
    auto& S = Game();
    Tliga& L = S.CurrentLeague;
    L.Key = lower ? "tst2" : "tst1";
    L.TeamCount = int(strengths.size());
    L.EconomyLevel = economyLevel;
    L.BudgetRatioNum = 0;
    L.BudgetRatioDen = 3;
    if (lower) L.UpperLeague = "tst1";
    for (int c = 1; c <= L.TeamCount; ++c) {
        Ttym& t = S.LeagueTeams[c];
        t.Name = "Klub " + std::to_string(c);
        t.Money = 1000;
        for (int j = 1; j <= 11; ++j) {
            t.Players[j].Name = "Hrac ," + std::to_string(j);
            t.Players[j].FS = strengths[std::size_t(c - 1)];
            t.Players[j].TS = strengths[std::size_t(c - 1)];
        }
        t.TicketPriceLeague = 7;
    }
    S.UserTeamSlot = 1;
}

}  // namespace

TEST(NewSeasonBonus, FollowsTheEconomyLevel) {
    Tliga L;
    L.BudgetRatioNum = 1;
    L.BudgetRatioDen = 1;
    struct Case {
        int level, avg, ratioNum, ratioDen;
        int bonus;
    } cases[] = {
        {1, 35, 1, 1, int(double(35 * 35 * 35 * 35 * 8) * 1.3 * 0.8) / 4},
        {1, 40, 2, 1, int(double(40 * 40 * 40 * 40 * 8) * 1.3 * 0.8 * 2.0) / 4},
        {2, 19, 1, 1, -13636},
        {2, 30, 1, 1, (30000000 / 55) / 4},
        {3, 20, 1, 2, (2400000 / 55) / 4},
        {4, 40, 1, 1, 0},
    };
    for (const Case& c : cases) {
        L.EconomyLevel = c.level;
        L.BudgetRatioNum = c.ratioNum;
        L.BudgetRatioDen = c.ratioDen;
        EXPECT_EQ(NewSeasonBonus(c.avg, L), c.bonus) << c.level << " " << c.avg;
    }
    // A base that does not fit an Integer is an error, not a wrapped amount.
    L.EconomyLevel = 1;
    L.BudgetRatioNum = 127;
    L.BudgetRatioDen = 1;
    EXPECT_THROW(NewSeasonBonus(60, L), RangeError);
}

TEST(NewSeasonBonus, PaysEveryClubSetsComputerPricesAndTellsTheUser) {
    ScriptedAnswerer answerer;
    // Level 1: strength 30 and 35 both take the floor prices; the user's club keeps its own.
    SmallLeague(1, {30, 35, 30});
    PayNewSeasonBonuses();
    auto& S = Game();
    EXPECT_EQ(int(S.CurrentLeague.BudgetRatioNum), 1);  // a zero part is repaired to 1/1
    EXPECT_EQ(int(S.CurrentLeague.BudgetRatioDen), 1);
    EXPECT_EQ(int(S.SeasonDay), 1);
    EXPECT_EQ(int(S.LeagueRound), 1);
    EXPECT_EQ(int(S.LeagueTeams[1].TicketPriceLeague), 7);
    for (int c : {2, 3}) {
        const Ttym& t = S.LeagueTeams[c];
        EXPECT_EQ(int(t.TicketPriceLeague), 960);
        EXPECT_EQ(int(t.TicketPriceCup), 960);
        EXPECT_EQ(int(t.TicketPriceChampionsLeague), 2658);
        EXPECT_EQ(int(t.TicketPriceEuropaLeague), 1329);
    }
    EXPECT_EQ(S.LeagueTeams[2].Money, 1000 + NewSeasonBonus(35, S.CurrentLeague));
    ASSERT_EQ(answerer.messages().size(), 1u);
    EXPECT_EQ(answerer.messages()[0].title, "Peníze");
    EXPECT_EQ(answerer.messages()[0].text,
              "Váš tým obdržel pro novou sezónu bonus " + FormatThousands(std::to_string(NewSeasonBonus(30, S.CurrentLeague))) + "€.");

    // A lower division of level 1 divides the prices.
    SmallLeague(1, {30, 30}, true);
    PayNewSeasonBonuses();
    EXPECT_EQ(int(Game().LeagueTeams[2].TicketPriceLeague), 320);
    EXPECT_EQ(int(Game().LeagueTeams[2].TicketPriceCup), 320);
    EXPECT_EQ(int(Game().LeagueTeams[2].TicketPriceChampionsLeague), 1063);

    // Level 2 below strength 20: the user's club loses money, and is told so.
    answerer.clear();
    SmallLeague(2, {19, 19});
    PayNewSeasonBonuses();
    EXPECT_EQ(Game().LeagueTeams[1].Money, 1000 - 13636);
    ASSERT_EQ(answerer.messages().size(), 1u);
    EXPECT_EQ(answerer.messages()[0].text, "Váš tým obdržel pro novou sezónu bonus -13,636€.");

    // In a simulation the money moves without a word.
    answerer.clear();
    SmallLeague(2, {19, 19});
    Game().SimulationMode = true;
    PayNewSeasonBonuses();
    EXPECT_EQ(Game().LeagueTeams[1].Money, 1000 - 13636);
    EXPECT_TRUE(answerer.messages().empty());
}

TEST_F(NewSeasonTest, StagesRunInOrderWithTheirCrashCodesAndGauge) {
    NewGame("cze1", 3, 11);
    std::vector<std::string> marks;
    SetBusyScreenHooks({nullptr, nullptr, [&marks](int p) { marks.push_back(CrashLocation() + "@" + std::to_string(p)); }, nullptr});
    NextSeason(5);
    const std::vector<std::string> want = {"5%@85", "7%@88", "8%@89", "9%@90", "9%@95", "11%@96", "16%@97"};
    // The qualification's own repaints may set nothing else on the gauge.
    EXPECT_EQ(marks, want);
    EXPECT_EQ(CrashLocation(), "20%");
}

TEST_F(NewSeasonTest, FourSeasonsRunTheNationalCycle) {
    for (const char* key : {"cze1", "aut1", "eng2"}) {
        NewGame(key, 2, 21);
        const std::string start = Game().TournamentCode;
        std::vector<std::string> codes = {start};
        for (uint32_t s = 1; s <= 4; ++s) {
            NextSeason(100 + s);
            codes.push_back(Game().TournamentCode);
        }
        // ks -> ms -> ke -> me -> ks, or ke -> me -> ks -> ms -> ke.
        EXPECT_EQ(codes.front(), codes.back()) << key;
        EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), 4u) << key;
    }
}

TEST_F(NewSeasonTest, CareerSimulationKeepsTheNationalTeamsStill) {
    NewGame("cze1", 0, 4);
    Game().CareerSimulationMode = true;
    const std::string code = Game().TournamentCode;
    const auto groups = Game().EuroQualifierGroups;
    NextSeason(8);
    EXPECT_EQ(Game().TournamentCode.str(), code);
    EXPECT_TRUE(Game().EuroQualifierGroups == groups);
}
