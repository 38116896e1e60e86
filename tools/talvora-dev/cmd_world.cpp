// talvora-dev world DIR: a summary of a generated world: its countries, the
// leagues with their club counts and average strength of eleven, the players
// per position, and the strongest clubs.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "command.h"
#include "platform/core/errors.h"
#include "world/leaguefiles.h"
#include "worldgen/lib/world_checked.h"

namespace dev {
namespace {

// The eleven's rating is cut down to this one number, so the league average and the club ranking
// below rest on the same measure.
int Strength(const tlv::Ttym& c) { return worldgen::LevelOfEleven(c).strength; }

int World(const Args& args) {
    const Args pos = Positional(args, {});
    // Anything but exactly one directory is a usage error with exit code 2, told apart from the 1
    // returned when a GameError is caught.
    if (pos.size() != 1) {
        std::fprintf(stderr, "usage: talvora-dev world DIR\n");
        return 2;
    }
    try {
        const worldgen::CheckedWorld w = worldgen::ReadCheckedWorld(worldgen::CheckContext(std::filesystem::absolute(pos[0]).string()));
        std::set<std::string> countries;
        std::map<std::string, int> positions;
        struct Ranked {
            int strength;
            std::string name, league;
        };
        std::vector<Ranked> ranked;
        int clubs = 0, players = 0;
        // Entries with list key "jine" add no country, yet they still count in the number of
        // leagues and get a row in the table. The set keeps a country with several leagues from
        // counting twice.
        for (const auto& l : w.leagues)
            if (l.listKey != "jine") countries.insert(l.league.CountryCode.str());
        std::printf("%zu countries with leagues, %zu leagues, %zu nations\n", countries.size(), w.leagues.size(),
                    w.nations.size());
        std::printf("%-5s %-32s %-4s %5s %8s\n", "key", "league", "ctry", "clubs", "strength");
        for (const auto& l : w.leagues) {
            int sum = 0;
            for (const auto& c : l.clubs) {
                const int s = Strength(c);
                sum += s;
                ranked.push_back({s, c.Name.str(), l.listKey});
                // Players is indexed from 1, so the loop runs up to and including playerCount().
                for (int p = 1; p <= c.playerCount(); ++p) positions[c.Players[p].Position.str()]++;
                players += c.playerCount();
            }
            clubs += int(l.clubs.size());
            // The cast keeps the fraction: two clubs of 12 and 13 average 12.5. A league without
            // clubs shows 0.0 instead of dividing by zero.
            std::printf("%-5s %-32s %-4s %5zu %8.1f\n", l.listKey.c_str(), l.league.Name.c_str(),
                        l.league.CountryCode.c_str(), l.clubs.size(), l.clubs.empty() ? 0.0 : double(sum) / l.clubs.size());
        }
        std::printf("%d clubs, %d players:", clubs, players);
        // Looking up a position no player has inserts it with 0, so all four letters are printed
        // even for an empty world.
        for (const char* p : {"B", "O", "Z", "U"}) std::printf(" %s %d", p, positions[p]);
        std::printf("\nstrongest clubs:\n");
        // Clubs of equal strength keep the order in which they were read, so the list is the same
        // on each run.
        std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.strength > b.strength; });
        for (std::size_t i = 0; i < ranked.size() && i < 10; ++i)
            std::printf("  %2d  %-36s %s\n", ranked[i].strength, ranked[i].name.c_str(), ranked[i].league.c_str());
        return 0;
    } catch (const tlv::GameError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

Command reg("world", "DIR: summary of a generated world (countries, leagues, clubs, players)", &World);

}  // namespace
}  // namespace dev
