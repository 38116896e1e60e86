// The screens the cups screen and the season end open, on a small league
// filled in code: top scorers, group tables, final tables, a club's season
// matches, the friendlies planner and the nomination screen.
#include <gtest/gtest.h>

#include <QDir>

#include "common/tempdir.h"
#include "competitions/clubmatches.h"
#include "competitions/finaltables.h"
#include "competitions/friendlyplanner.h"
#include "competitions/grouptables.h"
#include "competitions/nomination.h"
#include "competitions/scorers.h"
#include "dayengine/league_fixture.h"
#include "platform/core/asker.h"
#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "world/datafile.h"
#include "world/names_format.h"
#include <QFile>
#include "world/names.h"
#include "world/teamcache.h"

using namespace tlv;
using tlv::testing::MakeLeague;

namespace {

// Appends one goal. Goals is raised first and then used as the index, so the lists start at 1 and
// the scorer and minute of one goal share an index.
void Goal(TMatchTeam& side, const std::string& scorer, int minute) {
    side.Goals = side.Goals + 1;
    side.Scorers[side.Goals] = scorer;
    side.GoalMinutes[side.Goals] = minute;
}

}  // namespace

// Two counted stages, 9 and 10, give five goals that count. They fold into three rows: Novák with
// 2, Dvořák of Beta with 2 and Dvořák of Gama with 1. Malý's goal in minute 121 gives no row.
TEST(CompetitionScorers, CountsMergesAndSorts) {
    MakeLeague(16, 2);
    auto& g = Game();
    g.ChampionsLeagueStage = 11;
    g.ChampionsLeagueTeams[9] = 4;
    // Four teams mean two matches, which is what brings the record at index 2 of stage 10 into the
    // count.
    g.ChampionsLeagueTeams[10] = 4;
    // Stage 8 is a qualifier and stage 11 is not played: neither counts.
    g.ChampionsLeagueTeams[8] = 2;
    Goal(g.ChampionsLeagueMatches[8][1].Teams[1], "Ota ,Předkolo", 10);
    g.ChampionsLeagueTeams[11] = 2;
    Goal(g.ChampionsLeagueMatches[11][1].Teams[1], "Ota ,Nehráno", 10);
    TMatchRecord& a = g.ChampionsLeagueMatches[9][1];
    a.Teams[1].TeamName = "Alfa";
    a.Teams[2].TeamName = "Beta";
    Goal(a.Teams[1], "Jan ,Novák", 10);
    Goal(a.Teams[2], "J. ,Dvořák", 20);
    Goal(a.Teams[2], "Petr ,Malý", 121);  // the shoot-out's goal
    TMatchRecord& b = g.ChampionsLeagueMatches[10][2];
    b.Teams[1].TeamName = "Beta (P)";
    b.Teams[2].TeamName = "Gama";
    Goal(b.Teams[1], "J. ,Dvořák", 5);  // " (P)": the same team
    Goal(b.Teams[2], "Jan ,Novák", 7);  // a full first name: the same player at a new club
    Goal(b.Teams[2], "J. ,Dvořák", 9);  // an initial: another player
    const ScorerList list = CompetitionScorers("lm");
    ASSERT_EQ(list.view.rows.size(), 3u);
    EXPECT_EQ(list.view.header, (std::vector<std::string>{"M", "Jméno hráče", "Z týmu", "G"}));
    // Novák scored once for Alfa and once for Gama. The merged row keeps Alfa, the club of his
    // first counted goal.
    const std::vector<std::string> first = {"1.", PlayerFullName("Jan ,Novák"), "Alfa", "2"};
    EXPECT_EQ(list.view.rows[0].cells, first);
    EXPECT_EQ(list.view.rows[1].cells, (std::vector<std::string>{"2.", PlayerFullName("J. ,Dvořák"), "Beta", "2"}));
    EXPECT_EQ(list.view.rows[2].cells, (std::vector<std::string>{"3.", PlayerFullName("J. ,Dvořák"), "Gama", "1"}));
    // Three players and the heading make 4 visible rows. The next test has the other case, where a
    // longer list is capped and comes out 17 wider.
    EXPECT_EQ(list.visibleRows, 4);
    EXPECT_EQ(list.width, 345);
    // In the tournament a full name at two teams stays two rows.
    g.TournamentStage = 2;
    g.TournamentTeams[1] = 4;
    // The assignments copy the two records, so the same five goals are counted again under the
    // tournament's rule: Novák now has one row for Alfa and one for Gama, which makes 4 rows
    // instead of 3.
    g.TournamentMatches[1][1] = a;
    g.TournamentMatches[1][2] = b;
    EXPECT_EQ(CompetitionScorers("rt").view.rows.size(), 4u);
    // An unknown competition code gives an empty list, not an error.
    EXPECT_TRUE(CompetitionScorers("xx").view.rows.empty());
    // The current stage is itself not counted yet. With the stage back at 9, the goals stored for
    // 9 and 10 drop out, and the qualifier's goal in stage 8 still stays out.
    g.ChampionsLeagueStage = 9;
    EXPECT_TRUE(CompetitionScorers("lm").view.rows.empty());
}

// The national cup's stages start at index 0, so round 1 means that just stage 0 has been played.
// Every scorer has a name of his own, so nothing merges and the rows are 10 + 10 + 2 = 22.
TEST(CompetitionScorers, AShootOutWinnerWithTenGoalsAndALongList) {
    MakeLeague(16, 2);
    auto& g = Game();
    g.NationalCupRound = 1;
    g.NationalCupTeams[0] = 4;
    TMatchTeam& side = g.NationalCupMatches[0][1].Teams[1];
    side.TeamName = "Alfa";
    // The minutes run from 11 to 20, well below the 121 that marks a shoot-out goal, so all ten
    // count.
    for (int k = 1; k <= 10; ++k) Goal(side, "Hráč" + std::to_string(k) + " ,Střelec", 10 + k);
    // The shoot-out's win is one goal more than the table of scorers holds.
    side.Goals = 11;
    TMatchTeam& other = g.NationalCupMatches[0][2].Teams[2];
    other.TeamName = "Beta";
    for (int k = 1; k <= 10; ++k) Goal(other, "Jiný" + std::to_string(k) + " ,Střelec", 10 + k);
    for (int k = 1; k <= 2; ++k) Goal(g.NationalCupMatches[0][2].Teams[1], "Další" + std::to_string(k) + " ,Hráč", 30);
    const ScorerList list = CompetitionScorers("np");
    ASSERT_EQ(list.view.rows.size(), 22u);
    // The height stops at 21 rows although the list holds 22 and a heading; the last row must
    // still be in the data, numbered 22.
    EXPECT_EQ(list.visibleRows, 21);
    EXPECT_EQ(list.width, 362);
    EXPECT_EQ(list.view.rows[21].cells[0], "22.");
}

// Groups and their places are stored from 1, while grids and rows count from 0. With four groups
// the grids are not filled in order: groups 1 to 4 land in grids 1, 5, 2 and 6.
TEST(GroupTables, LayoutsAndYellowNames) {
    MakeLeague(16, 2);
    auto& g = Game();
    g.CurrentLeague.CountryName = "Testovsko";
    g.TournamentCode = "me";
    // The host is picked by index: entry 2 holds FRA, and that code goes in front of the title.
    g.TournamentHostB = 2;
    g.TournamentHostsB[2].HostCode = "FRA";
    for (int k = 1; k <= 4; ++k) g.TournamentGroupsB[k][1].TeamName = "Skupina " + std::to_string(k);
    // In the tournament the yellow name is the country of the current league, not the user's club,
    // so this row has to match CountryName exactly.
    g.TournamentGroupsB[3][2].TeamName = "Testovsko";
    g.TournamentGroupsB[3][2].Points = 4;
    g.TournamentGroupsB[3][2].GoalsFor = 7;
    g.TournamentGroupsB[3][2].GoalsAgainst = 3;
    GroupTablesView v = ChampionsGroupTables("rt", "");
    EXPECT_EQ(v.title, "FRA: Mistrovství Evropy - Skupiny");
    // A and B above, C and D below, in the middle places.
    const bool visible[8] = {false, true, true, false, false, true, true, false};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(v.grids[std::size_t(k)].visible, visible[k]) << k;
    EXPECT_EQ(v.grids[1].letter, "A");
    EXPECT_EQ(v.grids[5].letter, "B");
    EXPECT_EQ(v.grids[2].letter, "C");
    EXPECT_EQ(v.grids[6].letter, "D");
    // Group 3 is C and sits in grid 2; its second place is rows[1]. The points and the 7:3 come
    // straight from the fields set above.
    const auto& row = v.grids[2].rows[1];
    EXPECT_EQ(row[0], "2.");
    EXPECT_EQ(row[1], "Testovsko");
    EXPECT_EQ(row[3], "4");
    EXPECT_EQ(row[4], "7:3");
    EXPECT_TRUE(v.grids[2].yellow[1]);
    EXPECT_FALSE(v.grids[2].yellow[0]);
    // The Champions League: eight groups, the user's club yellow; never-filled
    // groups read 0 points and 0:0.
    g.ChampionsLeagueGroups[8][4].TeamName = g.UserTeam().Name.str();
    // Group 8, place 4 is the last cell of the layout: it must turn up as grid 7, row 3. The view
    // is built anew, since the earlier one does not follow changes to the game state.
    v = ChampionsGroupTables("lm", "I");
    EXPECT_EQ(v.title, "Liga mistrů - Skupiny");
    for (const auto& grid : v.grids) EXPECT_TRUE(grid.visible);
    EXPECT_EQ(v.grids[7].letter, "H");
    EXPECT_TRUE(v.grids[7].yellow[3]);
    EXPECT_EQ(v.grids[0].rows[0][4], "0:0");
    EXPECT_EQ(v.grids[0].rows[3][0], "4.");
    // The Europa League: twelve groups of four rows; a fifth stored row stays out.
    g.EuropaLeagueGroups[12][5].TeamName = "Pátý";
    g.EuropaLeagueGroups[12][2].TeamName = g.UserTeam().Name.str();
    v = EuropaGroupTables();
    ASSERT_EQ(v.grids.size(), 12u);
    EXPECT_EQ(v.title, "Evropská liga - Skupiny");
    EXPECT_TRUE(v.grids[11].yellow[1]);
    for (const auto& r : v.grids[11].rows) EXPECT_NE(r[1], "Pátý");
}

TEST(FinalTables, ColoursIconsAndCountries) {
    MakeLeague(18, 2);
    auto& g = Game();
    // The leagues are built as copies and changed before they are stored, so the second and the
    // foreign league inherit whatever they do not override, such as the 18 clubs of the foreign
    // one.
    Tliga top = g.Leagues[1];
    top.TeamCount = 18;
    top.Relegated = 3;
    top.Promoted = 0;
    top.CountryCode = "TST";
    top.Name = "Testovací liga";
    Tliga second = top;
    second.Key = "tst2";
    second.Name = "Druhá liga";
    second.TeamCount = 4;
    second.Promoted = 1;
    second.Relegated = 0;
    Tliga foreign = top;
    foreign.Key = "ger1";
    foreign.CountryCode = "GER";
    foreign.Name = "Bundesliga";
    g.Leagues.setLength(5);
    g.Leagues[1] = top;
    g.Leagues[2] = second;
    g.Leagues[3] = foreign;
    // The leagues sit at indexes 1 to 3, so the count is one more than the last index in use.
    g.LeagueCount = 4;
    g.CurrentLeague = top;
    // The country names are stored under lowercase keys, while the leagues carry the codes in
    // capitals.
    g.TeamNamesByKey.set("tst", "Testovsko");
    g.TeamNamesByKey.set("ger", "Německo");
    // Final tables and both lists of qualified clubs are indexed by league like Leagues, so they
    // are given the same length before any entry is written.
    g.FinalTables.setLength(5);
    g.NextChampionsLeagueClubs.setLength(5);
    g.NextEuropaLeagueClubs.setLength(5);
    for (int p = 1; p <= 18; ++p) g.FinalTables[1][p] = "Klub " + std::to_string(p);
    for (int p = 1; p <= 4; ++p) g.FinalTables[2][p] = "Druhý " + std::to_string(p);
    g.NextChampionsLeagueClubs[1][1] = "Klub 1";
    g.NextEuropaLeagueClubs[1][1] = "Klub 2";
    g.NextEuropaLeagueClubs[1][2] = "Klub 17";  // relegated cup winner
    const FinalTablesView v = BuildFinalTables();
    EXPECT_EQ(v.heading, "Testovsko - Konečné tabulky");
    EXPECT_EQ(v.logo, "i_s_TST.png");
    EXPECT_EQ(v.countries, (std::vector<std::string>{"Testovsko", "Německo"}));
    EXPECT_EQ(v.countryIndex, 0);
    ASSERT_TRUE(v.grids[0].visible && v.grids[1].visible);
    // Two of the three leagues belong to TST, so the third grid stays hidden.
    EXPECT_FALSE(v.grids[2].visible);
    struct Row {
        int p;
        uint32_t colour;
        const char* icon;
    };
    // With 18 clubs and 3 relegated, the zone starts at 18 - 3 + 1 = 16 and place 15 is still
    // plain. Place 17 is both relegated and qualified for Europe: the colour shows the relegation,
    // the icon the European cup.
    for (const Row& r : {Row{1, kZoneChampionsLeague, "champions_league.png"}, Row{2, kZoneEuropaLeague, "europa_league.png"},
                         Row{3, kScreenColour, ""}, Row{15, kScreenColour, ""}, Row{16, kZoneRelegation, "relegation.png"},
                         Row{17, kZoneRelegation, "europa_league.png"}, Row{18, kZoneRelegation, "relegation.png"}}) {
        const TableRow& row = v.grids[0].rows[std::size_t(r.p - 1)];
        EXPECT_EQ(row.background, r.colour) << r.p;
        EXPECT_EQ(row.cells[2], r.icon) << r.p;
        EXPECT_EQ(row.cells[0], std::to_string(r.p) + ".");
    }
    EXPECT_EQ(v.grids[1].header, "Druhá liga");
    EXPECT_EQ(v.grids[1].rows[0].background, kZonePromotion);
    EXPECT_EQ(v.grids[1].rows[0].cells[2], "promotion.png");
    // Switching to a country with one level hides the others.
    const FinalTablesView ger = BuildFinalTables("Německo");
    EXPECT_EQ(ger.countryIndex, 1);
    EXPECT_EQ(ger.heading, "Německo - Konečné tabulky");
    EXPECT_FALSE(ger.grids[1].visible || ger.grids[2].visible);
    // Both steps wrap around: back from the first of two countries is the last, and forward from
    // the last is the first.
    EXPECT_EQ(PreviousCountryIndex(0, 2), 1);
    EXPECT_EQ(NextCountryIndex(1, 2), 0);
}

// Sixteen clubs meeting twice play 30 rounds, shown as 15 rows. Row n pairs round n in the left
// cells with round n + 15 in the right ones.
TEST(ClubMatches, RowsResultsAndButtons) {
    MakeLeague(16, 2);
    auto& g = Game();
    const int s = 4;
    g.WorkTeam = g.LeagueTeams[s];
    for (int r = 1; r <= 30; ++r) {
        // Both halves give the same opponent for paired rounds: rounds 1 and 16 name slot 2,
        // rounds 15 and 30 name slot 1.
        g.ClubVenues[s][r].Opponent = r <= 15 ? (r % 15) + 1 : ((r - 15) % 15) + 1;
        g.ClubVenues[s][r].Venue = r % 2 ? "Doma" : "Venku";
    }
    TMatchRecord& home = g.LeagueResults[s][3];
    home.Teams[1].TeamName = g.LeagueTeams[s].Key;
    home.Teams[1].Goals = 2;
    home.Teams[2].Goals = 1;
    // The club is the second team here and wins 1:3. The row turns the score round to 3:1, because
    // the shown club's goals come first.
    TMatchRecord& away = g.LeagueResults[s][4];
    away.Teams[2].TeamName = g.LeagueTeams[s].Key;
    away.Teams[1].Goals = 1;
    away.Teams[2].Goals = 3;
    g.LeagueRound = 20;
    ClubMatchesView v = BuildClubMatches();
    ASSERT_EQ(v.table.rows.size(), 15u);
    EXPECT_EQ(v.table.header[0], "K4 - Soupeři");
    // Round 20 is next, and 20 - 15 selects row 5. The selection counts the heading as row 0, so
    // the same line is rows[4]. Round 19 has been played and round 20 has not, which is why the
    // return meeting is open for row 4 but not for row 5.
    EXPECT_EQ(v.table.selectedRow, 5);
    EXPECT_EQ(v.table.rows[4].cells[4], "20.");
    EXPECT_EQ(v.table.rows[4].cells[6], "-:-");
    EXPECT_EQ(v.table.rows[2].cells[2], "Doma");
    EXPECT_EQ(v.table.rows[2].cells[3], "2:1");
    EXPECT_EQ(v.table.rows[3].cells[3], "3:1");
    EXPECT_TRUE(FirstMeetingPlayed(v, 5));
    EXPECT_TRUE(ReturnMeetingPlayed(v, 4));
    EXPECT_FALSE(ReturnMeetingPlayed(v, 5));
    // The details hand over the round, the club and its record.
    int round = 0, club = 0, goals = -1;
    RegisterScreen("Tdetailyf", [&] {
        round = g.ShownRound;
        club = g.ShownClub;
        goals = g.LastMatch.Teams[1].Goals;
    });
    OpenClubRoundDetails(v, 3);
    UnregisterScreens();
    EXPECT_EQ(round, 3);
    EXPECT_EQ(club, s);
    EXPECT_EQ(goals, 2);
    EXPECT_EQ(int(g.ShownRound), 0);
    // Season start: everything unplayed; season over: the last row.
    g.LeagueRound = 1;
    v = BuildClubMatches();
    EXPECT_EQ(v.table.rows[0].cells[3], "-:-");
    EXPECT_FALSE(FirstMeetingPlayed(v, 1));
    // Round 31 lies past the last one. 31 - 15 would be row 16, so the selection is held at 15,
    // and round 30 counts as played.
    g.LeagueRound = 31;
    v = BuildClubMatches();
    EXPECT_EQ(v.table.selectedRow, 15);
    EXPECT_TRUE(ReturnMeetingPlayed(v, 15));
    // Three meetings: only 2 x H rounds.
    g.CurrentLeague.Meetings = 3;
    EXPECT_EQ(BuildClubMatches().table.rows.size(), 15u);
}

TEST(FriendlyPlanner, EveryNationButTheOwnAndTheRefusals) {
    MakeLeague(16, 2);
    tlvtest::TempDir dir;
    // The program folder is shared by the whole test run, so it is pointed at the temporary one
    // here and set back at the end.
    SetProgramFolder(dir.path());
    QDir(QString::fromStdString(dir.path())).mkpath("update/data");
    LineList lines;
    const char* nations[][2] = {{"AAA", "Alfa"}, {"TST", "Testovsko"}, {"BBB", "Alfa Jižní"}, {"CCC", "Cé"},
                                {"DDD", "Dé"},   {"EEE", "É"},        {"FFF", "Ef"},         {"GGG", "Gé"},
                                {"HHH", "Há"},   {"III", "Í"},        {"JJJ", "Jé"},         {"KKK", "Ká"}};
    // One nation takes six lines of the file: code, name and four numbers.
    for (const auto& n : nations) lines.insert(lines.end(), {n[0], n[1], "50", "50", "50", "50"});
    DataFile::WriteFile(dir.path() + "/update/data/narodni.tlv", lines);
    const FriendlyPlanner p = LoadFriendlyPlanner();
    // Twelve nations without TST leave eleven, and an empty entry at index 0 stands for no choice.
    // The indexes therefore skip TST, and BBB is 2.
    ASSERT_EQ(p.NationStrengths.size(), 12u);
    EXPECT_EQ(p.NationStrengths[0], "");
    EXPECT_EQ(p.NationStrengths[1], "AAA");
    EXPECT_EQ(p.NationStrengths[11], "KKK");  // the file's last nation is offered
    for (const auto& c : p.NationStrengths) EXPECT_NE(c, "TST");
    ScriptedAnswerer answers;
    std::array<int, 10> chosen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    EXPECT_FALSE(AcceptFriendlyPlan(p, chosen));
    ASSERT_EQ(answers.messages().size(), 1u);
    EXPECT_EQ(answers.messages()[0].title, "Reprezentační přáteláky");
    EXPECT_EQ(answers.messages()[0].text, "Musíte vybrat všech 10 soupeřů.");
    // The seventh pick repeats number 2. The picks before it are already stored by then, so the
    // sixth opponent reads FFF although the plan is refused.
    chosen = {1, 2, 3, 4, 5, 6, 2, 8, 9, 10};
    EXPECT_FALSE(AcceptFriendlyPlan(p, chosen));
    EXPECT_EQ(answers.messages()[1].text, "Není možné hrát s jedním soupeřem více než jednou.");
    EXPECT_EQ(Game().NationalFriendlyOpponents[6].str(), "FFF");  // written before the refusal
    chosen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11};
    EXPECT_TRUE(AcceptFriendlyPlan(p, chosen));
    EXPECT_EQ(Game().NationalFriendlyOpponents[1].str(), "AAA");
    EXPECT_EQ(Game().NationalFriendlyOpponents[2].str(), "BBB");
    EXPECT_EQ(Game().NationalFriendlyOpponents[10].str(), "KKK");
    // A damaged file: the file layer's error.
    DataFile::WriteFile(dir.path() + "/update/data/narodni.tlv", {"AAA"});
    {
        // The raw bytes replace the file just written. The inner block closes it, so they are on
        // disk before the planner reads it.
        QFile f(QString::fromStdString(dir.path() + "/update/data/narodni.tlv"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("garbage");
    }
    EXPECT_THROW(LoadFriendlyPlanner(), GameError);
    SetProgramFolder(TALVORA_PROGRAM_FOLDER);
}

TEST(NominationScreen, ModesRowsAndAMissingSquad) {
    MakeLeague(16, 2);
    auto& g = Game();
    g.CurrentLeague.CountryName = "Testovsko";
    Nationalities()["SVK"] = "Slovensko";
    Nationalities()["AUT"] = "Rakousko";
    Thrac& p = g.LeagueTeams[2].Players[4];
    // The place in the squad is the row number, so this player must appear in rows[7].
    p.NationalSquadPlace = 7;
    p.Value = 0;
    p.SeasonGoals = 3;
    // The same name among the scorers of two qualifier groups makes the 2 expected in column 12,
    // apart from the 3 season goals in column 8.
    g.QualifierGroups[2].Teams[1].Scorers[1] = p.Name;
    g.QualifierGroups[5].Teams[2].Scorers[3] = p.Name;
    // This player comes from the pool, not from a league club: his row is given by SquadSlot and
    // his club by ClubName.
    g.NationalSquadPool[1].Name = "Cizinec ,Venku";
    g.NationalSquadPool[1].SquadSlot = 12;
    g.NationalSquadPool[1].Position = "U";
    g.NationalSquadPool[1].FS = 60;
    g.NationalSquadPool[1].TS = 60;
    g.NationalSquadPool[1].Level = 1;
    g.NationalSquadPool[1].ClubName = "Cizí klub";
    NominationView v = BuildNominationView("", "");
    EXPECT_EQ(v.heading, "Testovsko - Nominace");
    EXPECT_EQ(v.flag, "i_s_TST.png");
    EXPECT_EQ(v.help, "help\\nominace.zkr");
    EXPECT_EQ(v.header[8], "G");
    EXPECT_EQ(v.rows[7][13], "K2");
    EXPECT_EQ(v.rows[7][8], "3");
    EXPECT_EQ(v.rows[7][12], "2");
    EXPECT_NE(v.rows[7][4], "0€");  // priced from the skills
    // The euro sign takes three bytes in UTF-8, hence the last three characters of the string.
    EXPECT_EQ(v.rows[7][4].substr(v.rows[7][4].size() - 3), "€");
    EXPECT_EQ(v.rows[12][2], "TST");
    EXPECT_EQ(v.rows[12][7], "?");
    EXPECT_EQ(v.rows[12][13], "Cizí klub");
    EXPECT_EQ(v.rows[1][0], "");

    // Another nation's squad: a missing one shows its heading and no rows.
    v = BuildNominationView("2", "SVK");
    EXPECT_EQ(v.heading, "Slovensko - Nominace");
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(v.rows[std::size_t(r)][0], "") << r;
    // SVK is a known nation without a squad and just gives empty rows; XYZ is not among the
    // nationalities at all, and that is an error.
    EXPECT_THROW(BuildNominationView("m", "XYZ"), GameError);

    // The tournament's statistics: averages with a decimal comma.
    InitTeamCache();
    Ttym squad;
    squad.Key = "AUT";
    squad.Players[1] = tlv::testing::MakePlayer("Brankář ,Jeden", "B", 60);
    squad.Players[1].SeasonMatches = 2;
    squad.Players[1].SeasonGoals = 3;
    squad.Players[1].MarkSum = 13;
    squad.Players[1].HomeClub = "Wien";
    squad.Players[2] = tlv::testing::MakePlayer("Brankář ,Dva", "B", 55);
    squad.Players[3] = tlv::testing::MakePlayer("Útočník ,Tři", "U", 55);
    squad.Players[3].SeasonMatches = 1;
    squad.Players[3].SeasonGoals = 2;
    // The store mode is set just for adding the squad and cleared before the views are built.
    g.TeamStoreMode = "repr";
    AddTeamToCache(squad);
    g.TeamStoreMode = "";
    v = BuildNominationView("m", "AUT");
    EXPECT_EQ(v.heading, "Rakousko - Nominace");
    EXPECT_EQ(v.header[8], "G/Pr");
    EXPECT_EQ(v.header[12], "Zn");
    EXPECT_EQ(v.help, "help\\mnominac.zkr");
    // Three goals in two matches give 1,5, and a mark sum of 13 gives 6,5. The second player has
    // no matches, so he gets a dash instead of a division by zero; the third has 2 / 1, shown
    // without decimals.
    EXPECT_EQ(v.rows[1][8], "1,5");
    EXPECT_EQ(v.rows[1][12], "6,5");
    EXPECT_EQ(v.rows[1][13], "Wien");
    EXPECT_EQ(v.rows[2][8], "   -");
    EXPECT_EQ(v.rows[2][12], "   -");
    EXPECT_EQ(v.rows[3][8], "2");
    v = BuildNominationView("2", "AUT");
    // The same squad in mode 2 hides the goals behind a question mark but still lists the names.
    EXPECT_EQ(v.rows[1][8], "?");
    EXPECT_EQ(v.rows[1][0], "Brankář Jeden");
}
