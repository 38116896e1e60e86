#include <gtest/gtest.h>

#include "world/besteleven.h"
#include "dayengine/dayframe.h"
#include "dayengine/days/leagueday.h"
#include "dayengine/daystep.h"
#include "dayengine/loans.h"
#include "league_fixture.h"

using namespace tlv;
using tlv::testing::MakeLeague;
using tlv::testing::MakePlayer;

namespace {
// A defender borrowed from "far1", a club of another league in the cache,
// whose loan ends on the next call.
Thrac BorrowedFromFarClub() {
    Ttym lender;
    lender.Key = "far1";
    lender.Name = "Daleký klub";
    Thrac p = MakePlayer("Host ,Hráč", "O", 35);
    lender.Players[5] = p;
    Game().TeamCache.put("far1", lender);
    p.LoanFromClub = "far1";
    p.LoanFromClubName = "Daleký";
    p.LoanMatchesLeft = 1;
    return p;
}
}  // namespace

TEST(Loans, InsideTheLeagueEndsOnTheNthCall) {
    MakeLeague(4, 2);
    auto& g = Game();
    ScriptedAnswerer answers;
    // Club 2 lends its defender of slot 3 to club 1 (the user's) for 3 rounds.
    Ttym& owner = g.LeagueTeams[2];
    Ttym& borrower = g.LeagueTeams[1];
    Thrac lent = owner.Players[3];
    owner.Players[3].Value = -1;
    owner.Players[3].Injury = 3;
    owner.Players[3].Wage = 300;
    owner.Players[3].ContractYears = 2;
    lent.Value = -2;
    lent.ContractYears = -3;
    lent.Wage = 700;
    borrower.Players[23] = lent;
    for (int call = 1; call <= 3; ++call) {
        borrower.Players[23].SeasonMatches = call;
        EndExpiredLoans();
    }
    EXPECT_TRUE(borrower.Players[23].Name.empty());
    const Thrac& back = owner.Players[3];
    EXPECT_EQ(back.Name, lent.Name);
    EXPECT_GT(back.Value, 50);
    EXPECT_EQ(back.ContractYears, 2);
    EXPECT_EQ(back.Wage, 1000);
    EXPECT_EQ(int(back.SeasonMatches), 3);
    // The user's club was the borrower: one news line.
    EXPECT_NE(g.NewsLines[1].str().find("ukončil hostování ve Vašem klubu"), std::string::npos);
}

TEST(Loans, ReturningStarterIsReplacedFromBenchAndReserves) {
    MakeLeague(4, 2);
    auto& g = Game();
    ScriptedAnswerer answers;
    Ttym& club = g.LeagueTeams[3];
    // A borrowed defender from a club of another league plays in slot 2.
    Thrac p = BorrowedFromFarClub();
    p.SeasonGoals = 4;
    const std::string bench = club.Players[13].Name, reserve = club.Players[18].Name, last = club.Players[22].Name;
    club.Players[2] = p;
    EndExpiredLoans();
    EXPECT_EQ(club.Players[2].Name.str(), bench);     // the bench defender moves up
    EXPECT_EQ(club.Players[13].Name.str(), reserve);  // the first reserve defender to the bench
    EXPECT_EQ(club.Players[18].Name.str(), last);     // the last player closes the gap
    EXPECT_TRUE(club.Players[22].Name.empty());
    EXPECT_EQ(g.TeamCache.get("far1").Team.Players[5].Name, p.Name);
}

TEST(Loans, MissingOwnerRecordShowsTheErrorAndKeepsThePlayer) {
    MakeLeague(4, 2);
    auto& g = Game();
    ScriptedAnswerer answers;
    Thrac lent = MakePlayer("Ztracený ,Hráč", "Z", 33);
    lent.Value = -4;
    lent.ContractYears = -1;
    g.LeagueTeams[2].Players[23] = lent;
    EndExpiredLoans();
    ASSERT_EQ(answers.messages().size(), 1u);
    EXPECT_EQ(answers.messages()[0].text, "Chyba v hostovani.");
    EXPECT_EQ(g.LeagueTeams[2].Players[23].Name, lent.Name);
}

TEST(BestEleven, AppearanceRuleAndPasses) {
    MakeLeague(4, 2);
    auto& g = Game();
    BestEleven()[1].Name = "Loňský ,Brankář";
    g.LeagueRound = 5;
    BuildLeagueBestEleven();
    EXPECT_EQ(BestEleven()[1].Name, "Loňský ,Brankář");  // before round 6 nothing changes

    g.LeagueRound = 6;  // five rounds played: at least 4 matches
    for (int c = 1; c <= 4; ++c)
        for (int j = 1; j <= 22; ++j) g.LeagueTeams[c].Players[j].SeasonMatches = 4;
    Ttym& a = g.LeagueTeams[1];
    a.Players[10].ScorerRank = 1;  // forward tops both lists
    a.Players[10].MarkRank = 1;
    a.Players[11].MarkRank = 2;
    a.Players[11].SeasonMatches = 3;  // too few matches
    g.LeagueTeams[2].Players[10].MarkRank = 3;
    g.LeagueTeams[2].Players[11].MarkRank = 4;
    a.Players[6].ScorerRank = 3;  // two midfielders with rank 3
    g.LeagueTeams[2].Players[6].ScorerRank = 3;
    g.LeagueTeams[3].Players[1].ScorerRank = 2;
    BuildLeagueBestEleven();
    const auto& b = BestEleven();
    EXPECT_EQ(b[10].Name, a.Players[10].Name);
    EXPECT_EQ(b[11].Name, g.LeagueTeams[2].Players[10].Name);  // the marks pass skips the scorer
    EXPECT_EQ(b[16].Name, g.LeagueTeams[2].Players[11].Name);
    EXPECT_EQ(b[6].Name, a.Players[6].Name);
    EXPECT_EQ(b[7].Name, g.LeagueTeams[2].Players[6].Name);
    EXPECT_EQ(b[1].Name, g.LeagueTeams[3].Players[1].Name);
    EXPECT_EQ(b[1].ClubSlot, 3);
    EXPECT_TRUE(b[3].Name.empty());  // no defender with a mark rank
}

TEST(Lists, ScorersTieInSlotOrderAndMarksByFourCharacters) {
    MakeLeague(8, 2);
    auto& g = Game();
    g.LeagueRound = 11;
    g.Career.Season = 1;
    for (int c = 1; c <= 8; ++c)
        for (int j = 1; j <= 22; ++j) {
            // Reserve goalkeepers with exactly rounds / 5 matches are not listed.
            g.LeagueTeams[c].Players[j].SeasonMatches = (j == 12 || j == 17) ? 2 : 3;
            g.LeagueTeams[c].Players[j].SeasonGoals = j == 1 ? 9 : 0;
        }
    g.LeagueTeams[3].Players[8].SeasonGoals = 10;
    g.LeagueTeams[3].Players[15].SeasonGoals = 10;
    g.LeagueTeams[7].Players[2].SeasonGoals = 10;
    g.LeagueTeams[1].Players[20].SeasonGoals = 2;
    // Two marks that agree in their first four characters.
    g.LeagueTeams[4].Players[9].MarkSum = 20;   // 6,6667
    g.LeagueTeams[4].Players[9].SeasonMatches = 3;
    g.LeagueTeams[2].Players[4].MarkSum = 20;   // 6,6666... as well
    g.LeagueTeams[2].Players[4].SeasonMatches = 3;
    g.LeagueTeams[5].Players[4].MarkSum = 21;   // 7
    g.LeagueTeams[5].Players[4].SeasonMatches = 3;
    g.LeagueTeams[5].Players[5].MarkSum = 5;    // 2 matches: too few after 10 rounds? 2 >= 2: listed
    g.LeagueTeams[5].Players[5].SeasonMatches = 2;
    LeagueStatisticsLists();
    EXPECT_EQ(g.LeagueTeams[3].Players[8].ScorerRank, 1);
    EXPECT_EQ(g.LeagueTeams[3].Players[15].ScorerRank, 2);
    EXPECT_EQ(g.LeagueTeams[7].Players[2].ScorerRank, 3);
    EXPECT_EQ(g.LeagueTeams[1].Players[20].ScorerRank, 4);
    EXPECT_EQ(g.Career.Seasons[1].TopScorers[1].Text2, "10");
    EXPECT_EQ(g.LeagueTeams[5].Players[4].MarkRank, 1);
    EXPECT_EQ(g.LeagueTeams[2].Players[4].MarkRank, 2);
    EXPECT_EQ(g.LeagueTeams[4].Players[9].MarkRank, 3);
    EXPECT_EQ(g.LeagueTeams[5].Players[5].MarkRank, 4);
    EXPECT_EQ(g.Career.Seasons[1].TopPlayers[2].Text2, "6,66");
    // Goalkeepers: 3 matches > 10 / 5: 9 conceded in 3 = 3 a match, all equal, slot order.
    EXPECT_EQ(g.LeagueTeams[1].Players[1].ScorerRank, 1);
    EXPECT_EQ(g.LeagueTeams[2].Players[1].ScorerRank, 2);
    EXPECT_EQ(g.LeagueTeams[1].Players[12].ScorerRank, 0);
    // The user's best entries get their rank text with a dot.
    EXPECT_EQ(g.Career.Seasons[1].Records[kBestScorer].Text3, "4.");
    EXPECT_EQ(g.Career.Seasons[1].Records[kBestGoalkeeper].Text3, "1.");
}

TEST(Lists, AverageText) {
    EXPECT_EQ(AverageText(20.0 / 3.0), "6,66");
    EXPECT_EQ(AverageText(7.5), "7,5");
    EXPECT_EQ(AverageText(7.0), "7");
    EXPECT_EQ(AverageText(10.25), "10,2");
}

TEST(YouthTrials, ComputerClubSwapsOrSignsAndTheUserIsTold) {
    MakeLeague(4, 2);
    auto& g = Game();
    ScriptedAnswerer answers;
    Ttym& club = g.LeagueTeams[2];
    club.Players[5].Value = 1;  // defender in the eleven, trial ends now
    const std::string youth = club.Players[5].Name, reserve = club.Players[18].Name;  // first reserve defender
    Ttym& other = g.LeagueTeams[3];
    other.Players[10].Value = 1;  // forward in the eleven; make every reserve forward disappear
    other.Players[22].Position = "Z";
    other.Players[16].Position = "Z";
    g.LeagueTeams[1].Players[19].Value = 1;  // the user's youth
    LeagueYouthTrials();
    EXPECT_EQ(club.Players[5].Name.str(), reserve);
    EXPECT_EQ(FindPlayerSlot(club, youth), 0);
    EXPECT_TRUE(club.Players[22].Name.empty());
    EXPECT_GT(other.Players[10].Value, 50);
    EXPECT_EQ(other.Players[10].ContractYears, 1);
    EXPECT_EQ(g.LeagueTeams[1].Players[19].Value, 49);
    EXPECT_NE(g.NewsLines[1].str().find("Dorostenec"), std::string::npos);
}

TEST(Training, InjuriesNeverHangAndFollowTheCounts) {
    MakeLeague(4, 2);
    auto& g = Game();
    g.LeagueRound = 3;
    // Club 2 has only goalkeepers in slots 1..29: the field draw finds nobody.
    for (int j = 1; j <= 22; ++j) g.LeagueTeams[2].Players[j].Position = "B";
    // Club 3 has two players injured: no field player is hurt.
    g.LeagueTeams[3].Players[4].Injury = 2;
    g.LeagueTeams[3].Players[5].Injury = 2;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        FixedSeedScope s(seed);
        LeagueTrainingInjuries();
        int hurt = 0;
        for (int j = 1; j <= 22; ++j)
            if (g.LeagueTeams[3].Players[j].Position != "B" && g.LeagueTeams[3].Players[j].Injury > 0) ++hurt;
        EXPECT_EQ(hurt, 2);
    }
    // After the last round everybody heals.
    g.LeagueRound = 7;
    LeagueTrainingInjuries();
    for (int c = 1; c <= 4; ++c)
        for (int j = 1; j <= 22; ++j) {
            EXPECT_EQ(int(g.LeagueTeams[c].Players[j].Injury), 0);
            EXPECT_EQ(g.LeagueTeams[c].Players[j].Condition, 100.0);
        }
}

TEST(ValueAdaptation, FortyRoundsThenTheNewLevel) {
    MakeLeague(4, 2);
    auto& g = Game();
    Thrac& p = g.LeagueTeams[2].Players[7];
    p.PriceLevel = 3;
    p.FS = 40;
    p.TS = 40;
    const int step = (PlayerPrice(40, 40, 1, 0) - PlayerPrice(40, 40, 3, 0)) / 40;
    for (int day = 1; day <= 40; ++day) {
        LeagueValueAdaptation();
        EXPECT_EQ(int(p.LevelShiftCount), day);
        EXPECT_EQ(p.LevelShiftStep, step);
    }
    LeagueValueAdaptation();
    EXPECT_EQ(int(p.LevelShiftCount), 0);
    EXPECT_EQ(p.LevelShiftStep, 0);
    EXPECT_EQ(int(p.PriceLevel), 1);
    // A borrowed player is never adapted.
    Thrac& q = g.LeagueTeams[2].Players[8];
    q.PriceLevel = 3;
    q.LoanMatchesLeft = 4;
    LeagueValueAdaptation();
    EXPECT_EQ(int(q.LevelShiftCount), 0);
}

TEST(Stadiums, FundBuildsAndSharedStadiumGrows) {
    MakeLeague(4, 2);
    auto& g = Game();
    g.LeagueRound = 3;
    g.LeagueTeams[1].StadiumFund = 10000;
    g.LeagueTeams[2].StadiumName = g.LeagueTeams[1].StadiumName;
    g.LeagueTeams[3].StadiumName = g.LeagueTeams[1].StadiumName;
    g.LeagueTeams[3].Capacity = 9000;
    LeagueStadiumsAndFriendlies();
    EXPECT_EQ(g.LeagueTeams[1].StadiumFund, -30000);
    EXPECT_EQ(g.LeagueTeams[1].Capacity, 10500);
    EXPECT_EQ(g.LeagueTeams[2].Capacity, 10500);
    EXPECT_EQ(g.LeagueTeams[3].Capacity, 9000);
    LeagueStadiumsAndFriendlies();
    EXPECT_EQ(g.LeagueTeams[1].Capacity, 10500);
}

TEST(Friendlies, ComputerClubsGetSecondHalfFriendlies) {
    MakeLeague(8, 2);
    auto& g = Game();
    ScriptedAnswerer answers;
    g.LeagueRound = 8;  // R = 14: the day after the first half
    FixedSeedScope s(4);
    LeagueStadiumsAndFriendlies();
    int arranged = 0;
    for (int c = 1; c <= 8; ++c)
        for (int k = 6; k <= 10; ++k) {
            const TFriendlyMatch& f = g.LeagueTeams[c].Friendlies[k];
            EXPECT_TRUE(f.NotPlayed);
            if (f.OpponentKey.empty()) continue;
            ++arranged;
            // Inside the league: the mirror entry of the same number.
            int t = 0;
            for (int d = 1; d <= 8; ++d)
                if (g.LeagueTeams[d].Key == f.OpponentKey) t = d;
            ASSERT_GT(t, 0);
            const TFriendlyMatch& m = g.LeagueTeams[t].Friendlies[k];
            EXPECT_EQ(m.OpponentKey, g.LeagueTeams[c].Key);
            EXPECT_NE(m.Venue, f.Venue);
        }
    EXPECT_GT(arranged, 0);
    EXPECT_NE(g.NewsLines[1].str().find("přátelských"), std::string::npos);
}

// The three ways a squad fills a place without the user: an unavailable
// player making way, a released trial youth and a returning loanee. With no
// fit player of the position behind the eleven, none of them may move a
// goalkeeper into the field.
TEST(KeeperInField, NoPathMovesAGoalkeeperIntoTheField) {
    auto keepersInField = [](const Ttym& t) {
        int n = 0;
        for (int j = 2; j <= 11; ++j) n += t.Players[j].Position == "B";
        return n;
    };
    // Reserves of the fixture: 17 B, 18-19 O, 20-21 Z, 22 U.
    struct Case {
        const char* what;
        int hole;           // the place to fill
        const char* filler; // who stands there afterwards ("" = unchanged)
    } cases[] = {
        {"an unavailable midfielder makes way for a fit outfield reserve", 6, "Hráč22"},
        {"with only a keeper fit behind the eleven the place stays", 6, ""},
        {"a released trial youth: the last outfield reserve", 5, "Hráč22"},
        {"a returning loanee: the last outfield player", 2, "Hráč22"},
    };
    for (const auto& c : cases) {
        MakeLeague(4, 2);
        auto& g = Game();
        ScriptedAnswerer answers;
        const std::string what = c.what;
        Ttym& club = g.LeagueTeams[2];
        const std::string before = club.Players[c.hole].Name.str();
        if (what.starts_with("an unavailable") || what.starts_with("with only")) {
            // Nobody of the position is fit behind the eleven; the reserve keeper is.
            club.Players[6].MatchesUnavailable = 2;
            for (int j : {14, 15, 20, 21, 18, 19}) club.Players[j].MatchesUnavailable = 1;
            if (what.starts_with("with only")) club.Players[22].MatchesUnavailable = 1;
            MakeWayForAvailable(club);
        } else if (what.starts_with("a released")) {
            // A defender on trial in the eleven, no defender in the reserves,
            // the second keeper last of the squad.
            club.Players[5].Value = 49;
            club.Players[18].Position = "Z";
            club.Players[19].Position = "Z";
            club.Players[23] = MakePlayer("Brankář23 ,Klub2", "B", 35);
            ReleaseYouthTrials();
        } else {
            // A borrowed defender in slot 2 goes home; no defender behind
            // the eleven and a keeper last of the squad.
            club.Players[2] = BorrowedFromFarClub();
            for (int j : {13, 18, 19}) club.Players[j].Position = "Z";
            club.Players[23] = MakePlayer("Brankář23 ,Klub2", "B", 35);
            EndExpiredLoans();
        }
        EXPECT_EQ(keepersInField(club), 0) << what;
        EXPECT_EQ(club.Players[1].Position, "B") << what;
        const std::string now = club.Players[c.hole].Name.str();
        if (*c.filler) EXPECT_EQ(now.substr(0, now.find(' ')), c.filler) << what;
        else EXPECT_EQ(now, before) << what;
        // The squad keeps no gap and loses no keeper.
        int keepers = 0, last = 0;
        for (int j = 1; j <= 30; ++j) {
            if (club.Players[j].Name.empty()) continue;
            keepers += club.Players[j].Position == "B";
            EXPECT_EQ(last, j - 1) << what << ": gap before slot " << j;
            last = j;
        }
        EXPECT_GE(keepers, 3) << what;
    }
}
