// Files of the season change: the matchday table of a group of four
// ("data\lmtabs.tlv"), read by the finals draw of the national teams and by
// the Champions League's group days.
#include <set>

#include "platform/core/text.h"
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

Rule groupRule("group matchdays", [](CheckContext& ctx) {
    const tlv::DataFile d = ReadDataFile(ctx, "data\\lmtabs.tlv");
    if (d.Lines.size() < 12) {
        ctx.fail("lmtabs: fewer than three matchdays");
        return;
    }
    // The first three matchdays (the finals' group stage) pair every two rows once.
    std::set<std::pair<int, int>> pairs;
    for (std::size_t day = 0; day * 4 + 3 < d.Lines.size(); ++day) {
        int row[4];
        for (int k = 0; k < 4; ++k) {
            int v = 0;
            if (!tlv::TryStrToInt(d.Lines[day * 4 + std::size_t(k)], v) || v < 1 || v > 4)
                ctx.fail("lmtabs: matchday " + std::to_string(day + 1) + " names a row outside 1..4");
            row[k] = v;
        }
        if (std::set<int>(row, row + 4).size() != 4) ctx.fail("lmtabs: a row plays twice on matchday " + std::to_string(day + 1));
        if (day < 3) {
            pairs.insert({std::min(row[0], row[1]), std::max(row[0], row[1])});
            pairs.insert({std::min(row[2], row[3]), std::max(row[2], row[3])});
        }
    }
    if (pairs.size() != 6) ctx.fail("lmtabs: the first three matchdays do not pair every two rows");
});

}  // namespace
}  // namespace worldgen
