// What the read-only squad screens show: the history rows, the formation's
// places, the attendance table, the transfer lines and the scenario goals.
#include <gtest/gtest.h>

#include "squad/views.h"
#include "squad_fixture.h"
#include "world/besteleven.h"

using namespace tlv;
using namespace squadtest;

TEST(HistoryView, Rows) {
    Thrac p;
    // The name is stored as two parts split by " ,"; the caption joins them with a plain space and
    // appends the position in brackets.
    p.Name = "Petr ,Brankář";
    p.Position = "B";
    TPlayerSeason& s1 = p.History.at(1);
    s1.Club[1] = "K1";
    s1.FS[1] = 20;
    s1.TS[1] = 22;
    s1.Value[1] = 30;  // a youth player on trial at the start
    s1.Club[2] = "K2";
    s1.FS[2] = 25;
    s1.TS[2] = 26;
    s1.Value[2] = 40;  // shown as a number at the end
    // For a "B" player the last column is goals per match: 7 / 3 = 2.33, written with a decimal
    // comma as "2,33".
    s1.Matches = 3;
    s1.Goals = 7;
    TPlayerSeason& s2 = p.History.at(2);
    s2.Club[1] = "K2";
    s2.Value[1] = 1234567;
    // The second argument is the season to highlight, and it comes back unchanged as selectedRow.
    const HistoryView v = MakeHistoryView(p, 2);
    EXPECT_EQ(v.caption, "HISTORIE - Petr Brankář(B)");
    EXPECT_EQ(v.header[8], "Pr");
    // History counts seasons from 1 and rows from 0, so History.at(1) is rows[0] and the untouched
    // sixth season is rows[5].
    ASSERT_EQ(v.rows.size(), 40u);
    EXPECT_EQ(v.rows[0], (std::array<std::string, 9>{"1.", "K1", "20/22", "Dorostenec", "K2", "25/26", "40", "3", "2,33"}));
    EXPECT_EQ(v.rows[1][3], "1,234,567");
    EXPECT_EQ(v.rows[1][8], "   -");
    // A season in no club shows its number, 0 matches and the keeper's dash.
    EXPECT_EQ(v.rows[5], (std::array<std::string, 9>{"6.", "", "", "", "", "", "", "0", "   -"}));
    EXPECT_EQ(v.selectedRow, 2);
    // The same seasons are shown again under another position: the last column then holds the
    // plain goal total, so a season without matches reads "0" and needs no dash.
    p.Position = "U";
    const HistoryView u = MakeHistoryView(p, 1);
    EXPECT_EQ(u.header[8], "G");
    EXPECT_EQ(u.rows[0][8], "7");
    EXPECT_EQ(u.rows[5][8], "0");
}

TEST(FormationView, PlacesAndNames) {
    SquadLeague(2);
    Ttym& t = Game().LeagueTeams[1];
    // 4-4-2: slots 2..5 defenders, 6..9 midfielders, 10..11 forwards.
    t.Players[7].Name = "Jan ,Novák";
    // Slots 7 and 8 share a surname on purpose, which forces the initial in front of both names.
    t.Players[8].Name = "Karel ,Novák";
    t.Players[1].Name = "Petr ,Šťastný";
    // The "sest" view is built from WorkTeam, so the names have to be set on the league team
    // before this assignment.
    Game().WorkTeam = t;
    FormationView v = MakeFormationView("sest");
    ASSERT_EQ(v.players.size(), 11u);
    std::vector<std::pair<int, int>> places;
    for (const auto& p : v.players) places.push_back({p.x, p.y});
    // Each line is centred on x = 318. Four players stand 150 apart (93, 243, 393, 543), two use
    // the middle pair of those places, and the keeper stands on the centre itself.
    EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{318, 403},
                                                        {93, 292}, {243, 292}, {393, 292}, {543, 292},
                                                        {93, 171}, {243, 171}, {393, 171}, {543, 171},
                                                        {243, 50}, {393, 50}}));
    EXPECT_EQ(v.players[6].name, "J. NOVÁK");
    EXPECT_EQ(v.players[7].name, "K. NOVÁK");
    EXPECT_EQ(v.players[0].name, "ŠŤASTNÝ");  // a surname of his own, in capitals
    // The fixture's players of one club share a surname, so they also get an initial. Names on the
    // pitch are in capitals, while the bench below keeps "H. Klub1" as written.
    EXPECT_EQ(v.players[1].name, "H. KLUB1");
    EXPECT_EQ(v.players[0].info, "(" + std::to_string(int(t.Players[1].FS)) + "/" + std::to_string(int(t.Players[1].TS)) + ")");
    ASSERT_EQ(v.bench.size(), 5u);
    EXPECT_EQ(v.bench[0].y, 362);
    EXPECT_EQ(v.bench[0].position, "(B)");
    EXPECT_EQ(v.bench[0].name, "H. Klub1");
    EXPECT_EQ(v.buttonPicture, "b_sestava");
    // An injured defender: the others spread over three places.
    Game().WorkTeam.Players[3].Injury = 2;
    // The bench starts at slot 12, so slot 13 is bench[1], the entry expected to be grey.
    Game().WorkTeam.Players[13].PlayedInMatch = 1;
    v = MakeFormationView("sest");
    ASSERT_EQ(v.players.size(), 10u);
    // A line of three stands 128 apart instead of 150, still around 318: 190, 318, 446.
    EXPECT_EQ(v.players[1].x, 190);
    EXPECT_EQ(v.players[2].x, 318);
    EXPECT_EQ(v.players[3].x, 446);
    EXPECT_TRUE(v.bench[1].grey);
    // A sixth defender has no place: he is left out, not drawn over another.
    Game().WorkTeam.Players[3].Injury = 0;
    // Moving slots 6 and 7 back makes six defenders. The expected 5 is 1 keeper + 2 midfielders +
    // 2 forwards, so the whole line of six is absent from the view.
    Game().WorkTeam.Players[6].Position = "O";
    Game().WorkTeam.Players[7].Position = "O";
    v = MakeFormationView("sest");
    EXPECT_EQ(v.players.size(), 5u);  // the keeper, two midfielders, two forwards
}

TEST(FormationView, AllStarsSkipsEmptyPlaces) {
    SquadLeague(4);
    // BestEleven() is shared state, so all 17 entries are blanked first; otherwise slot 11 could
    // keep a player from elsewhere.
    for (int s = 0; s <= 16; ++s) BestEleven()[s] = TBestElevenEntry{};
    // Indexed directly by slot: entry 0 is padding, and entry 11 is blank because the loop skips
    // that slot.
    const char* pos[] = {"", "B", "O", "O", "O", "O", "Z", "Z", "Z", "Z", "U", "", "B", "O", "Z", "U", "U"};
    for (int s = 1; s <= 16; ++s) {
        if (s == 11) continue;  // an empty place of the eleven
        BestEleven()[s].Name = "Hráč" + std::to_string(s) + " ,Hvězda" + std::to_string(s);
        BestEleven()[s].Position = pos[s];
        // Spreads the players over clubs 1 to 4. Slot 10 gives 1 + 10 % 4 = 3, hence "(K3)" and
        // club3.png; slot 12 gives 1 + 0 = 1, hence "K1" on the bench.
        BestEleven()[s].ClubSlot = 1 + s % 4;
    }
    const FormationView v = MakeFormationView("alls");
    EXPECT_EQ(v.buttonPicture, "b_zpet");
    ASSERT_EQ(v.players.size(), 10u);
    const FormationPlayer& forward = v.players.back();
    EXPECT_EQ(forward.slot, 10);
    // The empty place was counted as a forward (two in the line) and is skipped.
    EXPECT_EQ(forward.x, 243);
    EXPECT_EQ(forward.info, "(K3)");
    EXPECT_EQ(forward.kitPicture, "club3.png");
    // On the bench the club key stands without brackets, and infoIsClub tells it apart from the
    // skill pair shown for the user's own squad.
    EXPECT_EQ(v.bench[0].info, "K1");
    EXPECT_TRUE(v.bench[0].infoIsClub);
    EXPECT_EQ(FormationTextY("alls", 50, 33, 1), 79);
    EXPECT_EQ(FormationTextY("sest", 50, 33, 2), 50 + 16 + 21);
}

TEST(AttendanceView, TableAndEmptyClub) {
    SquadLeague(4);
    auto& g = Game();
    // Rounds below this one count as played, so rounds 1 to 3 enter the table.
    g.LeagueRound = 4;
    // Files one match under both clubs, as the league does, so the view must pick out the records
    // where the club is Teams[1]. A later call for the same club and round overwrites the earlier
    // record: club 2's round 1 ends up holding its home match against club 4.
    auto home = [&](int club, int round, int away, int crowd) {
        TMatchRecord& m = g.LeagueResults[club][round];
        m.Teams[1].TeamName = g.LeagueTeams[club].Key.str();
        m.Teams[2].TeamName = g.LeagueTeams[away].Key.str();
        m.Attendance = crowd;
        TMatchRecord& a = g.LeagueResults[away][round];
        a = m;
    };
    home(1, 1, 2, 10000);
    home(1, 2, 3, 12000);
    home(2, 1, 4, 9000);  // club 2 plays club 4 at home in round 1 too (a second record)
    home(3, 3, 2, 11000);
    home(3, 2, 4, 11000);
    // Round 4 is not played yet.
    home(4, 4, 1, 99999);
    const AttendanceView v = MakeAttendanceView();
    EXPECT_EQ(v.caption, "Testovací liga - Návštěvnost");
    // Rows are ordered by average crowd. Club 1 has (10000 + 12000) / 2 = 11000, club 3 has 11000
    // from two equal crowds, club 2 has 9000 and club 4 has 0.
    ASSERT_EQ(v.rows.size(), 4u);
    // Equal averages keep the slot order; equal crowds name the later visitors.
    EXPECT_EQ(v.rows[0], (std::array<std::string, 7>{"1.", "K1", "11000", "12000", "K3", "10000", "K2"}));
    EXPECT_EQ(v.rows[1], (std::array<std::string, 7>{"2.", "K3", "11000", "11000", "K2", "11000", "K2"}));
    EXPECT_EQ(v.rows[2][1], "K2");
    // A club without a home match counted: average 0, no division by 0.
    EXPECT_EQ(v.rows[3], (std::array<std::string, 7>{"4.", "K4", "0", "0", "", "0", ""}));
    // selectedRow counts from 1 and points at the user's club, here the first row.
    EXPECT_EQ(v.selectedRow, 1);
    // No club in this league of four has slot 25, so no row is selected and the result is 0.
    g.UserTeamSlot = 25;
    EXPECT_EQ(MakeAttendanceView().selectedRow, 0);
}

TEST(TransferLines, Kinds) {
    TCareer c;
    auto set = [&](int i, const char* kind, int amount) {
        TTransferNewsEntry& e = c.TransferNews[i];
        e.Kind = kind;
        e.Player = "Adam";
        e.OtherPlayer = "Bedřich";
        e.FromClub = "Alfa";
        e.ToClub = "Beta";
        e.Amount = amount;
    };
    set(1, "p", 1500000);
    set(2, "", 5);  // no entry: no gap
    set(3, "z", 20000);
    set(4, "v", 300000);
    set(5, "v", 0);
    set(6, "v", -45000);
    set(7, "x", 1);
    const auto lines = MakeTransferLines(c);
    // Seven entries minus the empty kind and the unknown "x" leave five. Lines are packed, so
    // entry 3 becomes lines[1] and entry 6 becomes lines[4].
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].type, "Přestup:");
    EXPECT_EQ(lines[0].text, "Adam z týmu Alfa do týmu Beta za 1,500,000€");
    EXPECT_EQ(lines[1].type, "Svět:");
    // In an exchange the sign of the amount decides whose name carries the money: positive goes to
    // the first player, negative to the other one with the sign turned to plus, and zero is not
    // shown.
    EXPECT_EQ(lines[2].text, "Adam(+300,000€) z týmu Alfa za hráče Bedřich z týmu Beta");
    EXPECT_EQ(lines[3].text, "Adam z týmu Alfa za hráče Bedřich z týmu Beta");
    EXPECT_EQ(lines[4].type, "Výměna:");
    EXPECT_EQ(lines[4].text, "Adam z týmu Alfa za hráče Bedřich(+45,000€) z týmu Beta");
    EXPECT_TRUE(MakeTransferLines(TCareer{}).empty());
}

TEST(ScenarioView, GoalsTextsAndPicture) {
    TScenarioState s;
    s.Name = "Záchrana";
    s.Id = "zachrana";
    // The text lines are joined with nothing between them; a space or line break appears only
    // where a piece carries its own.
    s.Text1Lines = {"První ", "řádek"};
    s.Text2Lines = {"Druhý\n", "text"};
    s.GoalCount = 3;
    s.Goals[1].Description = "Udržet se";
    s.Goals[1].FromSeason = 10;
    s.Goals[1].ToSeason = 16;
    // Group numbers become letters, 1 giving "A". Goal 3 keeps the default group and shows no
    // letter.
    s.Goals[1].Group = 1;
    s.Goals[2].Description = "Pohár";
    s.Goals[2].FromSeason = 3;
    // Equal first and last seasons shrink to "3. sezóna" instead of a range.
    s.Goals[2].ToSeason = 3;
    s.Goals[2].Group = 1;
    s.Goals[2].Met = true;
    s.Goals[3].FromSeason = 1;
    s.Goals[3].ToSeason = 2;
    const ScenarioView v = MakeScenarioView(s);
    EXPECT_EQ(v.name, "Záchrana");
    EXPECT_EQ(v.intro, "První řádek");
    EXPECT_EQ(v.details, "Druhý\ntext");
    ASSERT_EQ(v.goals.size(), 3u);
    EXPECT_EQ(v.goals[0].seasons, "10. - 16. sezóna");
    EXPECT_EQ(v.goals[1].seasons, "3. sezóna");
    EXPECT_EQ(v.goals[0].group, "A");
    EXPECT_EQ(v.goals[1].group, "A");
    EXPECT_EQ(v.goals[2].group, "");
    EXPECT_TRUE(v.goals[1].achieved);
    // The first argument picks true or false, and the second adds the "2" to the file name.
    EXPECT_EQ(ScenarioGoalBitmap(true, true), "data\\true2.bmp");
    EXPECT_EQ(ScenarioGoalBitmap(true, false), "data\\true.bmp");
    EXPECT_EQ(ScenarioGoalBitmap(false, true), "data\\false2.bmp");
    EXPECT_EQ(ScenarioGoalBitmap(false, false), "data\\false.bmp");
    TScenarioState none;
    EXPECT_TRUE(MakeScenarioView(none).goals.empty());
    // An Id containing folder parts yields no picture name at all, so the Id cannot lead to a file
    // in another folder.
    s.Id = "..\\..\\data\\true";
    EXPECT_EQ(MakeScenarioView(s).picture, "");
}
