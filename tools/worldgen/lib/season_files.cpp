// Files of the season change: the matchday table of a group of four
// ("data\lmtabs.tlv"), read by the finals draw of the national teams and by
// the Champions League's group days.
#include "worldgen/lib/common.h"
#include "worldgen/lib/worldgen.h"

namespace worldgen {
namespace {

// Six matchdays of a double round robin of rows 1..4: per matchday a v b and
// c v d; the second half returns every pairing with the venues swapped.
const int kGroupMatchdays[6][4] = {{1, 2, 3, 4}, {4, 1, 2, 3}, {1, 3, 4, 2}, {2, 1, 4, 3}, {1, 4, 3, 2}, {3, 1, 2, 4}};

Step groupTable(340, "group matchdays", [](Context& ctx) {
    tlv::LineList lines;
    for (const auto& day : kGroupMatchdays)
        for (int row : day) lines.push_back(std::to_string(row));
    WriteDataFile(ctx, "data\\lmtabs.tlv", lines);
});

}  // namespace
}  // namespace worldgen
