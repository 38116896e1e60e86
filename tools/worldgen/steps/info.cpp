// update\info.tlv: the name of the world data, a web-page text and the name of
// the club-data editor, shown by the title screen and the credits.
#include "worldgen/lib/common.h"

namespace worldgen {
namespace {

void GenerateInfo(Context& ctx) {
    FileWriter f(ctx, "update\\info.tlv");
    f.Str(".");
    f.Int(3);
    f.Str("Generovaný svět č. " + std::to_string(ctx.options().seed));
    f.Str("talvora.example");
    f.Str("Generátor světa Talvora");
    f.Commit();
}

Step step(120, "update info", &GenerateInfo);

void CheckInfo(CheckContext& ctx) {
    tlv::ScrambledFileReader in(ctx.path("update\\info.tlv"));
    in.ReadLine();
    in.ReadInt();
    const std::string name = in.ReadLine();
    in.ReadLine();
    in.ReadLine();
    in.RequireNotPastEnd("update\\info.tlv");
    if (name.empty()) ctx.fail("the update name is empty");
}

Rule rule("update info: info.tlv", &CheckInfo);

}  // namespace
}  // namespace worldgen
