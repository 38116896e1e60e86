/*
 * Checks which step DecideContinue picks for a given input, and which effects RunContinue then
 * starts and in what order. The first is tested as a table. For the second, each callback in
 * ContinueServices adds a word to one list, so a whole run is compared with one expected sequence.
 * Runs that end the career or fail the scenario leave by SilentAbort, and the entries logged
 * before the throw are still compared.
 */
#include <gtest/gtest.h>

#include "platform/core/asker.h"
#include "platform/core/errors.h"
#include "shell/continue.h"

using namespace tlv;

namespace {
// The callbacks capture this, so a Recorder must stay in place as long as its services are used.
// calls is not cleared between runs, which is why each run gets a new Recorder.
struct Recorder {
    std::vector<std::string> calls;
    bool scenarioFails = false;
    ContinueServices services(bool autosave = false) {
        ContinueServices s;
        // The name is kept as a bare pointer, so pass only strings that outlive the callbacks,
        // such as these literals.
        auto rec = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
        // Logs before it answers, so a check that passes also leaves an entry. scenarioFails is
        // read when called.
        s.scenarioSeasonEndFails = [this] {
            calls.push_back("scenario");
            return scenarioFails;
        };
        s.clearNews = rec("news");
        s.stopTicker = rec("ticker");
        s.playTournamentDay = rec("tournament");
        s.runSeasonTransition = rec("transition");
        s.advanceDay = rec("day");
        s.refreshMainMenu = rec("refresh");
        s.saveRoundAutosave = rec("autosave");
        s.showCareer = rec("career");
        s.confirmQuit = rec("quit");
        s.updateNationalMenuPictures = rec("pictures");
        s.setDayCode = [this](const std::string& c) { calls.push_back("code " + c); };
        s.autosaveEachRound = autosave;
        return s;
    }
};

ContinueInput Input(const char* tomorrow, const char* tournament = "", int stage = 0, int season = 1) {
    ContinueInput in;
    in.tomorrowCode = tomorrow;
    in.tournamentCode = tournament;
    in.tournamentStage = stage;
    in.season = season;
    in.nextRoundCaption = "Liga - 3. kolo";
    return in;
}

using Calls = std::vector<std::string>;
}  // namespace

TEST(Continue, DecisionTable) {
    struct Case {
        ContinueInput in;
        ContinueStep step;
    };
    // Read the rows in pairs around a limit: with "k", "ms" is a tournament day at stage 7 but a
    // transition at 8, and "me" changes between 6 and 7. Season 40 ends the career only with "k".
    const Case cases[] = {
        {Input("l"), ContinueStep::OrdinaryDay},
        {Input("k"), ContinueStep::SeasonTransition},
        {Input("k", "ms", 7), ContinueStep::TournamentDay},
        {Input("k", "ms", 8), ContinueStep::SeasonTransition},
        {Input("k", "me", 6), ContinueStep::TournamentDay},
        {Input("k", "me", 7), ContinueStep::SeasonTransition},
        {Input("k", "ks", 1), ContinueStep::SeasonTransition},
        {Input("k", "", 0, 40), ContinueStep::CareerEnd},
        {Input("k", "ms", 3, 40), ContinueStep::TournamentDay},  // the tournament comes first
        {Input("l", "ms", 3, 40), ContinueStep::OrdinaryDay},
    };
    for (const auto& c : cases) EXPECT_EQ(DecideContinue(c.in, {}), c.step) << c.in.tomorrowCode << c.in.tournamentCode << c.in.tournamentStage;
}

TEST(Continue, OrdinaryDayAndRoundAutosave) {
    Recorder r;
    RunContinue(Input("l"), r.services(false));
    EXPECT_EQ(r.calls, (Calls{"news", "ticker", "day", "pictures"}));
    Recorder r2;
    RunContinue(Input("p"), r2.services(true));
    EXPECT_EQ(r2.calls, (Calls{"news", "ticker", "day", "autosave", "pictures"}));
}

TEST(Continue, TournamentDayAndTransitionNeverAutosave) {
    Recorder r;
    // Autosave is on in both runs, so its absence comes from the step and not from the setting.
    RunContinue(Input("k", "ms", 2), r.services(true));
    EXPECT_EQ(r.calls, (Calls{"news", "code m", "ticker", "tournament", "refresh"}));
    Recorder r2;
    RunContinue(Input("k"), r2.services(true));
    EXPECT_EQ(r2.calls, (Calls{"news", "ticker", "transition", "pictures"}));
}

TEST(Continue, CareerEndAsksAndNeverMovesTheCalendar) {
    ScriptedAnswerer answers;
    // Only one answer is scripted; the second run below has none left and is expected to take the
    // first button.
    answers.answer("Kariéra");
    Recorder r;
    EXPECT_THROW(RunContinue(Input("k", "", 0, 40), r.services(true)), SilentAbort);
    EXPECT_EQ(r.calls, (Calls{"news", "ticker", "career", "quit"}));
    ASSERT_EQ(answers.messages().size(), 1u);
    EXPECT_EQ(answers.messages()[0].title, "Konec kariéry");
    // rfind from position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(answers.messages()[0].text.rfind("40. sezóna v pozici manažera týmu skončila.", 0), 0u);
    EXPECT_EQ(answers.messages()[0].buttons, (std::vector<std::string>{"Ukončit hru", "Kariéra"}));
    Recorder r2;  // "Ukončit hru": straight to the quit question
    EXPECT_THROW(RunContinue(Input("k", "", 0, 40), r2.services()), SilentAbort);
    EXPECT_EQ(r2.calls, (Calls{"news", "ticker", "quit"}));
}

TEST(Continue, ScenarioDeadlineOnlyAtTheSeasonEnd) {
    Recorder r;
    r.scenarioFails = true;
    auto in = Input("l");
    in.scenarioActive = true;
    // The scenario is set to fail, so "news" as the first entry shows that it was not asked.
    RunContinue(in, r.services());  // before the season end: no check
    EXPECT_EQ(r.calls.front(), "news");
    Recorder r2;
    r2.scenarioFails = true;
    in.nextRoundCaption = "Konec sezóny";
    in.tomorrowCode = "k";
    EXPECT_THROW(RunContinue(in, r2.services()), SilentAbort);
    EXPECT_EQ(r2.calls, (Calls{"scenario"}));  // news kept, nothing moved
    Recorder r3;
    RunContinue(in, r3.services());
    EXPECT_EQ(r3.calls, (Calls{"scenario", "news", "ticker", "transition", "pictures"}));
}
