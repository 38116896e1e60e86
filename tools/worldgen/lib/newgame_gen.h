#pragma once
// Pieces of the new-game files that the steps and the checker share.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "world/scenario.h"
#include "world/datafile.h"
#include "worldgen/lib/newgame_world.h"

namespace worldgen {

// Round `round` (0-based, over all blocks) of the fixture table of n clubs:
// (home, away) slots 1..n.
std::vector<std::pair<int, int>> FixtureRound(int n, int round);
// The rounds each fixture table must hold: the most any league of that many clubs plays.
std::map<int, int> FixtureRoundsByClubCount(const FileWorld& w);

// The stage sizes of "epkola" (21 Champions League, 23 Europa League numbers),
// derived from the cup places of "pohary" so that exactly as many clubs reach
// each stage as it has places. Raises tlv::GameError when the places cannot
// fill the group stages exactly.
struct EuropeanStages {
    std::vector<int> champions, europa;
};
EuropeanStages DeriveEuropeanStages(const tlv::LineList& pohary);

// The national-team qualifying zones: each a file name and its codes, the
// strongest first (six pots of equal size, pot 1 first).
struct QualifyingZone {
    std::string name;
    std::vector<std::string> codes;
};
struct QualifyingZones {
    std::vector<QualifyingZone> zones;
};
// `required` codes always take part; the strongest other nations fill up to
// `total`. The World Cup splits Europe from the rest of the world; the European
// Championship takes European nations only.
QualifyingZones MakeQualifyingZones(const FileWorld& w, const std::vector<std::string>& required, int total,
                                    bool splitByRegion);

// The scenarios of the generated world: file name and contents.
std::vector<std::pair<std::string, tlv::ScenarioFile>> MakeScenarios(const FileWorld& w);

}  // namespace worldgen
