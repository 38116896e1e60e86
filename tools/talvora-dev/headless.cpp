/*
 * Starts a game without a display and moves it along for the developer commands. A HeadlessGame
 * comes first, because its constructor loads the title data and installs the services;
 * StartNewGame or StartSimulatedGame then settles league, club and scenario. PlayDays and the
 * Print functions work on what those leave behind. The shared state is the single object behind
 * tlv::Game(), so the functions pass little between them and depend on being called in that order.
 * A refusal is explained on stderr and returned as false or 0.
 */
#include "headless.h"

#include <cstdio>

#include "business/businessday.h"
#include "dayengine/national.h"
#include "platform/core/paths.h"
#include "shell/devtools.h"
#include "shell/nationalhooks.h"
#include "shell/seasonhooks.h"
#include "shell/mainmenu.h"
#include "shell/title.h"
#include "platform/core/text.h"
#include "world/newgame.h"
#include "world/savegame.h"
#include "world/scenario.h"
#include "world/gamestate.h"
#include "world/allclubs.h"
#include "world/lookup.h"
#include "world/newgame.h"
#include "world/scenario.h"
#include "dayengine/daystep.h"

namespace dev {

// The answerer member is constructed before this body runs, so it is already in place when the
// loading below starts. The seed scope is held in a member to last as long as the session, and is
// destroyed before the answerer.
HeadlessGame::HeadlessGame(const std::string& root, bool seeded, uint32_t seed) {
    if (!root.empty()) tlv::SetProgramFolder(root);
    if (seeded) fixed_ = std::make_unique<tlv::FixedSeedScope>(seed);
    tlv::LoadTitleData();
    tlv::InstallSeasonTransition();
    tlv::InstallBusinessServices();
    tlv::InstallNationalServices();
}

bool StartNewGame(const char* command, const NewGameStart& start, tlv::ScriptedAnswerer& answerer) {
    auto& g = tlv::Game();
    std::string leagueChoice = start.league, scenarioClub;
    int clubNumber = start.club;
    if (start.scenario > 0) {
        // A scenario that names its league and club plays them, as the chooser
        // locks them; "-1" leaves the choice free.
        const std::vector<std::string> files = tlv::ListScenarioFiles();
        // Only the upper end needs a test, since this branch is entered for numbers above 0. With
        // three files, 3 passes and reads files[2], while 4 is refused.
        if (start.scenario > int(files.size())) {
            std::fprintf(stderr, "talvora-dev %s: there are scenarios 1..%d\n", command, int(files.size()));
            return false;
        }
        const tlv::ScenarioFile file = tlv::ReadScenarioFile(files[std::size_t(start.scenario - 1)]);
        if (!file.leagueKey.empty() && file.leagueKey != "-1") leagueChoice = file.leagueKey;
        // An empty scenarioClub stands for "no club named" from here on, so an empty key in the
        // file has the same effect as "-1": the caller's club number is kept.
        if (file.clubKey != "-1") scenarioClub = file.clubKey;
    }
    const int league = PlayableLeague(command, leagueChoice);
    if (league == 0) return false;
    // Scenarios name a club by key, but the checks and the build below work with its number in the
    // league. If no team carries the key, clubNumber keeps the value from `start`.
    if (!scenarioClub.empty())
        for (int e = 1; e <= g.Leagues[league].TeamCount; ++e)
            if (g.Leagues[league].Teams[e].Key.str() == scenarioClub) clubNumber = e;
    if (!ValidClub(command, league, clubNumber)) return false;
    tlv::NewGameChoice choice;
    choice.league = league;
    // clubIndex counts from 0 where club numbers count from 1, so club 1 is handed over as 0.
    // ValidClub has already ruled out anything below 1.
    choice.clubIndex = clubNumber - 1;
    choice.scenario = start.scenario;
    g.ScenarioNumber = start.scenario;
    if (tlv::BuildNewGame(choice) != tlv::NewGameResult::Built) {
        for (const auto& m : answerer.messages()) std::printf("message: %s: %s\n", m.title.c_str(), m.text.c_str());
        std::fprintf(stderr, "talvora-dev %s: the new game did not build\n", command);
        return false;
    }
    return true;
}

int PlayDays(int days, const AfterDay& afterDay) {
    auto& g = tlv::Game();
    for (int d = 1; d <= days; ++d) {
        // Tested before the day is touched, so d - 1 days are complete at this point: when "k"
        // turns up at d = 4, the result is 3.
        if (g.TomorrowCode == "k") return d - 1;
        tlv::ClearNewsLines();
        // Read before AdvanceDay so the callback receives the values the day began with, whatever
        // the day engine does to them.
        const int seasonDay = g.SeasonDay, roundBefore = g.LeagueRound;
        tlv::RebuildAllClubs();
        tlv::AdvanceDay();
        // The default `{}` makes an empty std::function, which tests false here; calling it would
        // throw.
        if (afterDay) afterDay(d, seasonDay, roundBefore);
    }
    return days;
}

// An empty UpperLeague is what marks a top division. That test comes first, so in a lower division
// nothing is nominated.
bool MakeNationalCoach(const char* command) {
    if (!tlv::Game().CurrentLeague.UpperLeague.empty()) {
        std::fprintf(stderr, "talvora-dev %s: --national needs a top division\n", command);
        return false;
    }
    if (tlv::MakeUserNationalCoach()) return true;
    std::fprintf(stderr, "talvora-dev %s: the country has nobody to nominate\n", command);
    return false;
}

bool StartSimulatedGame(const char* command, const Args& args) {
    using namespace tlv;
    auto& g = Game();
    const std::string load = OptionValue(args, "--load");
    const std::string scenario = OptionValue(args, "--scenario");
    const std::string switchTo = OptionValue(args, "--switch");
    std::string leagueKey = OptionValue(args, "--league");
    // -1 stands for "no --switch given", because 0 is a value the option accepts.
    int clubNumber = 0, scenarioNumber = 0, item = -1;
    // The numbers are parsed before anything is loaded or built, so a malformed one leaves the
    // game untouched. A missing --club counts as 1; missing --scenario and --switch skip their
    // parse and keep the initial values.
    if (!TryStrToInt(OptionValue(args, "--club", "1"), clubNumber) ||
        (!scenario.empty() && !TryStrToInt(scenario, scenarioNumber)) || (!switchTo.empty() && !TryStrToInt(switchTo, item))) {
        std::fprintf(stderr, "talvora-dev %s: --club, --scenario and --switch take numbers\n", command);
        return false;
    }
    // --load wins over the new-game options: --league, --club and --scenario then have no effect,
    // though the two numbers must still parse.
    if (!load.empty()) {
        ReadSaveFile(load, false);
        g.GameInProgress = true;
    } else {
        if (scenarioNumber != 0) {
            const std::string path = ScenarioFilePath(scenarioNumber);
            // A negative number gets past the test for 0 above and is turned away here.
            if (path.empty() || scenarioNumber < 0 || scenarioNumber > 127) {
                std::fprintf(stderr, "talvora-dev %s: no scenario %d\n", command, scenarioNumber);
                return false;
            }
            const ScenarioFile file = ReadScenarioFile(path);
            if (ScenarioValueGiven(file.leagueKey)) leagueKey = file.leagueKey;
            // A club key is looked up only inside the league the same file names. When it is not
            // found there, e is 0 and the --club number stands.
            if (ScenarioValueGiven(file.leagueKey) && ScenarioValueGiven(file.clubKey)) {
                const int league = LeagueIndexByKey(file.leagueKey);
                const int e = league > 0 ? TeamEntryInLeague(g.Leagues[league].Key.str(), file.clubKey) : 0;
                if (e > 0) clubNumber = e;
            }
        }
        if (leagueKey.empty()) {
            std::fprintf(stderr, "talvora-dev %s: --league KEY, --load FILE or a scenario naming its league\n", command);
            return false;
        }
        const int league = PlayableLeague(command, leagueKey);
        // The order matters: ValidClub indexes the league table, so it must not run with the 0
        // that reports a failed lookup.
        if (league == 0 || !ValidClub(command, league, clubNumber)) return false;
        g.ScenarioNumber = scenarioNumber;
        if (BuildNewGame({league, clubNumber - 1, scenarioNumber}) != NewGameResult::Built) {
            std::fprintf(stderr, "talvora-dev %s: the new game was not built\n", command);
            return false;
        }
    }
    // As the main screen is shown: its view, the scenario's rules, the
    // national squad; Continue then runs as in play.
    PrepareMainMenu();
    if (HasFlag(args, "--national") && !MakeNationalCoach(command)) return false;
    // A negative --switch behaves as if the option were absent. The upper bound is read from
    // CurrentLeague, which is why this check waits until the game has been loaded or built.
    if (item >= 0) {
        if (item > int(g.CurrentLeague.TeamCount)) {
            std::fprintf(stderr, "talvora-dev %s: --switch takes 0..%d\n", command, int(g.CurrentLeague.TeamCount));
            return false;
        }
        // A switch without effect is reported but is no failure; the command goes on with the team
        // it had.
        if (!SwitchManagedTeam(item)) std::printf("switch %d: nothing changed\n", item);
    }
    return true;
}

// Passing the returned count back as `from` on the next call prints only what is new. With five
// messages recorded and `from` 3, entries 3 and 4 are printed and 5 is returned.
std::size_t PrintMessages(const tlv::ScriptedAnswerer& answerer, std::size_t from) {
    const auto& m = answerer.messages();
    for (std::size_t k = from; k < m.size(); ++k) std::printf("message: %s: %s\n", m[k].title.c_str(), m[k].text.c_str());
    std::fflush(stdout);
    return m.size();
}

// Stays silent only when no scenario is active and none is numbered, so one that has stopped
// running still shows its goals and state.
void PrintScenarioState() {
    using namespace tlv;
    const auto& s = Game().ScenarioState;
    if (!s.Active && Game().ScenarioNumber == 0) return;
    for (int k = 1; k <= int(s.GoalCount); ++k)
        std::printf("goal %d: %s: %s\n", k, s.Goals[k].Description.c_str(), s.Goals[k].Met ? "met" : "not met");
    std::printf("scenario %s: %s, Continue %s\n", s.Id.c_str(), s.Active ? "running" : "not running",
                MainMenu().ContinueEnabled ? "enabled" : "disabled");
}

int PlayableLeague(const char* command, const std::string& key) {
    const int league = tlv::LeagueIndexByKey(key);
    if (league <= 0 || league >= tlv::Game().LeagueCount) {
        std::fprintf(stderr, "talvora-dev %s: no playable league '%s'\n", command, key.c_str());
        return 0;
    }
    return league;
}

// Indexes the league table unchecked, so `league` must already have been accepted by
// PlayableLeague.
bool ValidClub(const char* command, int league, int clubNumber) {
    const int count = tlv::Game().Leagues[league].TeamCount;
    if (clubNumber >= 1 && clubNumber <= count) return true;
    std::fprintf(stderr, "talvora-dev %s: the league has clubs 1..%d\n", command, count);
    return false;
}

}  // namespace dev
