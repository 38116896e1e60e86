#pragma once
// Continue: one step of the calendar from the main menu. It decides which of
// the engines runs (a tournament day, the season transition, the career's
// end or an ordinary day) and what follows; the engines do the rest.
#include <functional>
#include <string>

namespace tlv {

enum class ContinueStep {
    ScenarioFailed,  // a season-end deadline failed: nothing moves
    TournamentDay,   // a World Cup or European Championship finals day
    CareerEnd,       // the end of season 40
    SeasonTransition,
    OrdinaryDay,
};

struct ContinueInput {
    bool scenarioActive = false;
    std::string nextRoundCaption;  // the main menu's "Příští kolo" text
    std::string tomorrowCode;
    std::string tournamentCode;
    int tournamentStage = 0;
    int season = 1;
    // A tournament day can be played; without a handler the tournament counts
    // as played, so a tournament season never stalls at its end.
    bool tournamentDayInstalled = true;
};

// The decision table, before any engine runs; `scenarioFails` is asked only
// when the season-end check is due.
ContinueStep DecideContinue(const ContinueInput& in, const std::function<bool()>& scenarioFails);

// What Continue calls. The main menu wires the real engines; tests record.
struct ContinueServices {
    std::function<bool()> scenarioSeasonEndFails;  // runs the check, true when the scenario failed
    std::function<void()> clearNews;               // empties the news lines and hides "no news"
    std::function<void()> stopTicker;
    std::function<void()> playTournamentDay;
    std::function<void()> runSeasonTransition;
    std::function<void()> advanceDay;
    std::function<void()> refreshMainMenu;
    std::function<void()> saveRoundAutosave;  // writes "savegames\autosave_kolo.svc"
    std::function<void()> showCareer;
    std::function<void()> confirmQuit;
    std::function<void()> updateNationalMenuPictures;
    std::function<void(const std::string&)> setDayCode;
    bool autosaveEachRound = false;
};

// One click of Continue. A step that stops early (failed scenario, career
// end) ends with SilentAbort after its messages, as the game's commands do.
void RunContinue(const ContinueInput& in, const ContinueServices& s);

// The career-end text for season `season`.
std::string CareerEndText(int season);

}  // namespace tlv
