/*
 * Decides from the game state whether each goal of the running scenario is met, and announces
 * every change in a message box. A refresh, the closing of the stadium screen and the end of a
 * season each enter through their own function, and the first two finish with the same completion
 * test. The Met flags and Active in g.ScenarioState are the shared memory between these calls. The
 * context is passed by value, but its continueEnabled is a reference, so clearing it reaches the
 * main menu and also stops later evaluations. Goals, players and groups are all counted from 1.
 */
#include "shell/scenariogoals.h"

#include <charconv>
#include <optional>

#include "platform/core/asker.h"
#include "platform/core/folders.h"
#include "shell/mainmenu.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/scenario.h"
#include "world/savegame.h"

namespace tlv {

namespace {

// A value that is not a number never meets its goal, so the goal fails at
// its deadline instead of stopping every refresh.
std::optional<int> GoalNumber(const std::string& value) { return ScenarioGoalNumber(value); }

bool AtLeast(long long have, const std::string& value) {
    const auto n = GoalNumber(value);
    // The empty optional is tested first, so text such as "abc" makes the goal unmet whatever the
    // amount is.
    return n && have >= *n;
}

bool WinValue(const std::string& v) { return v == "v" || v == "Vítěz"; }

const TCareerSeason* SeasonRecord(const GameState& g) {
    // The season is checked against the array's own bounds. Outside them the result is null, which
    // the cup goals must test before they read the record.
    const int s = int(g.Career.Season);
    if (s < g.Career.Seasons.low || s > g.Career.Seasons.high) return nullptr;
    return &g.Career.Seasons[s];
}

int Goals(const TMatchRecord& m, int side) { return int(m.Teams[side].Goals); }

bool PlayerHeld(const Ttym& club, const std::string& name) {
    // Slot 0 means that the player is not in the club. A player found there counts as held when
    // either his value or his contract years are positive.
    const int slot = FindPlayerSlot(club, name);
    if (slot == 0) return false;
    const Thrac& p = club.Players[slot];
    return p.Value > 0 || p.ContractYears > 0;
}

// Both numbers must be negative, so this is not the exact opposite of PlayerHeld: a player with 0
// and 0 does not meet a "mit" goal, yet does not undo one already met.
bool PlayerLentOut(const Thrac& p) { return p.Value < 0 && p.ContractYears < 0; }

bool LeaguePlaceHolds(const GameState& g, const Ttym& club, const std::string& keyword, const std::string& op,
                      const std::string& value) {
    const std::string& key = g.CurrentLeague.Key.str();
    // The digit of the keyword must equal the fourth character of the league key, so "liga2" needs
    // a '2' there. The length test keeps key[3] inside the string.
    if (key.size() < 4 || key[3] != keyword[4]) return false;
    // The place counts only on a league day once the round number has passed the last round;
    // before that the table can still change.
    if (g.DayCode != "l" || int(g.LeagueRound) <= g.CurrentLeague.rounds()) return false;
    const auto n = GoalNumber(value);
    if (!n) return false;
    const int place = int(club.Position);
    // A better place is a smaller number, so the comparison is turned round: with ">=" and value
    // "3", place 2 holds because 2 <= 3, and place 4 does not.
    if (op == ">=") return place <= *n;
    if (op == "<=") return place >= *n;
    if (op == "=") return place == *n;
    return false;
}

int NominatedPlayers(const Ttym& club) {
    int count = 0;
    // Looks at slots 1 to 30 at most, and at fewer when the player array ends earlier.
    for (int k = 1; k <= 30 && k <= club.Players.high; ++k)
        if (int(club.Players[k].NationalSquadPlace) > 0) ++count;
    return count;
}

int OthersInGroup(const TScenarioState& s, int i) {
    const int group = int(s.Goals[i].Group);
    // A group number of 0 or less means that the goal stands alone. Without this test all the
    // ungrouped goals would count as one group.
    if (group <= 0) return 0;
    int n = 0;
    for (int k = 1; k <= int(s.GoalCount); ++k)
        if (k != i && int(s.Goals[k].Group) == group) ++n;
    return n;
}

bool GroupMetBesides(const TScenarioState& s, int i) {
    const int group = int(s.Goals[i].Group);
    // Goal i itself is skipped, so the answer does not depend on its own flag. Ask only for a goal
    // that has a group, as AnnounceMet does by calling OthersInGroup first.
    for (int k = 1; k <= int(s.GoalCount); ++k)
        if (k != i && int(s.Goals[k].Group) == group && !s.Goals[k].Met) return false;
    return true;
}

void Say(const std::string& title, const std::string& text) { ShowGameMessage(title, text, {"OK"}); }

void AnnounceMet(const TScenarioState& s, int i) {
    const std::string& d = s.Goals[i].Description.str();
    if (OthersInGroup(s, i) == 0) {
        Say("Splnění cíle", "Cíl \"" + d + "\" byl splněn.");
        return;
    }
    Say("Splnění cíle", "Dílčí cíl \"" + d + "\" byl splněn.");
    if (GroupMetBesides(s, i)) Say("Splnění skupiny cílů", "Současně tím byla splněna skupina dílčích cílů.");
}

// Completes the scenario when every goal is met; records the completion
// wherever it is found (the stadium screen too).
void CompleteWhenAllMet(GameState& g, ScenarioGoalContext ctx) {
    TScenarioState& s = g.ScenarioState;
    // With no goals the loop below would find nothing unmet and complete the scenario at once,
    // hence the test of the count.
    if (int(s.GoalCount) <= 0 || !ctx.continueEnabled) return;
    for (int k = 1; k <= int(s.GoalCount); ++k)
        if (!s.Goals[k].Met) return;
    const std::string name = s.Name.str();
    // Each branch also prevents a second completion: here Active becomes false, in the other
    // branch continueEnabled does, and both evaluations return early on either.
    if (s.ContinueAfterSuccess) {
        s.Active = false;
        Say("Splněn scénář", "Scénář \"" + name +
                                 "\" byl úspěšně splněn. Pokud chcete, můžete nyní již bez omezení pokračovat v kariéře.");
    } else {
        ctx.continueEnabled = false;
        Say("Splněn scénář",
            "Scénář \"" + name + "\" byl úspěšně splněn. Tento scénář neumožňuje po jeho dokončení pokračovat v kariéře.");
    }
    RecordCompletedScenario(CompletedScenariosPath(), s.Id.str());
}

bool StadiumKind(const std::string& k) { return k == "penize" || k == "vybaveni" || k == "travnik"; }

}  // namespace

std::optional<int> ScenarioGoalNumber(const std::string& value) {
    std::string_view s = value;
    // from_chars takes a minus sign but no plus sign, so one leading '+' is removed first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int n = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    // The whole text must be used up: "+12" gives 12, while "12a", " 12", an empty text and a
    // number beyond 32 bits give none.
    if (s.empty() || ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return n;
}

bool ScenarioGoalComparesNumber(const std::string& k) {
    // Keep this list in step with ScenarioGoalHolds: these are the keywords whose value goes
    // through GoalNumber there. The others compare text or do not read the value.
    return k == "penize" || k == "kapacita" || k == "vybaveni" || k == "travnik" || k == "liga1" || k == "liga2" ||
           k == "liga3" || k == "uspech" || k == "repre";
}

bool ScenarioGoalHolds(const GameState& g, const TScenarioGoal& goal, bool seasonOver, bool stadium) {
    const Ttym& club = g.LeagueTeams[g.UserTeamSlot];
    const std::string& k = goal.Keyword.str();
    const std::string& op = goal.Operator.str();
    const std::string& v = goal.Value.str();
    // The stadium branch answers for itself and never falls through. "vybaveni" and "travnik" are
    // known only here, so an ordinary refresh cannot meet them.
    if (stadium) {
        if (op != ">=") return false;
        if (k == "penize") return AtLeast(club.Money, v);
        if (k == "vybaveni") return AtLeast(int(club.EquipmentLevel), v);
        if (k == "travnik") return AtLeast(int(club.PitchLevel), v);
        return false;
    }
    if (k == "penize") return op == ">=" && AtLeast(club.Money, v);
    if (k == "kapacita") return op == ">=" && AtLeast(club.Capacity, v);
    if (k == "hrac") {
        if (op == "mit") return PlayerHeld(club, v);
        // "nemit" needs the player gone from the squad altogether. One who is still listed but
        // lent out meets neither "mit" nor "nemit".
        if (op == "nemit") return FindPlayerSlot(club, v) == 0;
        return false;
    }
    if (k == "liga1" || k == "liga2" || k == "liga3") return LeaguePlaceHolds(g, club, k, op, v);
    const TCareerSeason* season = SeasonRecord(g);
    // The three cup goals need the day code of their own cup and a stage recorded for the season
    // that equals the value letter for letter; a later stage does not count.
    if (k == "np") return g.DayCode == "n" && season && season->NationalCupReached.str() == v;
    if (k == "pu") return g.DayCode == "u" && season && season->EuropaLeagueReached.str() == v;
    if (k == "lm") return g.DayCode == "c" && season && season->ChampionsLeagueReached.str() == v;
    if (k == "sp" || k == "sc") {
        // The goal is the win: scenario files write "v" or "Vítěz", but the
        // value is not looked at.
        if (g.DayCode != "s") return false;
        const TMatchRecord& m = g.SuperCupMatch;
        const int home = Goals(m, 1), away = Goals(m, 2);
        // The club may be on either side, and level goals are not a win.
        return (m.Teams[1].TeamName == club.Name && home > away) || (m.Teams[2].TeamName == club.Name && away > home);
    }
    if (k == "ptlv") {
        const TMatchRecord& m = g.OwnCupMatch;
        // The club must be the second team of this match. At 1:1 the value "r" holds and "v" does
        // not; at 1:2 both hold.
        if (g.DayCode != "o" || !(m.Teams[2].TeamName == club.Name)) return false;
        const int home = Goals(m, 1), away = Goals(m, 2);
        if (v == "r") return away >= home;
        if (WinValue(v)) return away > home;
        return false;
    }
    if (k == "uspech") {
        const auto n = GoalNumber(v);
        return op == ">=" && seasonOver && n && *n <= int(g.Career.PointsPercent);
    }
    if (k == "prestup") {
        // A move is recognised only on the first day of a season, by the key of the league or club
        // the user has then.
        if (int(g.SeasonDay) != 1) return false;
        if (op == "liga") return g.CurrentLeague.Key.str() == v;
        if (op == "klub") return club.Key.str() == v;
        return false;
    }
    if (k == "repre") return op == ">=" && g.NominationDue && AtLeast(NominatedPlayers(club), v);
    return false;
}

void EvaluateScenarioGoals(GameState& g, ScenarioGoalContext ctx) {
    TScenarioState& s = g.ScenarioState;
    if (!s.Active || !ctx.continueEnabled) return;
    const Ttym& club = g.LeagueTeams[g.UserTeamSlot];
    const int season = int(g.Career.Season);
    for (int i = 1; i <= int(s.GoalCount); ++i) {
        TScenarioGoal& goal = s.Goals[i];
        if (int(goal.FromSeason) > season) continue;
        // A met player goal can be lost again only up to its last season: with ToSeason 2 it is
        // still checked in season 2, but in season 3 it stays met.
        if (goal.Met && goal.Keyword == "hrac" && int(goal.ToSeason) >= season) {
            const int slot = FindPlayerSlot(club, goal.Value.str());
            bool lost = false;
            if (goal.Operator == "mit") lost = slot == 0 || PlayerLentOut(club.Players[slot]);
            else if (goal.Operator == "nemit") lost = slot != 0;
            if (lost) {
                goal.Met = false;
                Say("Zneplatnění cíle", "Cíl \"" + goal.Description.str() +
                                            "\" byl zneplatněn. Pro splnění scénáře musí být tento cíl splněn!");
            }
        }
        // A goal invalidated just above goes on to the test below, but the states that undo it
        // also fail that test, so it cannot flip back in the same pass.
        if (goal.Met) continue;
        if (ScenarioGoalHolds(g, goal, ctx.seasonOver, false)) {
            goal.Met = true;
            AnnounceMet(s, i);
        }
    }
    CompleteWhenAllMet(g, ctx);
}

void EvaluateStadiumGoals(GameState& g, ScenarioGoalContext ctx) {
    TScenarioState& s = g.ScenarioState;
    if (!s.Active || !ctx.continueEnabled) return;
    for (int i = 1; i <= int(s.GoalCount); ++i) {
        TScenarioGoal& goal = s.Goals[i];
        // Goals already met are left alone, so spending the money later does not undo a "penize"
        // goal.
        if (goal.Met || !StadiumKind(goal.Keyword.str())) continue;
        if (ScenarioGoalHolds(g, goal, ctx.seasonOver, true)) {
            goal.Met = true;
            AnnounceMet(s, i);
        }
    }
    CompleteWhenAllMet(g, ctx);
}

bool ScenarioSeasonEndFails(GameState& g, ScenarioGoalContext ctx) {
    TScenarioState& s = g.ScenarioState;
    if (!s.Active || !ctx.seasonOver) return false;
    const int season = int(g.Career.Season);
    bool failed = false;
    for (int i = 1; i <= int(s.GoalCount); ++i) {
        const TScenarioGoal& goal = s.Goals[i];
        // The deadline season is included: in season 3 an unmet goal with ToSeason 3 fails, while
        // one with ToSeason 4 still has time. Every missed goal is announced before the closing
        // message.
        if (goal.Met || int(goal.ToSeason) > season) continue;
        failed = true;
        const std::string tail = "\" nebyl do konce " + std::to_string(int(goal.ToSeason)) + ". sezóny splněn.";
        if (OthersInGroup(s, i) == 0) Say("Cíl nesplněn", "Cíl \"" + goal.Description.str() + tail);
        else Say("Skupina cílů nesplněna", "Dílčí cíl \"" + goal.Description.str() + tail);
    }
    if (failed) {
        ctx.continueEnabled = false;
        Say("Scénář nesplněn", "Scénář \"" + s.Name.str() +
                                   "\" nebyl úspěšně dokončen. Rovněž tak není možné pokračovat dál v kariéře.");
        return true;
    }
    // A group must be completed within one season: a partly met one starts again.
    for (int i = 1; i <= int(s.GoalCount); ++i) {
        const int group = int(s.Goals[i].Group);
        // One unmet member is enough to clear its whole group, including members already passed by
        // the loop. Complete groups and goals without a group keep their flags.
        if (s.Goals[i].Met || group <= 0) continue;
        for (int k = 1; k <= int(s.GoalCount); ++k)
            if (int(s.Goals[k].Group) == group) s.Goals[k].Met = false;
    }
    return false;
}

void RecordCompletedScenario(const std::string& realPath, const std::string& id) {
    std::vector<std::string> ids = ReadCompletedScenarios(realPath);
    bool listed = false;
    // The whole list is compared before anything is written, so completing a scenario again adds
    // no duplicate.
    for (const auto& known : ids) listed = listed || known == id;
    if (listed) return;
    ids.push_back(id);
    WriteCompletedScenarios(realPath, ids);
}

std::string CompletedScenariosPath() { return UserFilePath("scenare.tlv"); }

void InstallScenarioGoals() {
    auto& h = MainMenuServices();
    // The context is built anew at each call, so the season test reads the menu's current text,
    // and the reference is bound to the menu's own ContinueEnabled.
    auto context = [] {
        MainMenuView& v = MainMenu();
        return ScenarioGoalContext{v.ContinueEnabled, v.NextRound == "Konec sezóny"};
    };
    h.evaluateScenarioGoals = [context] { EvaluateScenarioGoals(Game(), context()); };
    h.evaluateStadiumGoals = [context] { EvaluateStadiumGoals(Game(), context()); };
    h.scenarioSeasonEndFails = [context] { return ScenarioSeasonEndFails(Game(), context()); };
}

}  // namespace tlv
