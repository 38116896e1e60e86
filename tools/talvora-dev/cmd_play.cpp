// talvora-dev play: builds a new game without a display, answers every
// question with the first button, advances the calendar day by day through the
// day engine and prints each day's code with the user's results, then the
// league table. With --seed the whole run repeats exactly; with --save the
// game is saved at the end.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "command.h"
#include "headless.h"
#include "matchprint.h"
#include "dayengine/daystep.h"
#include "platform/core/asker.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "world/scenario.h"
#include "shell/title.h"
#include "world/allclubs.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/newgame.h"
#include "world/savegame.h"

namespace {

using namespace tlv;

void Line(const std::string& s) { std::printf("%s\n", s.c_str()); }

// Width is measured with Utf8Length rather than by the byte size of the string, so that club names
// with accented letters still line up. Text already at or over the width comes back whole, never
// cut.
std::string Pad(const std::string& s, int width) {
    std::string out = s;
    for (int n = Utf8Length(s); n < width; ++n) out += ' ';
    return out;
}

// Fills on the left, for numbers: "7" at width 3 becomes two spaces and "7".
std::string PadLeft(const std::string& s, int width) {
    std::string out;
    for (int n = Utf8Length(s); n < width; ++n) out += ' ';
    return out + s;
}

// The user's match of league round `round`, as "home 2:1 away (V)".
std::string UserRoundResult(int round) {
    // Searches the round's fixtures for the one with the user's slot on either side, then takes
    // the goals from the result stored under that slot and round.
    const auto& g = Game();
    const int user = g.UserTeamSlot;
    // Fixtures count from 1, two clubs to each: 16 clubs give k from 1 to 8.
    for (int k = 1; k <= g.CurrentLeague.TeamCount / 2; ++k) {
        const TFixture& f = g.LeagueSchedule[round][k];
        if (f.Home != user && f.Away != user) continue;
        const TMatchRecord& m = g.LeagueResults[user][round];
        // Teams[1] is the home side and Teams[2] the away side, so the user's own goals depend on
        // where he played. An away user in a 2:1 match has own 1 and other 2, hence "L", while the
        // score is still printed home side first.
        const int own = f.Home == user ? m.Teams[1].Goals : m.Teams[2].Goals;
        const int other = f.Home == user ? m.Teams[2].Goals : m.Teams[1].Goals;
        const char* outcome = own > other ? "W" : own == other ? "D" : "L";
        return g.LeagueTeams[f.Home].Name.str() + " " + std::to_string(int(m.Teams[1].Goals)) + ":" +
               std::to_string(int(m.Teams[2].Goals)) + " " + g.LeagueTeams[f.Away].Name.str() + " (" + outcome + ")";
    }
    // Reached when no fixture of the round holds the user's slot.
    return "no match";
}

// Sorts slot numbers instead of the clubs themselves: the game's slots stay untouched, and each
// row can still be compared with UserTeamSlot for the star. Clubs of equal Position keep their
// slot order.
void PrintTable() {
    const auto& g = Game();
    const int n = g.CurrentLeague.TeamCount;
    std::vector<int> slots;
    for (int c = 1; c <= n; ++c) slots.push_back(c);
    std::stable_sort(slots.begin(), slots.end(),
                     [&](int a, int b) { return int(g.LeagueTeams[a].Position) < int(g.LeagueTeams[b].Position); });
    Line("table:");
    for (int c : slots) {
        const Ttym& t = g.LeagueTeams[c];
        // Matches played are summed from the results: 10 won, 4 drawn and 6 lost print as 20.
        const int played = int(t.Won) + int(t.Drawn) + int(t.Lost);
        Line("  " + PadLeft(std::to_string(int(t.Position)), 2) + ". " + Pad(t.Name.str(), 32) + PadLeft(std::to_string(played), 3) +
             PadLeft(std::to_string(int(t.Won)), 4) + PadLeft(std::to_string(int(t.Drawn)), 3) +
             PadLeft(std::to_string(int(t.Lost)), 3) + PadLeft(std::to_string(int(t.GoalsFor)), 5) + ":" +
             Pad(std::to_string(int(t.GoalsAgainst)), 4) + PadLeft(std::to_string(t.Points), 4) +
             (c == g.UserTeamSlot ? "  *" : ""));
    }
}

// Returns 2 for bad arguments, including an unusable --details round, 1 when the new game does not
// start, and 0 otherwise.
int Play(const dev::Args& args) {
    const std::string leagueKey = dev::OptionValue(args, "--league");
    const std::string club = dev::OptionValue(args, "--club");
    const std::string days = dev::OptionValue(args, "--days");
    const std::string seed = dev::OptionValue(args, "--seed");
    const std::string root = dev::OptionValue(args, "--root");
    const std::string save = dev::OptionValue(args, "--save");
    const std::string scenario = dev::OptionValue(args, "--scenario", "0");
    const std::string detailsRound = dev::OptionValue(args, "--details");
    int clubNumber = 0, dayCount = 0, seedValue = 0, scenarioNumber = 0;
    // The order matters: each conversion fills its number while the condition is evaluated, so
    // scenarioNumber must be parsed before it is compared with 0. League and club may be left out
    // only with a scenario above 0.
    if (!TryStrToInt(scenario, scenarioNumber) || scenarioNumber < 0 ||
        (scenarioNumber == 0 && (leagueKey.empty() || club.empty())) || (!club.empty() && !TryStrToInt(club, clubNumber)) ||
        !TryStrToInt(days, dayCount) || dayCount < 0 || (!seed.empty() && !TryStrToInt(seed, seedValue))) {
        std::fprintf(stderr,
                     "usage: talvora-dev play (--league KEY --club N | --scenario N [--league KEY --club N]) --days D "
                     "[--seed S] [--root DIR] [--save FILE] [--details R]\n");
        return 2;
    }
    // Without --seed the value is 0 and the flag is false. A negative seed wraps in the cast: -1
    // becomes 4294967295.
    dev::HeadlessGame session(root, !seed.empty(), uint32_t(seedValue));
    auto& answerer = session.answerer;
    auto& g = Game();
    if (!dev::StartNewGame("play", {leagueKey, clubNumber, scenarioNumber}, answerer)) return 1;
    const Ttym& user = g.LeagueTeams[g.UserTeamSlot];
    Line("league: " + g.CurrentLeague.Key.str() + " " + g.CurrentLeague.Name.str() + " (" +
         std::to_string(int(g.CurrentLeague.TeamCount)) + " clubs, " + std::to_string(g.CurrentLeague.rounds()) +
         " rounds)");
    Line("club: " + user.Name.str() + " [" + user.Key.str() + "] slot " + std::to_string(int(g.UserTeamSlot)));
    if (g.ScenarioState.Active) Line("scenario: " + g.ScenarioState.Name.str());
    // Messages from the set-up are printed and cleared here, otherwise the first day would print
    // them again as its own.
    for (const auto& m : answerer.messages()) Line("message: " + m.title + ": " + m.text);
    answerer.clear();

    const int played = dev::PlayDays(dayCount, [&](int d, int seasonDay, int roundBefore) {
        Line("day " + std::to_string(d) + " (season day " + std::to_string(seasonDay) + "): " + g.DayCode.str() +
             ", tomorrow " + g.TomorrowCode.str());
        // LeagueRound is the round still to come, so it is excluded: going from 4 to 5 prints
        // round 4, and an unchanged value prints nothing.
        for (int r = roundBefore; r < g.LeagueRound; ++r)
            Line("  round " + std::to_string(r) + ": " + UserRoundResult(r));
        for (const auto& m : answerer.messages()) Line("  message: " + m.title + ": " + m.text);
        answerer.clear();
    });
    if (played < dayCount) Line("season end reached after " + std::to_string(played) + " days");
    PrintTable();
    if (!detailsRound.empty()) {
        // What the presentation screen and the statistics screen show for the
        // user's match of that round.
        int r = 0;
        // Only rounds already played are accepted: with LeagueRound at 6, that is 1 to 5. This
        // return comes before the save below, so a refused round writes no file.
        if (!TryStrToInt(detailsRound, r) || r < 1 || r >= g.LeagueRound) {
            std::fprintf(stderr, "talvora-dev play: --details needs a round played, 1..%d\n", g.LeagueRound - 1);
            return 2;
        }
        dev::PrintRoundScreens(r, uint32_t(seedValue));
    }
    if (!save.empty()) {
        WriteSaveFile(save);
        Line("saved: " + save);
    }
    return 0;
}

dev::Command reg("play",
                 "--league KEY --club N --days D [--scenario N] [--seed S] [--root DIR] [--save FILE] [--details R]: a new "
                 "game played headless for D days through the day engine (a scenario's own league and club when it "
                 "names them); --details prints the presentation and statistics screens of the user's match of round R",
                 &Play);

}  // namespace
