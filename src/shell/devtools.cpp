/*
 * Plays the calendar forward by running the ordinary Continue in loops, and holds a few direct
 * edits of the game state for developers. SimulateSeasons and SimulateDays both advance through
 * ContinueOnce, which decides from the calendar before and after a step whether it counted, and
 * they note an early end in one SimulationResult. SimulationMode, the watch flag and
 * TeamScreenMode are shared with the rest of the game, so small guard objects reset them on return
 * and on an exception alike.
 */
#include "shell/devtools.h"

#include <QFile>
#include <QString>
#include <QTextStream>
#include <cmath>
#include <map>

#include "dayengine/fixture.h"
#include "dayengine/national.h"
#include "platform/core/asker.h"
#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "shell/continue.h"
#include "shell/mainmenu.h"
#include "world/gamestate.h"
#include "world/records.h"

namespace tlv {

namespace {

// Calling an empty std::function throws, so hooks the caller left unset are passed over here.
void Call(const std::function<void()>& f) {
    if (f) f();
}

// What a Continue moves: a day, a finals day or a season.
struct CalendarMark {
    // Marks are equal only when all four fields are, so a stage going from 2 to 3 on an unchanged
    // day still counts as movement.
    int season = 0, day = 0, stage = 0;
    std::string tomorrow;
    bool operator==(const CalendarMark&) const = default;
};

CalendarMark Mark() {
    const GameState& g = Game();
    return {int(g.Career.Season), int(g.SeasonDay), int(g.TournamentStage), g.TomorrowCode.str()};
}

// While a simulation runs nobody watches the user's matches; however it ends
// the watch flag is what it was and SimulationMode is off again.
class SimulationScope {
public:
    // The old flag is saved before the body clears it. SimulationMode is left to the callers,
    // because SimulateSeasons has to raise it again after each transition.
    SimulationScope() : watch_(WatchUserMatch()) { WatchUserMatch() = false; }
    ~SimulationScope() {
        Game().SimulationMode = false;
        WatchUserMatch() = watch_;
    }
    SimulationScope(const SimulationScope&) = delete;
    SimulationScope& operator=(const SimulationScope&) = delete;

private:
    bool watch_;
};

// Leaves the counters alone, so a stopped simulation still reports the days and transitions it got
// through.
void Stop(SimulationResult& r, SimulationStop stop, const std::string& why) {
    r.stop = stop;
    r.why = why;
}

std::string CalendarText() {
    const GameState& g = Game();
    return "season " + std::to_string(int(g.Career.Season)) + ", day " + std::to_string(int(g.SeasonDay)) +
           ", tomorrow \"" + g.TomorrowCode.str() + "\"";
}

// One Continue; false (with the stop noted) when the simulation must end.
bool ContinueOnce(SimulationResult& r, const SimulationObserver& o) {
    // Tested before the hook, so beforeDay is not called for a Continue that will not run.
    if (!MainMenu().ContinueEnabled) {
        Stop(r, SimulationStop::ContinueDisabled, "Continue is disabled (" + CalendarText() + ")");
        return false;
    }
    const CalendarMark before = Mark();
    Call(o.beforeDay);
    // Only SilentAbort is absorbed. Other exceptions end the simulation and reach the caller, with
    // the flags reset on the way.
    try {
        ContinueCommand();
    } catch (const SilentAbort&) {
        // The command said why itself; a failed scenario also disabled Continue.
        if (!MainMenu().ContinueEnabled) {
            Stop(r, SimulationStop::ContinueDisabled, "the scenario stopped Continue (" + CalendarText() + ")");
            return false;
        }
    }
    // An abort that left Continue enabled gets here too: it counts as a day if the calendar had
    // already moved and ends the simulation if not.
    if (Mark() == before) {
        Stop(r, SimulationStop::CalendarStands, "Continue moved nothing (" + CalendarText() + ")");
        return false;
    }
    ++r.days;
    Call(o.afterDay);
    return true;
}

// The days of one season up to the season-end test, within the season's bound.
bool PlaySeason(SimulationResult& r, const SimulationObserver& o) {
    // The test comes before each day, so a season already at its end plays no days and succeeds.
    for (int day = 0; !SimulationSeasonEnd(); ++day) {
        // The counter starts at 0 for each season while r.days runs on. With a bound of 200, days
        // 0 to 199 are played and a season ending exactly then still passes.
        if (day >= kSimulationDaysPerSeason) {
            Stop(r, SimulationStop::DayLimit,
                 "the season did not end within " + std::to_string(kSimulationDaysPerSeason) + " days (" + CalendarText() + ")");
            return false;
        }
        if (!ContinueOnce(r, o)) return false;
    }
    return true;
}

}  // namespace

bool DeveloperPanelAllowed() {
    return Game().DeveloperMode && QFile::exists(QString::fromStdString(ResolvePath("test.txt")));
}

bool ShowDeveloperPanel() {
    auto& v = MainMenu();
    // The flag is only raised here, so a panel that is already visible stays visible even when the
    // conditions no longer hold.
    if (DeveloperPanelAllowed()) v.DeveloperPanelVisible = true;
    return v.DeveloperPanelVisible;
}

// Asks DecideContinue for the next step without running it. CareerEnd counts as well, so the last
// season of a career also stops on its eve.
bool SimulationSeasonEnd() {
    const GameState& g = Game();
    ContinueInput in;
    in.tomorrowCode = g.TomorrowCode.str();
    in.tournamentCode = g.TournamentCode.str();
    in.tournamentStage = int(g.TournamentStage);
    in.season = int(g.Career.Season);
    in.tournamentDayInstalled = bool(MainMenuServices().playTournamentDay);
    const ContinueStep step = DecideContinue(in, nullptr);
    return step == ContinueStep::SeasonTransition || step == ContinueStep::CareerEnd;
}

// With 3 seasons and no seasonCount, transitions follow seasons 1 and 2 and the third is left on
// its eve; transitionAfterLast adds the third transition.
SimulationResult SimulateSeasons(int seasons, const SimulationObserver& observer, const std::function<int()>& seasonCount,
                                 bool transitionAfterLast) {
    SimulationResult r;
    SimulationScope scope;
    for (int i = 1; i <= seasons; ++i) {
        // Raised on every pass, since SimulatedSeasonTransition lowers it when it is done.
        Game().SimulationMode = true;
        if (!PlaySeason(r, observer)) return r;
        const int wanted = seasonCount ? seasonCount() : seasons;
        // A count lowered on the way, say from 3 to 1, skips the transition but not the passes:
        // the later ones find the season at its end and play nothing. A raised count does not add
        // passes.
        if (wanted <= i && !(transitionAfterLast && i == seasons)) continue;
        // Reached only when a transition is wanted, so playing the last season without one still
        // finishes normally.
        if (int(Game().Career.Season) >= kMaxSeasons) {
            Stop(r, SimulationStop::CareerEnd, "the career ends with season " + std::to_string(kMaxSeasons));
            return r;
        }
        Call(observer.beforeTransition);
        SimulatedSeasonTransition();
        ++r.transitions;
        Call(observer.afterTransition);
    }
    return r;
}

SimulationResult SimulateDays(int days, const SimulationObserver& observer) {
    SimulationResult r;
    SimulationScope scope;
    Game().SimulationMode = true;
    for (int n = 0; n < days; ++n) {
        // Tested before each Continue but not after the last, so a run whose final day reaches the
        // season's eve ends as Finished.
        if (SimulationSeasonEnd()) {
            Stop(r, SimulationStop::SeasonEnd, "the season is at its end");
            return r;
        }
        if (!ContinueOnce(r, observer)) return r;
    }
    return r;
}

void SimulatedSeasonTransition() {
    // Lowers the mode even when the transition throws. It sets false and does not restore the
    // earlier value, so a caller still simulating must raise it again.
    struct Off {
        ~Off() { Game().SimulationMode = false; }
    } off;
    Game().SimulationMode = true;
    if (MainMenuServices().runSeasonTransition) MainMenuServices().runSeasonTransition();
}

bool MakeUserNationalCoach() {
    GameState& g = Game();
    if (!g.CurrentLeague.UpperLeague.empty()) return false;
    const std::string code = g.CurrentLeague.CountryCode.str();
    // The squad is built in a local first, so a refusal leaves the game state as it was.
    Ttym squad;
    NominateNationalSquad(code, squad);
    bool anyone = false;
    // Slots count from 1 to 25, and one named player in any of them is enough.
    for (int k = 1; k <= 25 && !anyone; ++k) anyone = !squad.Players[k].Name.empty();
    // A country without players to nominate leaves the user where he is.
    if (!anyone) return false;
    g.UserTeamSlot = 25;
    g.LeagueTeams[25].Key = code;
    g.NationalTeam = squad;
    // Set after the squad is assigned, because that assignment overwrites the whole team.
    g.NationalTeam.PlayStyle = "n";
    g.NationalTeam.Attacking = 50;
    return true;
}

bool SwitchManagedTeam(int item) {
    GameState& g = Game();
    if (g.TeamScreenMode == "q") return false;
    bool changed = false;
    if (item == 0) {
        changed = MakeUserNationalCoach();
    } else if (item >= 1 && item <= int(g.CurrentLeague.TeamCount)) {
        g.UserTeamSlot = item;
        changed = true;
    }
    // Runs for a refused or out of range item as well; only the "q" case returns before it.
    RefreshMainMenu();
    return changed;
}

void DeveloperSave() {
    GameState& g = Game();
    // Clears the mode to empty, not to its earlier value, and does so even if the save throws.
    struct Reset {
        ~Reset() { Game().TeamScreenMode = ""; }
    } reset;
    g.TeamScreenMode = "uloz";
    SaveCommand();
}

void StepSeasonDay(int delta) {
    GameState& g = Game();
    g.SeasonDay = int(g.SeasonDay) + delta;
    RefreshMainMenu();
}

int FreeMemoryPercent(const std::string& meminfo) {
    std::map<std::string, double> kb;
    QString text = QString::fromStdString(meminfo);
    QTextStream in(&text);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const int colon = line.indexOf(':');
        if (colon <= 0) continue;
        bool ok = false;
        // For "MemTotal:   8000 kB" the part after the colon is trimmed to "8000 kB" and its first
        // word read. Without the trim the first section would be empty.
        const double value = line.mid(colon + 1).trimmed().section(' ', 0, 0).toDouble(&ok);
        if (ok) kb[line.left(colon).toStdString()] = value;
    }
    for (const char* key : {"MemAvailable", "SwapFree", "MemTotal", "SwapTotal"})
        if (!kb.count(key)) return -1;
    const double total = kb["MemTotal"] + kb["SwapTotal"];
    if (total <= 0) return -1;
    // With 4000 available, 1000 swap free, 8000 memory and 2000 swap in total this is 5000 /
    // 10000, so 50.
    return int(std::lround((kb["MemAvailable"] + kb["SwapFree"]) / total * 100.0));
}

int FreeMemoryPercent() {
    QFile f("/proc/meminfo");
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return FreeMemoryPercent(f.readAll().toStdString());
}

void SeasonLabelClick() {
    auto& v = MainMenu();
    ++v.SeasonLabelClicks;
    if (v.SeasonLabelClicks >= 5) ShowGameMessage("Talvora", Game().UpdateCode, {"OK"});
}

}  // namespace tlv
