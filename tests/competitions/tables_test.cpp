#include <gtest/gtest.h>

#include "competitions/tables.h"
#include "dayengine/daystep.h"
#include "dayengine/league_fixture.h"
#include "common/tempdir.h"
#include "platform/core/errors.h"
#include "platform/core/paths.h"

#include <QDir>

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
    g.UserTeamSlot = 1;
    // With both an upper and a lower league a division has no European
    // places, whatever "pohary" says of its country.
    g.CurrentLeague.UpperLeague = "tst1";
    v = LeagueTableView("tymu");
    for (const TableRow& row : v.rows) EXPECT_NE(row.marker, "LM");
    EXPECT_EQ(v.rows[0].background, kZonePromotion);
}

// The European places of a top division come from "pohary": a country the
// list does not hold (up to its closing "SAC", or up to its end when that is
// missing) has none, and figures that sum beyond a signed byte are refused.
TEST(LeagueTable, EuropeanPlacesFromTheCupList) {
    MakeLeague(16, 2);
    auto& g = Game();
    for (int c = 1; c <= 16; ++c) g.LeagueTeams[c].Position = c;
    g.CurrentLeague.UpperLeague = "";
    g.CurrentLeague.LowerLeague = "tst2";
    g.CurrentLeague.Relegated = 2;
    const std::vector<std::string> tst = {"TST", "1", "1", "0", "0", "0", "2", "0", "0", "0", "1"};
    struct Case {
        const char* what;
        std::vector<std::string> list;
        int champions, europa;
    } cases[] = {
        {"listed", tst, 2, 3},
        {"after SAC", [&] { std::vector<std::string> l = {"AAA", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "SAC"}; l.insert(l.end(), tst.begin(), tst.end()); return l; }(), 0, 0},
        {"no SAC", {"AAA", "1", "0", "0", "0", "0", "1", "0", "0", "0", "0"}, 0, 0},
        {"empty", {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FileCache::Instance().Store("pohary", c.list);
        const TableView v = LeagueTableView("tymu");
        int lm = 0, el = 0;
        for (const TableRow& row : v.rows) {
            lm += row.marker == "LM";
            el += row.marker == "EL";
        }
        EXPECT_EQ(lm, c.champions);
        EXPECT_EQ(el, c.europa);
        if (c.champions > 0) {
            EXPECT_EQ(v.rows[0].background, kZoneChampionsLeague);
            EXPECT_EQ(v.rows[std::size_t(c.champions)].background, kZoneEuropaLeague);
            EXPECT_EQ(ZoneIcon(v.rows[0].marker), "champions_league.png");
            EXPECT_EQ(ZoneIcon(v.rows[std::size_t(c.champions)].marker), "europa_league.png");
        }
        EXPECT_EQ(v.rows[15].marker, "2L");
        EXPECT_EQ(v.rows[15].background, kZoneRelegation);
        EXPECT_EQ(v.rows[13].background, kScreenColour);
    }
    FileCache::Instance().Store("pohary", {"TST", "100", "28", "0", "0", "0", "0", "0", "0", "0", "0", "SAC"});
    EXPECT_THROW(LeagueTableView("tymu"), RangeError);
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

// Goalkeepers are ranked in the scorers' field, conceded goals in the goals
// field; marks rank players of every position.
TEST(LeagueTable, GoalkeepersAndMarks) {
    MakeLeague(4, 2);
    auto& g = Game();
    Thrac& keeper = g.LeagueTeams[3].Players[1];
    keeper.Position = "B";
    keeper.ScorerRank = 1;
    keeper.SeasonGoals = 3;
    keeper.SeasonMatches = 2;
    keeper.CleanSheets = 1;
    keeper.MarkRank = 2;
    keeper.MarkSum = 5;
    Thrac& field = g.LeagueTeams[2].Players[8];
    field.Position = "Z";
    field.ScorerRank = 1;
    field.MarkRank = 1;
    field.MarkSum = 12;
    field.SeasonMatches = 5;
    const TableView keepers = LeagueTableView("brankaru");
    ASSERT_EQ(keepers.rows.size(), 1u);
    EXPECT_EQ(keepers.header[2], "Pr");
    EXPECT_EQ(keepers.rows[0].cells[2], "1,5");
    EXPECT_EQ(keepers.rows[0].cells[8], "1");
    EXPECT_EQ(keepers.rows[0].cells[4], g.LeagueTeams[3].ShortName.str());
    EXPECT_EQ(keepers.heading, "Testovací liga - Nejlepší brankáři");
    const TableView scorers = LeagueTableView("strelcu");
    ASSERT_EQ(scorers.rows.size(), 1u);
    EXPECT_EQ(scorers.rows[0].clubSlot, 2);
    const TableView marks = LeagueTableView("znamky");
    ASSERT_EQ(marks.rows.size(), 2u);
    EXPECT_EQ(marks.rows[0].cells[2], "2,4");
    EXPECT_EQ(marks.rows[1].cells[2], "2,5");
    EXPECT_EQ(marks.rows[1].cells[5], "B");
    EXPECT_EQ(marks.header[8], "Stát");
}

TEST(RoundFixtures, PlayedAndUnplayedRounds) {
    MakeLeague(16, 2);
    auto& g = Game();
    // The start of a season: round 1, nothing played.
    EXPECT_EQ(FixturesStartRound(), 1);
    for (const TableRow& row : RoundFixturesView(1).rows) EXPECT_EQ(row.cells[2], "-:-");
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
    ASSERT_GE(f.Lines.size(), 12u);
    EXPECT_EQ(CountryNameFromCode(f.Lines[0]), f.Lines[1]);
    EXPECT_EQ(CountryCodeFromName(f.Lines[1]), f.Lines[0]);
    EXPECT_EQ(CountryNameFromCode(f.Lines[6]), f.Lines[7]);
    EXPECT_EQ(CountryCodeFromName(f.Lines[7]), f.Lines[6]);
}

// A small nationalities file: the name lookup scans line by line (a figure
// equal to the code matches too), the code lookup record by record; what the
// file does not hold gives the empty text, and a figure that is no number
// stops the code lookup with the conversion error.
TEST(Countries, LookupsOverASmallFile) {
    tlvtest::TempDir dir;
    QDir().mkpath(QString::fromStdString(dir.file("update/data")));
    DataFile::WriteFile(dir.file("update/data/narodni.tlv"),
                        {"AAA", "Alfa", "1", "2", "3", "4", "BBB", "Beta", "5", "6", "7", "8"});
    tlv::SetProgramFolder(dir.path());
    struct Case {
        const char* code;
        const char* name;
    } names[] = {{"AAA", "Alfa"}, {"BBB", "Beta"}, {"3", "4"}, {"DDD", ""}, {"", ""}};
    for (const Case& c : names) EXPECT_EQ(CountryNameFromCode(c.code), c.name) << c.code;
    EXPECT_EQ(CountryCodeFromName("Alfa"), "AAA");
    EXPECT_EQ(CountryCodeFromName("Beta"), "BBB");
    EXPECT_EQ(CountryCodeFromName("4"), "");
    EXPECT_EQ(CountryCodeFromName("Delta"), "");
    DataFile::WriteFile(dir.file("update/data/narodni.tlv"), {"AAA", "Alfa", "1", "2", "3", "4", "CCC", "Gama", "x", "1", "1", "1"});
    EXPECT_EQ(CountryCodeFromName("Alfa"), "AAA");
    EXPECT_THROW(CountryCodeFromName("Gama"), ConvertError);
    tlv::SetProgramFolder(TALVORA_PROGRAM_FOLDER);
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
