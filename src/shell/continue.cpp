/*
 * Turns one click of Continue into a single step of the calendar. DecideContinue picks the step
 * from the input alone, apart from the scenario callback, and RunContinue then calls the matching
 * services in a fixed order. Services left unset are skipped.
 */
#include "shell/continue.h"

#include "platform/core/asker.h"
#include "platform/core/errors.h"

namespace tlv {

namespace {
void Call(const std::function<void()>& f) {
    if (f) f();
}
// "ms" is pending through stage 7 and "me" through stage 6; any other code never holds up the
// season end.
bool TournamentPending(const ContinueInput& in) {
    if (!in.tournamentDayInstalled) return false;
    return (in.tournamentCode == "ms" && in.tournamentStage < 8) || (in.tournamentCode == "me" && in.tournamentStage < 7);
}
}  // namespace

std::string CareerEndText(int season) {
    return std::to_string(season) +
           ". sezóna v pozici manažera týmu skončila. Vaše náročná dlouholetá práce je tím u konce. Je čas si od fotbalu "
           "trochu oddechnout, než zaujmete místo na nějakém vyšším postu v klubu.";
}

ContinueStep DecideContinue(const ContinueInput& in, const std::function<bool()>& scenarioFails) {
    // The callback stands last so that short-circuiting runs the check only when a scenario is
    // active at the season's end.
    if (in.scenarioActive && in.nextRoundCaption == "Konec sezóny" && scenarioFails && scenarioFails())
        return ContinueStep::ScenarioFailed;
    const bool seasonEnd = in.tomorrowCode == "k";
    // A pending tournament goes first, so its days are played before either the career's end or
    // the transition.
    if (seasonEnd && TournamentPending(in)) return ContinueStep::TournamentDay;
    if (seasonEnd && in.season == 40) return ContinueStep::CareerEnd;
    if (seasonEnd) return ContinueStep::SeasonTransition;
    return ContinueStep::OrdinaryDay;
}

void RunContinue(const ContinueInput& in, const ContinueServices& s) {
    ContinueStep step = DecideContinue(in, s.scenarioSeasonEndFails);
    // Thrown before the news is cleared, so a failed scenario leaves the screen's state alone.
    if (step == ContinueStep::ScenarioFailed) throw SilentAbort{};
    Call(s.clearNews);
    switch (step) {
        case ContinueStep::TournamentDay:
            if (s.setDayCode) s.setDayCode("m");
            Call(s.stopTicker);
            Call(s.playTournamentDay);
            Call(s.refreshMainMenu);
            return;
        case ContinueStep::CareerEnd: {
            Call(s.stopTicker);
            std::string answer = ShowGameMessage("Konec kariéry", CareerEndText(in.season), {"Ukončit hru", "Kariéra"});
            // Both answers lead to confirmQuit; "Kariéra" only shows the career first.
            if (answer == "Kariéra") Call(s.showCareer);
            Call(s.confirmQuit);
            throw SilentAbort{};
        }
        case ContinueStep::SeasonTransition:
            Call(s.stopTicker);
            Call(s.runSeasonTransition);
            break;
        case ContinueStep::OrdinaryDay:
            Call(s.stopTicker);
            Call(s.advanceDay);
            // Saved after advanceDay, so the autosave holds the day just reached.
            if (s.autosaveEachRound) Call(s.saveRoundAutosave);
            break;
        case ContinueStep::ScenarioFailed: break;
    }
    Call(s.updateNationalMenuPictures);
}

}  // namespace tlv
