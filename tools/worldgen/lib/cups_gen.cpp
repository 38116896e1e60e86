// The rules the cup days rely on: the group schedule data\lmtabs.tlv (six
// rounds of four table rows a, b, c, d, in which every group plays row a at
// home against row b and row c against row d), the pot bounds of the
// European draws and the names of the generated clubs' lists.
#include <map>
#include <set>

#include "platform/core/text.h"
#include "world/names_format.h"
#include "worldgen/lib/common.h"
#include "worldgen/lib/world_checked.h"
#include "worldgen/lib/worldgen.h"

namespace worldgen {

namespace {

// The group schedule (written by the season files' step): the European
// group days read all six rounds, the finals' group stage the first three.
Rule schedule("cups: group schedule lmtabs.tlv", [](CheckContext& ctx) {
    const tlv::DataFile d = ReadDataFile(ctx, "data\\lmtabs.tlv");
    if (d.Lines.size() != 24) {
        ctx.fail("lmtabs: " + std::to_string(d.Lines.size()) + " numbers, not 6 rounds of 4");
        return;
    }
    std::set<std::pair<int, int>> firstHalf, all;
    for (int k = 0; k < 6; ++k) {
        int v[4];
        std::set<int> rows;
        for (int i = 0; i < 4; ++i) {
            if (!tlv::TryStrToInt(d.Lines[std::size_t(4 * k + i)], v[i]) || v[i] < 1 || v[i] > 4)
                ctx.fail("lmtabs: round " + std::to_string(k + 1) + " names a row outside 1..4");
            rows.insert(v[i]);
        }
        if (rows.size() != 4) ctx.fail("lmtabs: round " + std::to_string(k + 1) + " does not use each row once");
        for (int m = 0; m < 2; ++m) {
            const int h = v[2 * m], a = v[2 * m + 1];
            if (!all.insert({h, a}).second) ctx.fail("lmtabs: row " + std::to_string(h) + " meets row " + std::to_string(a) + " at home twice");
            if (k < 3 && !firstHalf.insert({std::min(h, a), std::max(h, a)}).second)
                ctx.fail("lmtabs: rounds 1..3 are not a single round robin");
        }
    }
    if (firstHalf.size() != 6 || all.size() != 12) ctx.fail("lmtabs: the six rounds are not a double round robin");
});

// The draws count at most 34 clubs in the Champions League's pot and 80 in
// the Europa League's: no stage may need more.
Rule pots("cups: European pot bounds", [](CheckContext& ctx) {
    const tlv::DataFile ep = ReadDataFile(ctx, "update\\data\\epkola.tlv");
    if (ep.Lines.size() != 44) return;  // the stages rule reports it
    for (int i = 1; i <= 21; ++i)
        if (tlv::StrToInt(ep.Lines[std::size_t(i - 1)]) > 34)
            ctx.fail("epkola: CL stage " + std::to_string(i) + " needs more than 34 clubs in the pot");
    for (int i = 1; i <= 23; ++i)
        if (tlv::StrToInt(ep.Lines[std::size_t(20 + i)]) > 80)
            ctx.fail("epkola: EL stage " + std::to_string(i) + " needs more than 80 clubs in the pot");
});

// A generated club is found by reading its list until a line equals its name:
// a name must be unique in the world, 1..36 characters, and never read as a
// country code or a number.
Rule listNames("cups: names of the evropa and rtymy clubs", [](CheckContext& ctx) {
    std::map<std::string, std::string> seen;  // name -> list
    std::set<std::string> codes;
    const CheckedWorld& w = ReadCheckedWorld(ctx);
    for (const auto& [code, name] : w.nations) codes.insert(code);
    std::set<std::string> clubs;
    for (const auto& l : w.leagues)
        for (const auto& c : l.clubs) clubs.insert(c.Name.str());
    auto check = [&](const std::string& name, const std::string& list) {
        const int n = tlv::Utf8Length(name);
        int number = 0;
        if (n < 1 || n > 36) ctx.fail(list + ": \"" + name + "\" is not 1..36 characters long");
        if (codes.count(name)) ctx.fail(list + ": \"" + name + "\" equals a country code");
        if (tlv::TryStrToInt(name, number)) ctx.fail(list + ": \"" + name + "\" reads as a number");
        if (clubs.count(name)) ctx.fail(list + ": \"" + name + "\" is also the name of a league club");
        auto [it, fresh] = seen.emplace(name, list);
        if (!fresh) ctx.fail(list + ": \"" + name + "\" is also a club of " + it->second);
    };
    const tlv::DataFile evropa = ReadDataFile(ctx, "update\\data\\evropa.tlv");
    for (std::size_t r = 0; r + 5 < evropa.Lines.size(); r += 6) check(evropa.Lines[r + 1], "evropa");
    for (const auto& code : codes) {
        const std::string list = "update\\ligy\\" + tlv::AnsiLower(code) + "rtymy.tlv";
        tlv::DataFile rt;
        try {
            rt = ReadDataFile(ctx, list);
        } catch (const std::exception&) {
            continue;  // a country without a league has no list
        }
        for (std::size_t r = 0; r + 5 < rt.Lines.size(); r += 6) {
            check(rt.Lines[r], tlv::AnsiLower(code) + "rtymy");
            // The skill lines are numbers: the reader takes them in order.
            for (std::size_t k = 1; k <= 5; ++k) {
                int v = 0;
                if (!tlv::TryStrToInt(rt.Lines[r + k], v)) ctx.fail(tlv::AnsiLower(code) + "rtymy: \"" + rt.Lines[r] + "\" has a line that is no number");
            }
        }
    }
});

}  // namespace
}  // namespace worldgen
