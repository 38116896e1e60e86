// The national stadiums follow their nation: every nation has one, and its
// capacity is within a tenth (and the rounding) of what the nation's size
// and strength call for, so that no qualifier in a small country draws more
// than one in a large football nation.
#include <map>

#include "platform/core/text.h"
#include "worldgen/lib/common.h"
#include "worldgen/lib/world_national.h"

namespace worldgen {
namespace {

void CheckStadiumSizes(CheckContext& ctx) {
    const tlv::DataFile nations = ReadDataFile(ctx, "update\\data\\narodni.tlv");
    const tlv::DataFile stadiums = ReadDataFile(ctx, "update\\data\\narstad.tlv");
    std::map<std::string, int> capacity;
    for (std::size_t r = 0; r + 2 < stadiums.Lines.size(); r += 3) {
        int c = 0;
        if (tlv::TryStrToInt(stadiums.Lines[r + 2], c)) capacity[stadiums.Lines[r]] = c;
    }
    for (std::size_t r = 0; r + 5 < nations.Lines.size(); r += 6) {
        NationInfo n;
        n.code = nations.Lines[r];
        for (int k = 0; k < 4; ++k) tlv::TryStrToInt(nations.Lines[r + 2 + std::size_t(k)], n.strength[k]);
        const auto it = capacity.find(n.code);
        if (it == capacity.end()) {
            ctx.fail(n.code + " has no national stadium");
            continue;
        }
        const int expected = NationalStadiumCapacity(NationStrengthOf(n), NationSizeOf(n.code));
        // A tenth either way, and the rounding down to hundreds.
        if (it->second < expected * 90 / 100 - 100 || it->second > expected * 110 / 100)
            ctx.fail(n.code + ": a national stadium of " + std::to_string(it->second) + " seats, not near the " +
                     std::to_string(expected) + " of its size and strength");
    }
}

Rule rule("national teams: stadiums by size and strength", &CheckStadiumSizes);

}  // namespace
}  // namespace worldgen
