// The cups screen's content on a small league filled in code: titles,
// clamps, arrows, self-closing, the rows of each kind of competition, the
// match button and its hand-over to the match details.
#include <gtest/gtest.h>

#include "competitions/cupscreen.h"
#include "competitions/tables.h"
#include "dayengine/league_fixture.h"
#include "platform/core/asker.h"
#include "world/names.h"

using namespace tlv;
using tlv::testing::MakeLeague;

namespace {

// Side 1 is the home club and side 2 the away club. What is not passed keeps the record's
// defaults, so a match of two bare names counts as 0:0 between two TST clubs, and tests add level,
// shots or watch mark afterwards.
TMatchRecord Match(const std::string& home, const std::string& away, const std::string& homeCode = "TST",
                   const std::string& awayCode = "TST", int homeGoals = 0, int awayGoals = 0) {
    TMatchRecord m;
    m.Teams[1].TeamName = home;
    m.Teams[2].TeamName = away;
    m.Teams[1].CountryCode = homeCode;
    m.Teams[2].CountryCode = awayCode;
    m.Teams[1].Goals = homeGoals;
    m.Teams[2].Goals = awayGoals;
    return m;
}

// Each test here calls this first, because Game() is one shared record. It sets a host for both
// tournaments: the A list answers for "ms" (GER) and the B list for "me" (FRA), so a title naming
// the wrong host shows that the wrong list was read.
void CupLeague() {
    MakeLeague(16, 2);
    auto& g = Game();
    g.CurrentLeague.CountryName = "Testovsko";
    g.TournamentCode = "ms";
    g.TournamentHostA = 1;
    g.TournamentHostsA[1].HostCode = "GER";
    g.TournamentHostB = 1;
    g.TournamentHostsB[1].HostCode = "FRA";
}

}  // namespace

// Titles come from the code and the stage number alone, apart from the cup names, the tournament
// code and its host, which CupLeague puts in the game record.
TEST(CupScreen, EveryTitleOfEveryCompetition) {
    CupLeague();
    struct Case {
        const char* code;
        int stage;
        const char* title;
    };
    // The national cup counts from 0, so stage 2 is round 3. In "lm" stages 1 to 8 are four
    // qualifying rounds of two legs, an even number being the return leg; 9 to 14 are the six
    // group rounds (stage 14 is 14 - 8 = round 6), and the knockout starts at 15. "pu" has one
    // more two-legged knockout round there, so its final is stage 23 instead of 21.
    const Case cases[] = {
        {"np", 0, "Pohár - 1. kolo"},
        {"np", 2, "Pohár - 3. kolo"},
        {"np", 3, "Pohár - Osmifinále"},
        {"np", 4, "Pohár - Čtvrtfinále"},
        {"np", 5, "Pohár - Semifinále"},
        {"np", 6, "Pohár - Finále"},
        {"lm", 1, "Liga mistrů - 1. předkolo"},
        {"lm", 2, "Liga mistrů - Odvety 1. předkola"},
        {"lm", 5, "Liga mistrů - 3. předkolo"},
        {"lm", 7, "Liga mistrů - 4. předkolo"},
        {"lm", 8, "Liga mistrů - Odvety 4. předkola"},
        {"lm", 9, "Liga mistrů - Skupiny - 1. kolo"},
        {"lm", 14, "Liga mistrů - Skupiny - 6. kolo"},
        {"lm", 15, "Liga mistrů - Osmifinále"},
        {"lm", 18, "Liga mistrů - Odvety čtvrtfinále"},
        {"lm", 20, "Liga mistrů - Odvety semifinále"},
        {"lm", 21, "Liga mistrů - Finále"},
        {"lm", 0, ""},
        {"pu", 4, "Evropská liga - Odvety 2. předkola"},
        {"pu", 15, "Evropská liga - Šestnáctifinále"},
        {"pu", 16, "Evropská liga - Odvety šestnáctifinále"},
        {"pu", 17, "Evropská liga - Osmifinále"},
        {"pu", 22, "Evropská liga - Odvety semifinále"},
        {"pu", 23, "Evropská liga - Finále"},
        {"rt", 0, "GER: Mistrovství světa - "},
        {"rt", 1, "GER: Mistrovství světa - Skupiny - 1. kolo"},
        {"rt", 4, "GER: Mistrovství světa - Osmifinále"},
        {"rt", 7, "GER: Mistrovství světa - Finále"},
        {"sp", 1, "Evropský superpohár"},
        {"ptlv", 1, "Pohár TLV"},
        {"prat", 3, "Přátelská utkání - 3. kolo"},
    };
    for (const Case& c : cases) EXPECT_EQ(CupStageTitle(c.code, c.stage), c.title) << c.code << " " << c.stage;
    // Changing the tournament code moves the rounds as well as the name and the host: stage 4 is
    // the round of sixteen under "ms" but already the quarter-final under "me", which therefore
    // ends at 6 and not 7.
    Game().TournamentCode = "me";
    EXPECT_EQ(CupStageTitle("rt", 4), "FRA: Mistrovství Evropy - Čtvrtfinále");
    EXPECT_EQ(CupStageTitle("rt", 6), "FRA: Mistrovství Evropy - Finále");
}

TEST(CupScreen, ClampsArrowsAndSelfClosing) {
    CupLeague();
    auto& g = Game();
    struct Clamp {
        const char* code;
        int stage, shown;
    };
    // The first six cases lie one past the last stage and fall back to it. The last two are valid
    // stages, one of them the final itself, and must come through unchanged.
    for (const Clamp& c : {Clamp{"lm", 22, 21}, Clamp{"pu", 24, 23}, Clamp{"np", 7, 6}, Clamp{"sp", 2, 1},
                           Clamp{"ptlv", 2, 1}, Clamp{"rt", 8, 7}, Clamp{"lm", 21, 21}, Clamp{"np", 3, 3}})
        EXPECT_EQ(ClampCupStage(c.code, c.stage), c.shown) << c.code;
    g.TournamentCode = "me";
    // The tournament's upper limit follows its code: 7 stayed valid under "ms" above, but under
    // "me" it drops to 6.
    EXPECT_EQ(ClampCupStage("rt", 7), 6);
    EXPECT_EQ(BuildCupStageView("lm", ClampCupStage("lm", 22)).title, "Liga mistrů - Finále");

    // The national cup's first stage: left only with a first round.
    g.NationalCupTeams[0] = 0;
    // Stage 0 exists only when teams are entered for it. With none the left arrow stays at 1; with
    // 32 it reaches 0, and 0 is the floor.
    EXPECT_EQ(PreviousCupStage("np", 1).stage, 1);
    g.NationalCupTeams[0] = 32;
    EXPECT_EQ(PreviousCupStage("np", 1).stage, 0);
    EXPECT_EQ(PreviousCupStage("np", 0).stage, 0);
    g.NationalCupRound = 2;
    // The national cup is held back by NationalCupRound: with 2, the step from 1 to 2 works and
    // the step from 2 is refused. A refusal keeps the stage and carries a message title; at the
    // final, stage 6, there is nothing further to announce, so the title is empty.
    EXPECT_EQ(NextCupStage("np", 1).stage, 2);
    const CupStep undrawnCup = NextCupStage("np", 2);
    EXPECT_EQ(undrawnCup.stage, 2);
    EXPECT_EQ(undrawnCup.messageTitle, "Pohár");
    EXPECT_TRUE(NextCupStage("np", 6).messageTitle.empty());

    // The Champions League steps on to a drawn stage only; the final stops.
    g.ChampionsLeagueMatches[4][1] = Match("A", "B");
    // One named match is enough for stage 4 to count as drawn, so 3 steps to 4. Stage 5 holds no
    // match, so from 4 the stage stays and the message bears the competition's name.
    EXPECT_EQ(NextCupStage("lm", 3).stage, 4);
    const CupStep undrawn = NextCupStage("lm", 4);
    EXPECT_EQ(undrawn.stage, 4);
    EXPECT_EQ(undrawn.messageTitle, "Liga mistrů");
    EXPECT_EQ(NextCupStage("pu", 4).messageTitle, "Evropská liga");
    EXPECT_TRUE(NextCupStage("lm", 21).messageTitle.empty());
    // An unchanged stage alone does not tell the final from an undrawn stage; the empty message
    // title checked above does.
    EXPECT_EQ(NextCupStage("lm", 21).stage, 21);
    EXPECT_EQ(PreviousCupStage("lm", 1).stage, 1);

    // The tournament's group rounds are browsed before they are played.
    g.TournamentCode = "ms";
    g.TournamentStage = 1;
    // TournamentStage is still 1, yet stages 2 and 3 open because they are group rounds. Stage 4
    // is the first knockout round and is refused with a message until it is reached.
    EXPECT_EQ(NextCupStage("rt", 1).stage, 2);
    EXPECT_EQ(NextCupStage("rt", 2).stage, 3);
    EXPECT_EQ(NextCupStage("rt", 3).messageTitle, "Mistrovství světa");
    EXPECT_TRUE(NextCupStage("rt", 7).messageTitle.empty());

    // Only the day's preview is subject to the settings; simulation closes all.
    struct Closing {
        bool simulation, cups, tournaments;
        const char* code;
        bool fromDay, closes;
    };
    // The values read simulation, cups preview, tournaments preview, code, opened by the day,
    // closes. Rows one and two differ only in who opened the screen. Rows three and four show that
    // "rt" obeys the tournaments setting and "np" the cups setting. Row five closes with both
    // previews on and without the day, because simulation outranks them.
    for (const Closing& c : {Closing{false, false, true, "lm", true, true}, Closing{false, false, true, "lm", false, false},
                             Closing{false, true, false, "rt", true, true}, Closing{false, true, false, "np", true, false},
                             Closing{true, true, true, "np", false, true}, Closing{false, true, true, "rt", true, false}}) {
        g.SimulationMode = c.simulation;
        g.GameOptions.SettingPreviewCups = c.cups;
        g.GameOptions.SettingPreviewTournaments = c.tournaments;
        EXPECT_EQ(CupScreenClosesItself(c.code, c.fromDay), c.closes) << c.code << c.fromDay << c.simulation;
    }
    // The flag lives in the shared game record and would make cup screens close themselves, so it
    // is put back.
    g.SimulationMode = false;
}

TEST(CupScreen, RowsSelectionColoursAndGrid) {
    CupLeague();
    auto& g = Game();
    const std::string user = g.UserTeam().Name.str();
    // A return leg: the user's club went through and carries the mark.
    g.ChampionsLeagueTeams[16] = 4;
    // Stage 17 puts stage 16 behind, so its scores are shown as results. Rows are half the teams
    // entered: 4 teams give the 2 ties below.
    g.ChampionsLeagueStage = 17;
    g.ChampionsLeagueMatches[16][1] = Match("Cizí", "Jiný", "ESP", "ITA", 1, 0);
    g.ChampionsLeagueMatches[16][2] = Match("Soupeř", user + " (P)", "ENG", "TST", 2, 2);
    CupStageView v = BuildCupStageView("lm", 16);
    ASSERT_EQ(v.rows.size(), 2u);
    // selectedRow counts from 1 while the rows vector counts from 0, so row 2 is rows[1]. The
    // user's club is found in spite of the " (P)" mark, and the mark stays in the displayed cell.
    EXPECT_EQ(v.selectedRow, 2);
    EXPECT_EQ(v.rows[1].cells[2], user + " (P)");
    EXPECT_EQ(v.rows[1].cells[4], "2:2");
    EXPECT_FALSE(v.rows[0].navy);
    EXPECT_TRUE(v.rows[1].navy);
    EXPECT_EQ(v.visibleRows, 3);
    EXPECT_FALSE(v.scrollBar);
    EXPECT_TRUE(v.groupsButton && v.scorersButton && v.arrows);
    // No teams were entered for stage 17, so the view has no rows, although the competition has
    // reached that stage.
    EXPECT_EQ(BuildCupStageView("lm", 17).rows.size(), 0u);
    EXPECT_EQ(BuildCupStageView("lm", 16).logo, "i_lm.png");

    // 64 ties: 23 rows in view and a scroll bar.
    g.ChampionsLeagueTeams[1] = 128;
    // 128 teams make 64 ties. Two ties needed 3 visible rows, the header included; 64 would need
    // 65, so the height stops at 23 and the rest is scrolled.
    for (int i = 1; i <= 64; ++i) g.ChampionsLeagueMatches[1][i] = Match("H" + std::to_string(i), "A" + std::to_string(i));
    v = BuildCupStageView("lm", 1);
    EXPECT_EQ(v.rows.size(), 64u);
    EXPECT_EQ(v.visibleRows, 23);
    EXPECT_TRUE(v.scrollBar);
    EXPECT_EQ(v.rows[63].cells[4], "0:0");  // the stage is played

    // The Europa League's list ends at its first empty match.
    g.EuropaLeagueTeams[2] = 32;
    for (int i = 1; i <= 9; ++i) g.EuropaLeagueMatches[2][i] = Match("E" + std::to_string(i), "F" + std::to_string(i));
    // Match 10 is left empty on purpose. The view still has 32 / 2 = 16 rows, but match 11 behind
    // the gap must not appear: rows[8] is match 9 and rows[10], the place of match 11, is blank.
    g.EuropaLeagueMatches[2][11] = Match("Late", "Row");
    v = BuildCupStageView("pu", 2);
    ASSERT_EQ(v.rows.size(), 16u);
    EXPECT_EQ(v.rows[8].cells[0], "E9");
    EXPECT_EQ(v.rows[10].cells[0], "");
    EXPECT_FALSE(v.groupsButton);

    // The national cup shows league levels, and its rows stay black.
    g.NationalCupTeams[3] = 2;
    g.NationalCupMatches[3][1] = Match("Klub 3", "Vesnice", "TST", "TST");
    // Both clubs have the country code TST, so a column that showed countries as in the other cups
    // could not tell them apart; levels 1 and 3 can be told apart.
    g.NationalCupMatches[3][1].Teams[1].Level = 1;
    g.NationalCupMatches[3][1].Teams[2].Level = 3;
    v = BuildCupStageView("np", 3);
    EXPECT_EQ(v.header[1], "Liga");
    EXPECT_EQ(v.rows[0].cells[1], "1.liga");
    EXPECT_EQ(v.rows[0].cells[3], "3.liga");
    EXPECT_FALSE(v.rows[0].navy);
    EXPECT_FALSE(v.scorersButton);

    // The own cup: the country against the league's leader.
    for (int c = 1; c <= 16; ++c) g.LeagueTeams[c].Position = c == 5 ? 1 : c == 1 ? 5 : c;
    // The loop above swaps the positions of clubs 1 and 5 and leaves the others at their own
    // number. That keeps exactly one leader, and it is not the club in slot 1, so the row proves
    // that the position is read and not the slot.
    v = BuildCupStageView("ptlv", 1);
    EXPECT_EQ(v.rows[0].cells[0], "Testovsko");
    EXPECT_EQ(v.rows[0].cells[2], "Klub 5");
    EXPECT_EQ(v.rows[0].cells[4], "-:-");
    EXPECT_FALSE(v.arrows || v.groupsButton || v.scorersButton);

    // The tournament: the user's country selected, its rows navy.
    g.TournamentTeams[1] = 4;
    // In the tournament the user's side is a country, not a club. Testovsko, named in CupLeague,
    // plays in the second tie, hence selected row 2 and navy for rows[1].
    g.TournamentMatches[1][1] = Match("Jiná", "Další", "ESP", "ITA");
    g.TournamentMatches[1][2] = Match("Brazílie", "Testovsko", "BRA", "TST");
    v = BuildCupStageView("rt", 1);
    EXPECT_EQ(v.header[0], "První tým");
    EXPECT_EQ(v.selectedRow, 2);
    EXPECT_TRUE(v.rows[1].navy);
}

TEST(CupScreen, FriendliesListedOncePerMatch) {
    CupLeague();
    auto& g = Game();
    // Writes the second friendly of one club only; a match between two clubs of the league
    // therefore takes two calls, one for each side. The opponent's league decides its country, and
    // NotPlayed keeps the match open for the watch button.
    auto friendly = [&](int club, const std::string& opponent, const std::string& league, const char* venue) {
        TFriendlyMatch& f = g.LeagueTeams[club].Friendlies[2];
        f.OpponentKey = "k_" + opponent;
        f.OpponentName = opponent;
        f.OpponentLeague = league;
        f.Venue = venue;
        f.CountryCode = league == "tst1" ? "TST" : "ENG";
        f.NotPlayed = true;
    };
    // Clubs 3 and 4 meet each other: only the home club's entry is listed.
    friendly(3, "Klub 4", "tst1", "Doma");
    // This is the away half of the pair and gives no row of its own. The next entry is also an
    // away one, but its opponent is in another league and has no entry here, so it has to be
    // listed, with the opponent first as the home side.
    friendly(4, "Klub 3", "tst1", "Venku");
    friendly(1, "Abroad", "eng1", "Venku");
    const CupStageView v = BuildCupStageView("prat", 2);
    ASSERT_EQ(v.rows.size(), 2u);
    EXPECT_EQ(v.rows[0].cells[0], "Abroad");
    EXPECT_EQ(v.rows[0].cells[2], "Klub 1");
    EXPECT_EQ(v.selectedRow, 1);
    EXPECT_EQ(v.rows[1].cells[0], "Klub 3");
    EXPECT_EQ(v.rows[1].cells[2], "Klub 4");
    EXPECT_FALSE(v.rows[1].navy);
    // Rows are not club slots, since the second half of a pair is skipped. Row 2 leads back to
    // club 3, the home club, whose entry keeps the watch mark set at the end of this test.
    EXPECT_EQ(FriendlyRowClub(2, 2), 3);
    // The user's own friendly has no watch button; the other one has.
    g.FriendlyNumber = 1;
    EXPECT_FALSE(CupMatchButtonOf("prat", 2, 1).visible);
    EXPECT_TRUE(CupMatchButtonOf("prat", 2, 2).visible);
    ActOnCupMatch("prat", 2, 2);
    EXPECT_EQ(g.LeagueTeams[3].Friendlies[2].Watch, 1);
}

TEST(CupScreen, WatchMarksAndTheDetailsHandOver) {
    CupLeague();
    auto& g = Game();
    const std::string user = g.UserTeam().Name.str();
    g.EuropaLeagueTeams[5] = 4;
    g.EuropaLeagueMatches[5][1] = Match(user, "Cizí", "TST", "ENG");
    g.EuropaLeagueMatches[5][2] = Match("Jiný", "Další", "ESP", "ITA");
    // A competition's stage equal to the stage shown means not played yet. The same matches count
    // as played once it moves on to 6 further down.
    g.EuropaLeagueStage = 5;
    EXPECT_FALSE(CupMatchButtonOf("pu", 5, 1).visible);
    // Acting on the user's own unplayed match does nothing: no button appears and the mark stays
    // 0.
    EXPECT_FALSE(ActOnCupMatch("pu", 5, 1).visible);
    EXPECT_EQ(g.EuropaLeagueMatches[5][1].Watch, 0);
    // The picture tells the present state of the mark: 0 gives b_nesledovat and 1 gives
    // b_sledovat. Each action flips the mark in the stored match and returns the button for the
    // new state.
    CupMatchButton b = CupMatchButtonOf("pu", 5, 2);
    EXPECT_TRUE(b.visible);
    EXPECT_EQ(b.picture, "b_nesledovat");
    b = ActOnCupMatch("pu", 5, 2);
    EXPECT_EQ(b.picture, "b_sledovat");
    EXPECT_EQ(g.EuropaLeagueMatches[5][2].Watch, 1);
    b = ActOnCupMatch("pu", 5, 2);
    EXPECT_EQ(b.picture, "b_nesledovat");
    EXPECT_EQ(g.EuropaLeagueMatches[5][2].Watch, 0);
    // A mark neither 0 nor 1 keeps the picture shown.
    g.EuropaLeagueMatches[5][2].Watch = 7;
    EXPECT_TRUE(CupMatchButtonOf("pu", 5, 2).picture.empty());

    // A played return leg goes to the match details without the marks.
    g.EuropaLeagueStage = 6;
    g.EuropaLeagueMatches[5][2] = Match("Jiný (P)", "Další", "ESP", "ITA", 3, 1);
    g.EuropaLeagueMatches[5][2].Sides[1].Shots = 9;
    std::string mode;
    TMatchRecord shown;
    TMatchStats last;
    // Takes the place of the details screen and copies what it would see at the moment it opens.
    // The copies are needed because the mode is empty again once the call returns.
    RegisterScreen("Tdetailyf", [&] {
        mode = g.MatchScreenMode.str();
        shown = g.ShownMatch;
        last = g.LastMatch;
    });
    b = CupMatchButtonOf("pu", 5, 2);
    EXPECT_TRUE(b.played);
    EXPECT_EQ(b.picture, "b_ukazat");
    EXPECT_TRUE(CupMatchButtonOf("pu", 5, 1).visible);  // the user's played match opens too
    ActOnCupMatch("pu", 5, 2);
    // The handler refers to local variables of this test, so it must be gone before they are.
    UnregisterScreens();
    EXPECT_EQ(mode, "pohu");
    // The hand-over works on copies: " (P)" is cut from both the shown match and the last match,
    // while the stored record keeps it, as the final check proves, for it still tells who won the
    // tie.
    EXPECT_EQ(shown.Teams[1].TeamName.str(), "Jiný");
    EXPECT_EQ(last.Teams[1].TeamName.str(), "Jiný");
    EXPECT_EQ(last.Sides[1].Shots, 9);
    EXPECT_EQ(g.MatchScreenMode.str(), "");
    EXPECT_EQ(g.EuropaLeagueMatches[5][2].Teams[1].TeamName.str(), "Jiný (P)");
}

TEST(CupScreen, TournamentNationListAndTheNominationsButton) {
    CupLeague();
    auto& g = Game();
    Tliga other = g.Leagues[1];
    // The new leagues are copies of league 1, so only key and country set them apart for the
    // nation list.
    other.Key = "ger1";
    other.CountryCode = "GER";
    // The last league is the other teams', no country's.
    Tliga others = g.Leagues[1];
    others.Key = "jine";
    others.CountryCode = "";
    // Leagues are numbered from 1, so three of them need a length of 4.
    g.Leagues.setLength(4);
    g.Leagues[2] = other;
    g.Leagues[3] = others;
    g.LeagueCount = 3;
    g.TomorrowCode = "k";
    // Before the draw the groups are empty: no nation, no button.
    CupStageView v = BuildCupStageView("rt", 1);
    EXPECT_TRUE(v.nationList);
    EXPECT_TRUE(v.nations.empty());
    EXPECT_FALSE(v.nominationsButton);
    // Brazil is in a group but none of the leagues has its code, so it must be missing from the
    // list. Germany and Testovsko each have a league and stay, in group order.
    g.TournamentGroupsA[1][1].CountryCode = "BRA";
    g.TournamentGroupsA[1][1].TeamName = "Brazílie";
    g.TournamentGroupsA[1][2].CountryCode = "GER";
    g.TournamentGroupsA[1][2].TeamName = "Německo";
    g.TournamentGroupsA[3][4].CountryCode = "TST";
    g.TournamentGroupsA[3][4].TeamName = "Testovsko";
    v = BuildCupStageView("rt", 1);
    EXPECT_EQ(v.nations, (std::vector<std::string>{"Německo", "Testovsko"}));
    EXPECT_EQ(v.nationSelected, 1);
    EXPECT_TRUE(v.nominationsButton);
    // The groups are unchanged, so TomorrowCode alone takes away both the list and the button.
    g.TomorrowCode = "l";
    v = BuildCupStageView("rt", 1);
    EXPECT_FALSE(v.nationList || v.nominationsButton);
}
