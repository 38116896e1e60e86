#pragma once
// Seeded samples of sandbox matches between the clubs of one league: what
// `match --many` and `calibrate` play and count.
#include <cstdint>
#include <string>
#include <vector>

#include "dayengine/sandbox.h"
#include "world/records.h"

namespace dev {

// A club of the generated world by its key (the program folder's league and
// team files), with the line-up a new game makes; false when no league lists
// the key.
bool WorldClub(const std::string& key, tlv::Ttym& out);

// Every club of league `league` (1..LeagueCount) of the generated world.
std::vector<tlv::Ttym> WorldLeagueClubs(int league);

struct SampleTotals {
    long matches = 0, goals = 0, homeWins = 0, draws = 0, awayWins = 0;
    long nilNil = 0, fiveOrMore = 0;  // 0:0; one side scored five or more
    long yellow = 0, red = 0, penalties = 0, shootouts = 0;
    long classes[7] = {};  // matches per strength class -3..+3
    void add(const SampleTotals& o);
};

// Plays n matches between clubs of the list, home and away picked by a fixed
// sequence of its own (the game's generator plays the matches), and adds
// them to the totals. The list needs two clubs at least.
void PlayLeagueSample(const std::vector<tlv::Ttym>& clubs, int n, uint32_t seed, const tlv::SandboxFixture& fixture,
                      SampleTotals& totals);

}  // namespace dev
