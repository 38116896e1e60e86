// talvora-dev simulate: builds a new game without a display and plays it day
// by day through the day engine (the rest of the season simulated, nobody
// watching, every question answered with its first button), then prints the
// league table and the top scorers, and per day its code and how long it took.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "command.h"
#include "business_watch.h"
#include "headless.h"
#include "dayengine/daystep.h"
#include "platform/core/asker.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "shell/title.h"
#include "world/allclubs.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/newgame.h"
#include "world/savegame.h"

namespace {

using namespace tlv;

std::string Pad(const std::string& s, int width) {
    std::string out = s;
    for (int n = Utf8Length(s); n < width; ++n) out += ' ';
    return out;
}

void PrintTable() {
    auto& g = Game();
    const int T = g.CurrentLeague.TeamCount;
    std::printf("table after %d rounds:\n", int(g.LeagueRound) - 1);
    for (int pos = 1; pos <= T; ++pos)
        for (int c = 1; c <= T; ++c) {
            const Ttym& t = g.LeagueTeams[c];
            if (t.Position != pos) continue;
            std::printf("  %2d. %s %2d %2d %2d %3d:%-3d %3d%s\n", pos, Pad(t.Name.str(), 32).c_str(), int(t.Won),
                        int(t.Drawn), int(t.Lost), int(t.GoalsFor), int(t.GoalsAgainst), t.Points,
                        c == g.UserTeamSlot ? "  *" : "");
        }
}

void PrintScorers() {
    auto& g = Game();
    std::printf("top scorers:\n");
    for (int rank = 1; rank <= 10; ++rank)
        for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c)
            for (int j = 1; j <= 30; ++j) {
                const Thrac& p = g.LeagueTeams[c].Players[j];
                if (p.Name.empty() || p.Position == "B" || p.ScorerRank != rank) continue;
                std::printf("  %2d. %s %s %d\n", rank, Pad(PlayerFullName(p.Name.str()), 28).c_str(),
                            Pad(g.LeagueTeams[c].ShortName.str(), 16).c_str(), p.SeasonGoals);
            }
}

// Each club's money and its finance counters 1..7.
void PrintClubMoney() {
    auto& g = Game();
    std::printf("money:\n");
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c) {
        const Ttym& t = g.LeagueTeams[c];
        std::printf("  %s %lld", Pad(t.ShortName.str(), 16).c_str(), (long long)t.Money);
        for (int k = 1; k <= 7; ++k) std::printf(" %d", t.Finance[k]);
        std::printf("\n");
    }
}

// The season's books against the stored results; returns the faults found.
int CheckSeason() {
    auto& g = Game();
    const int T = g.CurrentLeague.TeamCount;
    const int rounds = int(g.LeagueRound) - 1;
    int faults = 0;
    auto fault = [&](const std::string& what) {
        std::printf("check: %s\n", what.c_str());
        ++faults;
    };
    for (int c = 1; c <= T; ++c) {
        const Ttym& t = g.LeagueTeams[c];
        if (t.Won + t.Drawn + t.Lost != rounds) fault(t.Name.str() + " played " + std::to_string(t.Won + t.Drawn + t.Lost));
        if (t.Points != 3 * t.Won + t.Drawn) fault(t.Name.str() + " points do not add up");
        int gf = 0, ga = 0;
        for (int r = 1; r <= rounds; ++r) {
            const TMatchRecord& rec = g.LeagueResults[c][r];
            const int s = rec.Teams[1].TeamName == t.Key ? 1 : rec.Teams[2].TeamName == t.Key ? 2 : 0;
            if (!s) {
                fault(t.Name.str() + " has no record of round " + std::to_string(r));
                continue;
            }
            gf += rec.Teams[s].Goals;
            ga += rec.Teams[3 - s].Goals;
        }
        if (gf != t.GoalsFor || ga != t.GoalsAgainst) fault(t.Name.str() + " goals differ from the results");
        for (int j = 1; j <= 30; ++j) {
            const Thrac& p = t.Players[j];
            if (!p.Name.empty() && p.Value < 0 && p.ContractYears == 0) fault(p.Name.str() + " has a negative value");
        }
    }
    std::printf("check: %s\n", faults ? "FAILED" : "ok");
    return faults;
}

int Simulate(const dev::Args& args) {
    const std::string leagueKey = dev::OptionValue(args, "--league");
    const std::string club = dev::OptionValue(args, "--club", "1");
    const std::string seed = dev::OptionValue(args, "--seed");
    const std::string daysText = dev::OptionValue(args, "--days");
    const std::string save = dev::OptionValue(args, "--save");
    const std::string root = dev::OptionValue(args, "--root");
    const bool season = dev::HasFlag(args, "--season");
    const bool transfers = dev::HasFlag(args, "--transfers");
    int clubNumber = 0, seedValue = 0, days = 0;
    if (leagueKey.empty() || !TryStrToInt(club, clubNumber) || (!seed.empty() && !TryStrToInt(seed, seedValue)) ||
        (!season && !TryStrToInt(daysText, days))) {
        std::fprintf(stderr,
                     "usage: talvora-dev simulate --league KEY [--club N] [--seed S] (--days D | --season) [--save FILE] "
                     "[--root DIR] [--transfers]\n");
        return 2;
    }
    dev::HeadlessGame session(root, !seed.empty(), uint32_t(seedValue));
    auto& g = Game();
    const int league = dev::PlayableLeague("simulate", leagueKey);
    if (league == 0 || !dev::ValidClub("simulate", league, clubNumber)) return 1;
    NewGameChoice choice;
    choice.league = league;
    choice.clubIndex = clubNumber - 1;
    if (BuildNewGame(choice) != NewGameResult::Built) {
        std::fprintf(stderr, "talvora-dev simulate: the new game was not built\n");
        return 1;
    }
    // Nobody watches and nobody answers: the rest of the season is simulated.
    g.SimulationMode = true;
    const dev::BusinessWatch business;
    int played = 0;
    // A season never has more than the template's 127 days.
    const int limit = season ? 200 : days;
    while (played < limit) {
        if (season && g.TomorrowCode == "k") break;
        const int day = g.SeasonDay;
        const auto t0 = std::chrono::steady_clock::now();
        RebuildAllClubs();
        AdvanceDay();
        const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        std::printf("day %3d %s %8.2f ms\n", day, g.DayCode.c_str(), ms);
        ++played;
        if (g.TomorrowCode == "k" && !season) break;
    }
    g.SimulationMode = false;
    PrintTable();
    PrintScorers();
    PrintClubMoney();
    business.print(transfers);
    const int faults = CheckSeason() + int(business.faults().size());
    if (!save.empty()) WriteSaveFile(save);
    return faults ? 1 : 0;
}

const dev::Command reg("simulate",
                       "--league KEY [--club N] [--seed S] (--days D | --season) [--save FILE] [--root DIR] [--transfers]: "
                       "plays a new game headless and prints the table, the top scorers, the clubs' money and the "
                       "business's books (with --transfers every deal)",
                       &Simulate);

}  // namespace
