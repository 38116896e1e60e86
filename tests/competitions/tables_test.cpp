#include <gtest/gtest.h>

#include "competitions/tables.h"
#include "engine/daystep.h"
#include "engine/league_fixture.h"
#include "platform/core/paths.h"

using namespace tlv;
using tlv::testing::MakeLeague;

TEST(LeagueTable, ZoneColours) {
    MakeLeague(16, 2);
    auto& g = Game();
    for (int c = 1; c <= 16; ++c) g.LeagueTeams[c].Position = c;
    // A middle division: promotion and relegation only.
    g.CurrentLeague.Key = "tst2";
    g.CurrentLeague.UpperLeague = "tst1";
    g.CurrentLeague.LowerLeague = "tst3";
    g.CurrentLeague.Promoted = 2;
    g.CurrentLeague.Relegated = 3;
    auto v = LeagueTableView("tymu");
    ASSERT_EQ(v.rows.size(), 16u);
    EXPECT_EQ(v.rows[0].marker, "1L");
    EXPECT_EQ(v.rows[0].background, kZonePromotion);
    EXPECT_EQ(v.rows[2].background, kScreenColour);
    EXPECT_EQ(v.rows[13].marker, "3L");
    EXPECT_EQ(v.rows[13].background, kZoneRelegation);
    EXPECT_EQ(ZoneIcon("3L"), "relegation.png");
    EXPECT_EQ(v.rows[0].cells[8], "   -");
    EXPECT_EQ(v.selectedRow, 1);
    // A top division: European places from "pohary".
    g.CurrentLeague.UpperLeague = "";
    FileCache::Instance().Store("pohary", {"AAA", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "TST", "2", "0",
                                           "0", "0", "0", "1", "1", "0", "0", "0", "SAC"});
    v = LeagueTableView("tymu");
    EXPECT_EQ(v.rows[0].marker, "LM");
    EXPECT_EQ(v.rows[1].background, kZoneChampionsLeague);
    EXPECT_EQ(v.rows[2].background, kZoneEuropaLeague);
    EXPECT_EQ(v.rows[3].marker, "EL");
    EXPECT_EQ(v.rows[4].marker, "---");
    // A national coach has no selected row.
    g.UserTeamSlot = 25;
    EXPECT_EQ(LeagueTableView("tymu").selectedRow, 0);
}

TEST(LeagueTable, ListsFromTheSortedRanks) {
    MakeLeague(4, 2);
    auto& g = Game();
    g.LeagueTeams[2].Players[10].ScorerRank = 1;
    g.LeagueTeams[2].Players[10].SeasonGoals = 7;
    g.LeagueTeams[2].Players[10].SeasonMatches = 3;
    g.LeagueTeams[1].Players[11].ScorerRank = 2;  // a tie of stale ranks no longer overwrites
    g.LeagueTeams[3].Players[11].ScorerRank = 2;
    g.LeagueTeams[4].Players[9].ScorerRank = 5;   // a gap does not cut the list
    auto v = LeagueTableView("strelcu");
    ASSERT_EQ(v.rows.size(), 4u);
    EXPECT_EQ(v.rows[0].cells[0], "1.");
    EXPECT_EQ(v.rows[0].cells[8], "2,33");
    EXPECT_TRUE(v.rows[1].user);
    EXPECT_EQ(v.rows[3].cells[0], "5.");
    EXPECT_EQ(v.heading, "Testovací liga - Nejlepší střelci");
}

TEST(RoundFixtures, PlayedAndUnplayedRounds) {
    MakeLeague(16, 2);
    auto& g = Game();
    g.SimulationMode = true;
    ScriptedAnswerer answers;
    tlv::testing::SetTemplate({"l", "l"});
    AdvanceDay();
    g.LeagueRoundPlayed = true;
    EXPECT_EQ(FixturesStartRound(), 1);
    auto v = RoundFixturesView(1);
    ASSERT_EQ(v.rows.size(), 8u);
    EXPECT_NE(v.rows[0].cells[2], "-:-");
    EXPECT_EQ(v.heading, "Testovací liga - 1. kolo");
    EXPECT_GT(v.selectedRow, 0);
    EXPECT_EQ(RoundFixturesView(2).rows[0].cells[2], "-:-");
    EXPECT_EQ(PreviousRound(1), 30);
    EXPECT_EQ(NextRound(30), 1);
}

TEST(Countries, NamesAndCodesFromTheNationalitiesFile) {
    tlv::SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    const DataFile f = DataFile::Read("update\\data\\narodni.tlv");
    ASSERT_GE(f.Lines.size(), 6u);
    EXPECT_EQ(CountryNameFromCode(f.Lines[0]), f.Lines[1]);
    EXPECT_EQ(CountryCodeFromName(f.Lines[1]), f.Lines[0]);
    EXPECT_EQ(CountryNameFromCode("???"), "");
}

TEST(Money, TextOfTheUsersMoney) {
    MakeLeague(4, 2);
    Game().LeagueTeams[1].Money = -1234567;
    EXPECT_EQ(MoneyText(), "Máte na kontě -1,234,567€");
}

TEST(QualifierGroups, SortedByPointsDifferenceAndGoals) {
    MakeLeague(4, 2);
    auto& g = Game();
    g.TournamentCode = "ke";
    g.EuroQualifierGroupSizes[3] = 5;
    struct R {
        const char* name;
        int points, gf, ga;
    } rows[] = {{"A", 4, 3, 3}, {"B", 6, 2, 1}, {"C", 4, 5, 5}, {"D", 4, 5, 5}, {"E", 1, 0, 4}};
    for (int i = 0; i < 5; ++i) {
        TGroupRow& r = g.EuroQualifierGroups[3][i + 1];
        r.TeamName = rows[i].name;
        r.Points = rows[i].points;
        r.GoalsFor = rows[i].gf;
        r.GoalsAgainst = rows[i].ga;
    }
    const TableView v = QualifierGroupView(3);
    ASSERT_EQ(v.rows.size(), 5u);
    EXPECT_EQ(v.rows[0].cells[1], "B");
    EXPECT_EQ(v.rows[1].cells[1], "C");  // same points and difference as A, more goals
    EXPECT_EQ(v.rows[2].cells[1], "D");  // level with C in all three: stored order
    EXPECT_EQ(v.rows[3].cells[1], "A");
    EXPECT_TRUE(v.rows[0].user);
    EXPECT_FALSE(v.rows[1].user);
    EXPECT_EQ(v.heading, "3. kvalifikační skupina ME");
    EXPECT_EQ(QualifierGroupMatchesView(3).rows.size(), 4u);  // a group of five: two matches of the day
    EXPECT_EQ(QualifierGroupCount(), 8);
}
