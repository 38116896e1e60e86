// talvora-dev calibrate: plays seeded sandbox matches between the clubs of
// every league of the generated world and prints what a football follower
// would judge the world by: goals, results, blowouts, cards, the strength
// classes the engine puts the matches in; per league and per league level.
#include <cstdio>
#include <map>
#include <string>

#include "command.h"
#include "leaguesample.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "world/gamestate.h"
#include "world/leaguefiles.h"

namespace {

using namespace tlv;

void PrintRow(const std::string& name, const dev::SampleTotals& t) {
    const double n = t.matches ? double(t.matches) : 1.0;
    std::printf("%-8s %6ld %5.2f %5.1f %5.1f %5.1f %5.1f %5.1f %5.2f %5.3f %5.3f", name.c_str(), t.matches,
                t.goals / n, 100.0 * t.homeWins / n, 100.0 * t.draws / n, 100.0 * t.awayWins / n,
                100.0 * t.nilNil / n, 100.0 * t.fiveOrMore / n, t.yellow / n, t.red / n, t.penalties / n);
    for (long c : t.classes) std::printf(" %4.1f", 100.0 * double(c) / n);
    std::printf("\n");
}

void PrintHeader(const char* first) {
    std::printf("%-8s %6s %5s %5s %5s %5s %5s %5s %5s %5s %5s  %% of matches in strength class -3..+3\n", first,
                "games", "goals", "home%", "draw%", "away%", "0:0%", "5+%", "yel", "red", "pen");
}

// The league's level: the division number in its key ("eng2" -> 2); 0 for
// the clubs outside the leagues ("jine").
int LevelOf(const std::string& key) {
    for (char c : key)
        if (c >= '1' && c <= '9') return c - '0';
    return 0;
}

int Calibrate(const dev::Args& args) {
    const uint32_t seed = uint32_t(std::stoull(dev::OptionValue(args, "--seed", "1")));
    const int n = StrToInt(dev::OptionValue(args, "--matches", "10000"));
    if (n < 1) {
        std::fprintf(stderr, "talvora-dev calibrate: --matches needs a positive number\n");
        return 2;
    }
    FixedSeedScope fixed(seed);
    LoadBaseLeagues();
    const int leagues = Game().LeagueCount;
    std::map<int, dev::SampleTotals> levels;
    dev::SampleTotals all;
    PrintHeader("league");
    for (int l = 1; l <= leagues; ++l) {
        const std::string key = Game().Leagues[l].Key.str();
        auto clubs = dev::WorldLeagueClubs(l);
        if (clubs.size() < 2) continue;
        ResetSandbox();
        dev::SampleTotals t;
        dev::PlayLeagueSample(clubs, n, seed + uint32_t(l), SandboxFixture{}, t);
        PrintRow(key, t);
        levels[LevelOf(key)].add(t);
        all.add(t);
        // The sandbox replaced the world's tables: the next league's clubs
        // are read from the files again.
        LoadBaseLeagues();
    }
    std::printf("\n");
    PrintHeader("level");
    for (const auto& [level, t] : levels) PrintRow(level ? std::to_string(level) : std::string("other"), t);
    PrintRow("all", all);
    return 0;
}

dev::Command reg("calibrate",
                 "[--seed S] [--matches N]: plays N seeded matches (10000) in every league of the generated world and "
                 "prints goals, results, 0:0 and 5+ shares, cards, penalties and strength classes per league and level",
                 &Calibrate);

}  // namespace
