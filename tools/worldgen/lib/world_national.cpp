// The national teams' files of this area: the national stadiums
// (update\data\narstad.tlv) and the qualifying group schedule
// (update\repre\loskval.tlv: a double round robin of rows 1..6).
#include <set>

#include "platform/core/text.h"
#include "worldgen/lib/common.h"
#include "worldgen/lib/nations.h"
#include "worldgen/lib/world_leagues.h"
#include "worldgen/lib/world_names.h"

namespace worldgen {

// The first half of the qualifying schedule: five matchdays of three pairs
// (home row, away row); the second half repeats it with home and away exchanged.
const int kQualifyingRounds[5][3][2] = {
    {{1, 6}, {2, 5}, {3, 4}}, {{6, 4}, {5, 3}, {1, 2}}, {{2, 6}, {3, 1}, {4, 5}},
    {{6, 5}, {1, 4}, {2, 3}}, {{3, 6}, {4, 2}, {5, 1}},
};

namespace {

void WriteNationalFiles(Context& ctx) {
    const WorldNations& nations = ctx.data<WorldNations>();
    // Every nation but a few small ones has a national stadium; those play at
    // the default "Národní stadion".
    tlv::LineList stadiums;
    std::set<std::string> towns;
    for (const auto& n : nations.nations) {
        if (ctx.between(1, 10) == 1) continue;
        stadiums.push_back(n.code);
        stadiums.push_back(tlv::Utf8Left("Národní stadion " + InventTown(ctx, n.code, towns), 40));
        stadiums.push_back(std::to_string(ctx.between(15, 90) * 1000));
    }
    WriteDataFile(ctx, "update\\data\\narstad.tlv", stadiums);

    FileWriter los(ctx, "update\\repre\\loskval.tlv");
    los.Str(".");
    los.Int(10);
    for (int half = 0; half < 2; ++half)
        for (const auto& day : kQualifyingRounds)
            for (const auto& pair : day) {
                los.Byte(half == 0 ? pair[0] : pair[1]);
                los.Byte(half == 0 ? pair[1] : pair[0]);
            }
    los.Commit();
}

Step step(320, "national stadiums and qualifying schedule", &WriteNationalFiles);

}  // namespace
}  // namespace worldgen
