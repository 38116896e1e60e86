#pragma once
// Namesakes: players who share their full name ("First Surname", what the
// screens show and the deals look players up by) with another player. The
// checker holds a new world to having none within a nation and very few
// across the world, and talvora-dev counts them in a world or a saved career.
#include <map>
#include <string>
#include <vector>

#include "world/records.h"

namespace worldgen {

struct NamesakeCount {
    int players = 0;
    int sharing = 0;          // players whose full name another player carries too
    int sharingInNation = 0;  // players whose full name another player of their nationality carries
    int names = 0;            // full names carried by more than one player
    std::vector<std::string> inNation;  // "CODE First Surname" of each name shared within a nation
    std::map<std::string, int> byNation;  // nationality -> players
    double perThousand() const { return players == 0 ? 0.0 : 1000.0 * sharing / players; }
};
// Counts over the named players (slots 1..n) of the clubs.
NamesakeCount CountNamesakes(const std::vector<const tlv::Ttym*>& clubs);

}  // namespace worldgen
