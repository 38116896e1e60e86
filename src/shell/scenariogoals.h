#pragma once
// The goals of a running scenario: when each kind counts as met, when a met
// player goal is invalidated again, groups of partial goals, the season
// deadlines and the completion (recorded in the user folder's
// "scenare.tlv"). Display-free: every announcement goes through the message
// box. The main menu installs these as its scenario hooks.
#include <optional>
#include <string>

namespace tlv {

struct GameState;
struct TScenarioGoal;

// What the main screen shows that the rules read: whether Continue is
// enabled (a completion or failure that stops the game disables it) and
// whether the season is over (the next round reads "Konec sezóny").
struct ScenarioGoalContext {
    bool& continueEnabled;
    bool seasonOver = false;
};

// Whether the goal's condition holds now. `stadium` selects the stadium
// screen's kinds ("penize", "vybaveni", "travnik"); otherwise the kinds the
// main-menu refresh evaluates. An unknown kind, or a value that is not a
// decimal number where one is compared, is never met.
bool ScenarioGoalHolds(const GameState& g, const TScenarioGoal& goal, bool seasonOver, bool stadium);

// A goal's value as a decimal 32-bit integer, none when it is not one; and
// whether the keyword's value is compared as a number (the checker refuses
// such a goal without one).
std::optional<int> ScenarioGoalNumber(const std::string& value);
bool ScenarioGoalComparesNumber(const std::string& keyword);

// The refresh: invalidation of met player goals, goals met now, then the
// completion test.
void EvaluateScenarioGoals(GameState& g, ScenarioGoalContext ctx);
// When the stadium screen closes: its three kinds, without the first-season
// test, then the completion test.
void EvaluateStadiumGoals(GameState& g, ScenarioGoalContext ctx);
// When Continue is given while the season is over: true when a goal missed
// its deadline (the scenario failed, Continue disabled); otherwise partly
// met groups start again and Continue goes on.
bool ScenarioSeasonEndFails(GameState& g, ScenarioGoalContext ctx);

// Adds the identifier to a completed-scenarios list (created when missing);
// one already listed leaves the file as it is.
void RecordCompletedScenario(const std::string& realPath, const std::string& id);
// The user folder's list.
std::string CompletedScenariosPath();

// Installs the three rules as the main menu's scenario hooks (over Game()
// and MainMenu()).
void InstallScenarioGoals();

}  // namespace tlv
