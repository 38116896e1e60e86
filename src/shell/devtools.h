#pragma once
// The main screen's developer panel without a display: when it may be shown,
// its simulations of whole seasons and of calendar days (both drive the
// ordinary Continue with SimulationMode raised), the silent season
// transition, the switch of the managed team, the direct save, the day
// stepping, the free-memory gauge and the season label's fingerprint.
// `talvora-dev simulate` plays its seasons and days through the same
// routine.
#include <functional>
#include <string>

namespace tlv {

// Thlmenuf.infotDblClick: the panel is shown only in developer mode with
// "test.txt" in the program folder; true when it became (or was) visible.
bool DeveloperPanelAllowed();
bool ShowDeveloperPanel();

// The season-end test: tomorrow is the last day ("k") and no World Cup or
// European Championship finals day is left. A Continue now would run the
// season transition or end the career.
bool SimulationSeasonEnd();

// What a simulation reports to its caller between the steps (all optional).
struct SimulationObserver {
    std::function<void()> beforeDay;         // before each Continue
    std::function<void()> afterDay;          // after each Continue that moved the calendar
    std::function<void()> beforeTransition;  // on the season's eve, before its transition
    std::function<void()> afterTransition;
};

enum class SimulationStop {
    Finished,          // every asked season or day was played
    SeasonEnd,         // the season-end test holds
    ContinueDisabled,  // a completed or failed scenario stopped the game
    CalendarStands,    // a Continue moved nothing
    DayLimit,          // a season went on past its bound of days
    CareerEnd,         // the last season of a career has no transition
};

struct SimulationResult {
    int days = 0;         // Continues that moved the calendar
    int transitions = 0;  // season transitions run
    SimulationStop stop = SimulationStop::Finished;
    std::string why;      // the stop in words, empty when finished
};

// A season never has this many days; a simulation that reaches them stops.
constexpr int kSimulationDaysPerSeason = 200;

// SimSezonu: `seasons` seasons each played to its eve of the end, the
// transition run between two of them (`seasonCount` is read again after
// every season, as the spin edit is); with `transitionAfterLast` the last
// season's transition runs too. The watch flag is off meanwhile.
SimulationResult SimulateSeasons(int seasons, const SimulationObserver& observer = {},
                                 const std::function<int()>& seasonCount = {}, bool transitionAfterLast = false);
// SimKolo: at most `days` Continues, stopping at the season-end test.
SimulationResult SimulateDays(int days, const SimulationObserver& observer = {});

// spb: one season transition with SimulationMode raised.
void SimulatedSeasonTransition();

// tymySwitch: item 0 makes the user the national coach of a top division's
// country (nothing changes in a lower division or when the country has no
// squad to nominate), item i the coach of LeagueTeams slot i. Nothing
// happens while the list is being filled (TeamScreenMode "q"); otherwise the
// main menu is refreshed. False when the choice changed nothing.
bool SwitchManagedTeam(int item);
// Item 0's change alone: the user coaches the national team of the top
// division's country (slot 25, the squad nominated into NationalTeam, play
// style "n", attacking 50). False, changing nothing, in a lower division or
// when nobody can be nominated.
bool MakeUserNationalCoach();

// ulozitb: the save command with its dialog under TeamScreenMode "uloz".
void DeveloperSave();

// SpinButton1: SeasonDay one down or up, then the refresh.
void StepSeasonDay(int delta);

// Gauge1: the free share of memory and swap in percent, from the text of
// the kernel's meminfo (MemAvailable + SwapFree over MemTotal + SwapTotal);
// -1 when the text lacks them.
int FreeMemoryPercent(const std::string& meminfo);
int FreeMemoryPercent();

// Lsezona: counts the click; from the fifth on shows the update code.
void SeasonLabelClick();

}  // namespace tlv
