// The national squad template (data\repsest.tlv): the position code 1..4
// (goalkeeper, defender, midfielder, forward) of squad places 1..25. The
// eleven and the bench come first, as a club's squad; then the reserves.
// Its rule: exactly 3 goalkeepers, 8 defenders, 9 midfielders and 5 forwards
// (the draw windows of the candidate lists), place 1 a goalkeeper.
#include "world/scrambled.h"
#include "worldgen/lib/common.h"

namespace worldgen {

const int kNationalSquadTemplate[25] = {1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 1, 2,
                                        3, 3, 4, 1, 2, 2, 2, 3, 3, 3, 4, 4};

namespace {

void WriteSquadTemplate(Context& ctx) {
    FileWriter f(ctx, "data\\repsest.tlv");
    f.Str(".");
    f.Int(25);
    for (int c : kNationalSquadTemplate) f.Int(c);
    f.Commit();
}

Step step(321, "national squad template", &WriteSquadTemplate);

void CheckSquadTemplate(CheckContext& ctx) {
    tlv::ScrambledFileReader f(ctx.path("data\\repsest.tlv"));
    f.ReadLine();
    f.ReadInt();
    int count[5] = {0, 0, 0, 0, 0};
    int first = 0;
    for (int k = 1; k <= 25; ++k) {
        const int c = f.ReadInt();
        if (c < 1 || c > 4) {
            ctx.fail("place " + std::to_string(k) + " has the position code " + std::to_string(c) + ", not 1..4");
            continue;
        }
        if (k == 1) first = c;
        count[c] += 1;
    }
    f.RequireNotPastEnd("data\\repsest.tlv");
    if (first != 1) ctx.fail("place 1 is not a goalkeeper");
    const int want[5] = {0, 3, 8, 9, 5};
    for (int c = 1; c <= 4; ++c)
        if (count[c] != want[c])
            ctx.fail("position " + std::to_string(c) + " has " + std::to_string(count[c]) + " places, not " +
                     std::to_string(want[c]));
}

Rule rule("national squad template", &CheckSquadTemplate);

}  // namespace
}  // namespace worldgen
