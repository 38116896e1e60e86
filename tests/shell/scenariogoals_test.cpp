/*
 * Drives the evaluation of scenario goals against a game built in memory and checks both the goal
 * flags and the message boxes that result. The fixture puts known values into the global game
 * state, appends goals to its scenario, and runs the refresh, stadium or season-end evaluation,
 * while a scripted answerer collects the titles and texts in the order shown. Goal flags, the
 * Continue switch and the file of completed scenarios carry over from one evaluation to the next
 * within a test, so the order of calls matters. Many steps clear the collected messages first, so
 * that the next expectation sees only what its own call produced.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/tempdir.h"
#include "platform/core/asker.h"
#include "platform/core/folders.h"
#include "shell/scenariogoals.h"
#include "world/gamestate.h"
#include "world/scenario.h"

using namespace tlv;

namespace {

// A league of 10 clubs meeting twice (18 rounds), the user in slot 2, and a
// scenario of the given goals.
struct ScenarioGoals : ::testing::Test {
    // The user folder lies inside this directory, so the completed-scenario file starts absent for
    // each test but survives a repeated SetUp within one.
    tlvtest::TempDir dir;
    ScriptedAnswerer answers;
    // Handed to the evaluation through Ctx(). The evaluation writes this one back: a final success
    // or failure turns it off, and the tests read the result here.
    bool continueEnabled = true;
    bool seasonOver = false;

    // Some tests call this again to return to the starting position. It resets the game but not
    // the collected messages, the two flags above or the files in the directory, so a caller that
    // needs those fresh must clear them itself.
    void SetUp() override {
        SetUserFolder(dir.path() + "/");
        ResetGame();
        GameState& g = Game();
        g.CurrentLeague.Key = "abc2";
        g.CurrentLeague.TeamCount = 10;
        g.CurrentLeague.Meetings = 2;
        // Slots count from 1, and each club's place equals its slot. The user in slot 2 is
        // therefore second, with key "abc2k" and name "Klub 2", which the league, cup and transfer
        // goals below rely on.
        for (int s = 1; s <= 10; ++s) {
            g.LeagueTeams[s].Key = "abc" + std::to_string(s) + "k";
            g.LeagueTeams[s].Name = "Klub " + std::to_string(s);
            g.LeagueTeams[s].Position = s;
        }
        g.UserTeamSlot = 2;
        Ttym& u = g.LeagueTeams[2];
        u.Money = 5000000;
        u.Capacity = 12000;
        u.EquipmentLevel = 4;
        u.PitchLevel = 6;
        u.Players[7].Name = "Jan Novák";
        u.Players[7].Value = 900000;
        u.Players[7].ContractYears = 2;
        g.Career.Season = 1;
        // Day 5, round 3 and day code "l" are neutral for the goals tied to a moment: the league
        // is unfinished, no cup is being played and the season's first day has passed. A case has
        // to change them to open its goal.
        g.SeasonDay = 5;
        g.LeagueRound = 3;
        g.DayCode = "l";
        g.ScenarioState.Active = true;
        g.ScenarioState.Name = "Záchrana";
        g.ScenarioState.Id = "zachrana";
    }
    // Appends a goal to the running scenario. Group 0 means a goal standing alone, and goals
    // sharing another number form a group. Without a description the text becomes keyword and
    // value, for example "penize 100".
    void Goal(const char* keyword, const char* op, const char* value, int from = 1, int to = 3, int group = 0,
              const std::string& description = "") {
        TScenarioState& s = Game().ScenarioState;
        // The count is raised before the slot is taken, so the first goal lands in Goals[1] and
        // At(1) finds it. Index 0 is never filled here.
        s.GoalCount = int(s.GoalCount) + 1;
        TScenarioGoal& goal = s.Goals[int(s.GoalCount)];
        goal.Keyword = keyword;
        goal.Operator = op;
        goal.Value = value;
        goal.FromSeason = from;
        goal.ToSeason = to;
        goal.Group = group;
        goal.Description = description.empty() ? std::string(keyword) + " " + value : description;
    }
    TScenarioGoal& At(int i) { return Game().ScenarioState.Goals[i]; }
    // Built anew for every call, yet changes to Continue reach the fixture, because the context
    // refers to the member rather than holding a copy of it.
    ScenarioGoalContext Ctx() { return {continueEnabled, seasonOver}; }
    void Refresh() { EvaluateScenarioGoals(Game(), Ctx()); }
    // Titles() and Texts() list the same messages in the same order, so index i in one belongs to
    // index i in the other.
    std::vector<std::string> Titles() const {
        std::vector<std::string> t;
        for (const auto& m : answers.messages()) t.push_back(m.title);
        return t;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& m : answers.messages()) t.push_back(m.text);
        return t;
    }
};

using Strings = std::vector<std::string>;

}  // namespace

// Checks the condition of each goal kind alone, without messages or stored flags. Most kinds hold
// only in one of the two evaluations; the money goal is the one that can hold in both.
TEST_F(ScenarioGoals, EveryKindMetOrNotByItsCondition) {
    // The last two fields are the expected results of the same goal on the same state: first as
    // the ordinary refresh sees it, then as the stadium screen does.
    struct Case {
        const char *keyword, *op, *value;
        std::function<void(GameState&)> set;
        bool refresh, stadium;
    };
    auto none = [](GameState&) {};
    // Pairs of rows sit on either side of a limit. Ten clubs meeting twice play (10 - 1) * 2 = 18
    // rounds, so round 19 decides the league and round 18 does not. Second place fails "<= 3", so
    // league operators are not a plain comparison of the place number with the value. Cup rounds
    // must match exactly: reaching "Finále" does not meet "Osmifinále". A squad goal counts the
    // user's players with a national place, here players 3 and 30, so 2 holds and 3 does not.
    const Case cases[] = {
        {"penize", ">=", "5000000", none, true, true},
        {"penize", ">=", "5000001", none, false, false},
        {"penize", ">", "100", none, false, false},
        {"penize", ">=", "5 mil", none, false, false},  // not a number: never met
        {"kapacita", ">=", "12000", none, true, false},
        {"kapacita", ">=", "12001", none, false, false},
        {"vybaveni", ">=", "4", none, false, true},  // only the stadium screen decides it
        {"vybaveni", ">=", "5", none, false, false},
        {"travnik", ">=", "6", none, false, true},
        {"travnik", ">=", "7", none, false, false},
        {"hrac", "mit", "Jan Novák", none, true, false},
        {"hrac", "mit", "Petr Dvořák", none, false, false},
        {"hrac", "mit", "Jan Novák", [](GameState& g) { g.UserTeam().Players[7].Value = 0; g.UserTeam().Players[7].ContractYears = 0; }, false, false},
        {"hrac", "nemit", "Petr Dvořák", none, true, false},
        {"hrac", "nemit", "Jan Novák", none, false, false},
        {"liga2", ">=", "2", [](GameState& g) { g.LeagueRound = 19; }, true, false},
        {"liga2", ">=", "2", [](GameState& g) { g.LeagueRound = 18; }, false, false},
        {"liga2", ">=", "2", [](GameState& g) { g.LeagueRound = 19; g.DayCode = "n"; }, false, false},
        {"liga1", ">=", "2", [](GameState& g) { g.LeagueRound = 19; }, false, false},
        {"liga2", "<=", "2", [](GameState& g) { g.LeagueRound = 19; }, true, false},
        {"liga2", "<=", "3", [](GameState& g) { g.LeagueRound = 19; }, false, false},
        {"liga2", "=", "1", [](GameState& g) { g.LeagueRound = 19; }, false, false},
        {"liga2", "=", "2", [](GameState& g) { g.LeagueRound = 19; }, true, false},
        {"np", "=", "Finále", [](GameState& g) { g.DayCode = "n"; g.Career.Seasons[1].NationalCupReached = "Finále"; }, true, false},
        {"np", "=", "Finále", [](GameState& g) { g.DayCode = "l"; g.Career.Seasons[1].NationalCupReached = "Finále"; }, false, false},
        {"pu", "", "Vítěz", [](GameState& g) { g.DayCode = "u"; g.Career.Seasons[1].EuropaLeagueReached = "Vítěz"; }, true, false},
        {"lm", "", "Osmifinále", [](GameState& g) { g.DayCode = "c"; g.Career.Seasons[1].ChampionsLeagueReached = "Finále"; }, false, false},
        {"lm", "", "Finále", [](GameState& g) { g.DayCode = "c"; g.Career.Seasons[1].ChampionsLeagueReached = "Finále"; }, true, false},
        {"sp", "", "v", [](GameState& g) { g.DayCode = "s"; auto& m = g.SuperCupMatch; m.Teams[1].TeamName = "Klub 2"; m.Teams[1].Goals = 2; m.Teams[2].Goals = 1; }, true, false},
        {"sc", "", "Vítěz", [](GameState& g) { g.DayCode = "s"; auto& m = g.SuperCupMatch; m.Teams[2].TeamName = "Klub 2"; m.Teams[1].Goals = 2; m.Teams[2].Goals = 1; }, false, false},
        {"sc", "", "Vítěz", [](GameState& g) { g.DayCode = "s"; auto& m = g.SuperCupMatch; m.Teams[2].TeamName = "Klub 2"; m.Teams[1].Goals = 0; m.Teams[2].Goals = 1; }, true, false},
        // The super cup goal is the win itself: its value is not looked at.
        {"sp", "=", "Finále", [](GameState& g) { g.DayCode = "s"; auto& m = g.SuperCupMatch; m.Teams[1].TeamName = "Klub 2"; m.Teams[1].Goals = 2; m.Teams[2].Goals = 1; }, true, false},
        {"sc", "", "", [](GameState& g) { g.DayCode = "s"; auto& m = g.SuperCupMatch; m.Teams[2].TeamName = "Klub 2"; m.Teams[1].Goals = 0; m.Teams[2].Goals = 1; }, true, false},
        {"sp", "", "r", [](GameState& g) { g.DayCode = "s"; auto& m = g.SuperCupMatch; m.Teams[1].TeamName = "Klub 2"; m.Teams[1].Goals = 1; m.Teams[2].Goals = 1; }, false, false},
        {"ptlv", "", "r", [](GameState& g) { g.DayCode = "o"; auto& m = g.OwnCupMatch; m.Teams[2].TeamName = "Klub 2"; m.Teams[1].Goals = 1; m.Teams[2].Goals = 1; }, true, false},
        {"ptlv", "", "v", [](GameState& g) { g.DayCode = "o"; auto& m = g.OwnCupMatch; m.Teams[2].TeamName = "Klub 2"; m.Teams[1].Goals = 1; m.Teams[2].Goals = 1; }, false, false},
        {"ptlv", "", "r", [](GameState& g) { g.DayCode = "o"; auto& m = g.OwnCupMatch; m.Teams[1].TeamName = "Klub 2"; m.Teams[1].Goals = 3; m.Teams[2].Goals = 1; }, false, false},
        {"uspech", ">=", "60", [](GameState& g) { g.Career.PointsPercent = 60; }, true, false},  // season over below
        {"uspech", ">=", "61", [](GameState& g) { g.Career.PointsPercent = 60; }, false, false},
        {"prestup", "liga", "abc2", [](GameState& g) { g.SeasonDay = 1; }, true, false},
        {"prestup", "liga", "abc2", [](GameState& g) { g.SeasonDay = 2; }, false, false},
        {"prestup", "klub", "abc2k", [](GameState& g) { g.SeasonDay = 1; }, true, false},
        {"repre", ">=", "2", [](GameState& g) { g.NominationDue = true; g.UserTeam().Players[3].NationalSquadPlace = 4; g.UserTeam().Players[30].NationalSquadPlace = 9; }, true, false},
        {"repre", ">=", "2", [](GameState& g) { g.NominationDue = false; g.UserTeam().Players[3].NationalSquadPlace = 4; g.UserTeam().Players[30].NationalSquadPlace = 9; }, false, false},
        {"repre", ">=", "3", [](GameState& g) { g.NominationDue = true; g.UserTeam().Players[3].NationalSquadPlace = 4; g.UserTeam().Players[30].NationalSquadPlace = 9; }, false, false},
        {"neznamy", ">=", "0", none, false, false},
    };
    for (const auto& c : cases) {
        // Undoes the changes of the previous row, such as a round of 19 or another day code, which
        // would otherwise decide later rows.
        SetUp();
        c.set(Game());
        // The goal stays outside the scenario's list and has no seasons set, so only its condition
        // is tested, not its time window.
        TScenarioGoal goal;
        goal.Keyword = c.keyword;
        goal.Operator = c.op;
        goal.Value = c.value;
        const std::string what = std::string(c.keyword) + " " + c.op + " " + c.value;
        // The third argument says that the season is over, which the "uspech" rows need. The
        // fourth switches from the refresh to the stadium screen.
        EXPECT_EQ(ScenarioGoalHolds(Game(), goal, true, false), c.refresh) << what;
        EXPECT_EQ(ScenarioGoalHolds(Game(), goal, true, true), c.stadium) << what;
    }
    // With 60 percent against a wanted 10 the comparison itself would pass, so the false result
    // can only come from the unfinished season.
    TScenarioGoal success;
    success.Keyword = "uspech";
    success.Operator = ">=";
    success.Value = "10";
    Game().Career.PointsPercent = 60;
    EXPECT_FALSE(ScenarioGoalHolds(Game(), success, false, false)) << "only once the season is over";
}

// Goals 2 and 3 form group 2, while 1 and 4 stand alone. Members of a group are announced as
// "Dílčí cíl", the others as "Cíl".
TEST_F(ScenarioGoals, MetGoalsAreAnnouncedInOrderAndGroupsTogether) {
    Goal("penize", ">=", "100", 1, 3, 0, "Peníze");
    Goal("kapacita", ">=", "99999", 1, 3, 2, "Stadion");
    Goal("hrac", "mit", "Jan Novák", 1, 3, 2, "Novák");
    Goal("kapacita", ">=", "1", 2, 3, 0, "Později");  // its first season lies ahead
    Refresh();
    // Season 1 lies before goal 4's window of 2 to 3, so it stays open although its capacity
    // condition already holds. The group sends no message of its own yet, because goal 2 still
    // lacks capacity.
    EXPECT_EQ(Texts(), (Strings{"Cíl \"Peníze\" byl splněn.", "Dílčí cíl \"Novák\" byl splněn."}));
    EXPECT_TRUE(At(1).Met && !At(2).Met && At(3).Met && !At(4).Met);
    answers.clear();
    // 100000 passes the 99999 of goal 2, the last open member of the group. Its own message comes
    // first and the one for the group follows.
    Game().UserTeam().Capacity = 100000;
    Refresh();
    EXPECT_EQ(Titles(), (Strings{"Splnění cíle", "Splnění skupiny cílů"}));
    EXPECT_EQ(Texts()[1], "Současně tím byla splněna skupina dílčích cílů.");
    answers.clear();
    Refresh();
    EXPECT_TRUE(answers.messages().empty()) << "a met goal is announced once";
    EXPECT_TRUE(Game().ScenarioState.Active) << "goal 4 is still open";
}

// A met "hrac" goal is not final: until its last season has passed, each refresh tests it again
// and may take it back. Both forms are covered, having a player and not having one.
TEST_F(ScenarioGoals, PlayerGoalsAreInvalidatedUntilTheirLastSeason) {
    Goal("hrac", "nemit", "Petr Dvořák", 1, 2, 0, "Bez Dvořáka");
    Goal("hrac", "mit", "Jan Novák", 1, 2, 0, "S Novákem");
    Goal("kapacita", ">=", "999999", 1, 9, 0, "Nedosažitelné");  // keeps the scenario running
    Refresh();
    ASSERT_TRUE(At(1).Met && At(2).Met);
    answers.clear();
    GameState& g = Game();
    g.UserTeam().Players[9].Name = "Petr Dvořák";
    // The negative value and contract make the player count as absent, although his name is still
    // in the squad, so "mit" is withdrawn in the same refresh as "nemit".
    g.UserTeam().Players[7].Value = -4;  // lent out
    g.UserTeam().Players[7].ContractYears = -1;
    Refresh();
    EXPECT_EQ(Titles(), (Strings{"Zneplatnění cíle", "Zneplatnění cíle"}));
    EXPECT_EQ(Texts()[0], "Cíl \"Bez Dvořáka\" byl zneplatněn. Pro splnění scénáře musí být tento cíl splněn!");
    EXPECT_FALSE(At(1).Met || At(2).Met);
    // An empty name frees the slot, so the unwanted player is gone, and a positive value and
    // contract bring the other one back. Both goals are met again.
    g.UserTeam().Players[9].Name = "";
    g.UserTeam().Players[7].Value = 500;
    g.UserTeam().Players[7].ContractYears = 1;
    Refresh();
    ASSERT_TRUE(At(1).Met && At(2).Met);
    // A player with value 0 and no contract neither meets "mit" nor invalidates it.
    answers.clear();
    // Zero value with zero contract is a state between the two: it is not enough to meet "mit", as
    // the table above shows, but a goal already met keeps its flag.
    g.UserTeam().Players[7].Value = 0;
    g.UserTeam().Players[7].ContractYears = 0;
    Refresh();
    EXPECT_TRUE(At(2).Met);
    EXPECT_TRUE(answers.messages().empty());
    // Past its last season a met player goal stays met.
    g.Career.Season = 3;
    g.UserTeam().Players[7].Name = "";
    Refresh();
    EXPECT_TRUE(At(2).Met);
}

// One refresh can both withdraw a goal and meet another, and the messages must follow the order of
// the goals. The scenario must not complete on a goal that was withdrawn in the same pass.
TEST_F(ScenarioGoals, InvalidationComesBeforeTheNextAnnouncement) {
    Goal("hrac", "nemit", "Petr Dvořák", 1, 2, 0, "Bez Dvořáka");
    Goal("kapacita", ">=", "20000", 1, 2, 0, "Stadion");
    Refresh();
    ASSERT_EQ(Texts(), Strings{"Cíl \"Bez Dvořáka\" byl splněn."});
    answers.clear();
    // He joins while the stadium grows: goal 1's invalidation, then goal 2.
    Game().UserTeam().Players[9].Name = "Petr Dvořák";
    // Exactly the wanted 20000, so goal 2 is met. The scenario still stays open, since goal 1 has
    // just lost its flag.
    Game().UserTeam().Capacity = 20000;
    Refresh();
    EXPECT_EQ(Titles(), (Strings{"Zneplatnění cíle", "Splnění cíle"}));
    EXPECT_EQ(Texts()[1], "Cíl \"Stadion\" byl splněn.");
    answers.clear();
    // He leaves: goal 1 is met again, and with it the scenario.
    Game().UserTeam().Players[9].Name = "";
    Refresh();
    EXPECT_EQ(Titles(), (Strings{"Splnění cíle", "Splněn scénář"}));
    EXPECT_EQ(Texts()[0], "Cíl \"Bez Dvořáka\" byl splněn.");
}

// Plays the same scenario to success twice, first allowing the career to go on and then forbidding
// it. Both passes share one user folder, which is what lets the end of the test check for
// duplicates.
TEST_F(ScenarioGoals, CompletionStopsOrContinuesAndIsRecordedOnce) {
    for (bool goOn : {true, false}) {
        SetUp();
        // SetUp leaves the collected messages alone, so the first pass would otherwise show up in
        // the second one's expectations.
        answers.clear();
        continueEnabled = true;
        Game().ScenarioState.ContinueAfterSuccess = goOn;
        Goal("penize", ">=", "1", 1, 3, 0, "Peníze");
        Refresh();
        ASSERT_EQ(Titles(), (Strings{"Splnění cíle", "Splněn scénář"}));
        if (goOn) {
            EXPECT_EQ(Texts()[1], "Scénář \"Záchrana\" byl úspěšně splněn. Pokud chcete, můžete nyní již bez omezení "
                                  "pokračovat v kariéře.");
            EXPECT_FALSE(Game().ScenarioState.Active);
            EXPECT_TRUE(continueEnabled);
        } else {
            EXPECT_EQ(Texts()[1], "Scénář \"Záchrana\" byl úspěšně splněn. Tento scénář neumožňuje po jeho dokončení "
                                  "pokračovat v kariéře.");
            // The scenario stays active when the career may not go on. What stops further
            // evaluation is the disabled Continue, as the next refresh shows.
            EXPECT_TRUE(Game().ScenarioState.Active);
            EXPECT_FALSE(continueEnabled);
            answers.clear();
            Refresh();
            EXPECT_TRUE(answers.messages().empty()) << "nothing is evaluated once Continue is disabled";
        }
    }
    // Both completions of the same scenario leave one line; another is appended.
    EXPECT_EQ(ReadCompletedScenarios(CompletedScenariosPath()), Strings{"zachrana"});
    // A new id goes to the end, and an id already listed changes neither the file's length nor its
    // order.
    RecordCompletedScenario(CompletedScenariosPath(), "jiny");
    RecordCompletedScenario(CompletedScenariosPath(), "zachrana");
    EXPECT_EQ(ReadCompletedScenarios(CompletedScenariosPath()), (Strings{"zachrana", "jiny"}));
}

// In season 1 the two stadium goals have a first season of 5, yet the stadium evaluation meets
// them. Their conditions hold exactly, with equipment 4 and pitch 6.
TEST_F(ScenarioGoals, StadiumGoalsIgnoreTheFirstSeasonAndRecordTheCompletion) {
    Goal("vybaveni", ">=", "4", 5, 6, 1, "Vybavení");
    Goal("travnik", ">=", "6", 5, 6, 1, "Trávník");
    Goal("kapacita", ">=", "1", 1, 6, 0, "Kapacita");
    Refresh();
    EXPECT_EQ(Texts(), Strings{"Cíl \"Kapacita\" byl splněn."}) << "the refresh leaves the stadium kinds alone";
    answers.clear();
    // Meets both members, then their group. As the refresh had already met the capacity goal, this
    // call also completes the scenario and writes its id.
    EvaluateStadiumGoals(Game(), Ctx());
    EXPECT_EQ(Titles(), (Strings{"Splnění cíle", "Splnění cíle", "Splnění skupiny cílů", "Splněn scénář"}));
    EXPECT_EQ(Texts()[0], "Dílčí cíl \"Vybavení\" byl splněn.");
    EXPECT_EQ(ReadCompletedScenarios(CompletedScenariosPath()), Strings{"zachrana"});
}

// With an empty list, "all goals met" would be true of nothing. Neither evaluation may take that
// for success, and the season's end may not take it for failure.
TEST_F(ScenarioGoals, NoGoalsNeverCompleteNorFail) {
    seasonOver = true;
    Refresh();
    EXPECT_FALSE(ScenarioSeasonEndFails(Game(), Ctx()));
    EXPECT_TRUE(answers.messages().empty());
    EXPECT_TRUE(Game().ScenarioState.Active);
    EXPECT_TRUE(ReadCompletedScenarios(CompletedScenariosPath()).empty());
}

// Goals 1 to 3 form group 2, where C is out of reach, and goal 4 stands alone. The same season end
// is played once before the deadline of season 3 and once at it.
TEST_F(ScenarioGoals, SeasonEndFailsAtDeadlinesAndResetsPartlyMetGroups) {
    Goal("penize", ">=", "1", 1, 3, 2, "A");
    Goal("kapacita", ">=", "1", 1, 3, 2, "B");
    Goal("kapacita", ">=", "999999", 1, 3, 2, "C");
    Goal("penize", ">=", "1", 1, 3, 0, "Samotný");
    Refresh();
    ASSERT_TRUE(At(1).Met && At(2).Met && !At(3).Met && At(4).Met);
    seasonOver = true;
    answers.clear();
    // In season 1 no deadline has come, so nothing fails and no message appears. The group loses
    // the flags of A and B because C is missing; the single goal keeps its own.
    EXPECT_FALSE(ScenarioSeasonEndFails(Game(), Ctx()));
    EXPECT_TRUE(answers.messages().empty());
    EXPECT_FALSE(At(1).Met || At(2).Met || At(3).Met) << "a partly met group starts again";
    EXPECT_TRUE(At(4).Met);
    EXPECT_TRUE(continueEnabled);
    // At the last season the open goals fail.
    Goal("kapacita", ">=", "999999", 1, 3, 0, "Velký stadion");
    // No refresh runs after the reset, so A and B are still open here although their conditions
    // hold. The season's end goes by the stored flags and reports all three members, then goal 5,
    // then the scenario.
    Game().Career.Season = 3;
    EXPECT_TRUE(ScenarioSeasonEndFails(Game(), Ctx()));
    EXPECT_EQ(Titles(), (Strings{"Skupina cílů nesplněna", "Skupina cílů nesplněna", "Skupina cílů nesplněna",
                                 "Cíl nesplněn", "Scénář nesplněn"}));
    EXPECT_EQ(Texts()[0], "Dílčí cíl \"A\" nebyl do konce 3. sezóny splněn.");
    EXPECT_EQ(Texts()[3], "Cíl \"Velký stadion\" nebyl do konce 3. sezóny splněn.");
    EXPECT_EQ(Texts()[4], "Scénář \"Záchrana\" nebyl úspěšně dokončen. Rovněž tak není možné pokračovat dál v kariéře.");
    EXPECT_FALSE(continueEnabled);
    EXPECT_TRUE(Game().ScenarioState.Active);
}

// The user is second throughout, so the place would satisfy the goal from the first round. Only
// the moment may decide it.
TEST_F(ScenarioGoals, LeaguePlaceDecidedOnlyOnTheLastLeagueDay) {
    Goal("liga2", "<=", "2", 1, 3, 0, "Místo");
    for (int round = 1; round <= 18; ++round) {
        Game().LeagueRound = round;
        Refresh();
    }
    EXPECT_FALSE(At(1).Met);
    // Round 19 means that all 18 rounds are played, but that alone is not enough: with another day
    // code the goal stays open until the code is "l" again.
    Game().LeagueRound = 19;
    Game().DayCode = "p";
    Refresh();
    EXPECT_FALSE(At(1).Met);
    Game().DayCode = "l";
    Refresh();
    EXPECT_TRUE(At(1).Met);
}
