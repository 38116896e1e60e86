// The nations of the world: update\data\narodni.tlv (code, name and the four
// strength figures of each national side) and update\data\oet.tlv (the codes
// of the European nations).
#include <algorithm>
#include <map>
#include <set>

#include "platform/core/text.h"
#include "worldgen/lib/common.h"
#include "worldgen/lib/nations.h"
#include "worldgen/lib/world_national.h"

namespace worldgen {
namespace {

constexpr int kMaxNations = 127;  // the count of records must fit a signed byte
constexpr int kMaxNameLength = 36;

// Base strength of a tier: 1 = the strongest football nations.
int TierBase(int tier) {
    static const int base[] = {0, 44, 36, 28, 19, 10};
    return base[std::clamp(tier, 1, 5)];
}

// The new season gives every country with a league ten friendly opponents
// at most 8 weaker than itself (by the four figures' average), and has no
// way out when there are fewer. A nation drawn too far above the rest comes
// down, its largest figure a step at a time, until ten nations are near;
// lowering one can take a partner from a stronger one, so the passes repeat
// until none changes.
void KeepFriendlyPartners(std::vector<NationInfo>& nations) {
    constexpr int kPartners = 10, kWeaker = 8;
    auto partners = [&](const NationInfo& me) {
        int count = 0;
        for (const NationInfo& n : nations)
            if (&n != &me && NationStrengthOf(me) <= NationStrengthOf(n) + kWeaker) ++count;
        return count;
    };
    for (int pass = 0; pass < 200; ++pass) {
        bool changed = false;
        for (NationInfo& n : nations)
            while (partners(n) < kPartners && NationStrengthOf(n) > 4) {
                *std::max_element(std::begin(n.strength), std::end(n.strength)) -= 1;
                changed = true;
            }
        if (!changed) break;
    }
}

void GenerateNations(Context& ctx) {
    WorldNations& w = ctx.data<WorldNations>();
    w.nations.clear();
    for (const NationSeed& s : NationTable()) {
        NationInfo n;
        n.code = s.code;
        n.name = s.name;
        n.european = s.european;
        n.family = s.family;
        for (int& figure : n.strength) figure = std::clamp(TierBase(s.tier) + ctx.between(-4, 4), 4, 50);
        w.nations.push_back(n);
    }
    KeepFriendlyPartners(w.nations);
    tlv::LineList lines, european;
    for (const NationInfo& n : w.nations) {
        lines.push_back(n.code);
        lines.push_back(n.name);
        for (int figure : n.strength) lines.push_back(std::to_string(figure));
        if (n.european) european.push_back(n.code);
    }
    WriteDataFile(ctx, "update\\data\\narodni.tlv", lines);
    WriteDataFile(ctx, "update\\data\\oet.tlv", european);
}

Step step(100, "nations", &GenerateNations);

bool IsCode(const std::string& c) {
    return c.size() == 3 && std::all_of(c.begin(), c.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; });
}

void CheckNations(CheckContext& ctx) {
    tlv::DataFile f = ReadDataFile(ctx, "update\\data\\narodni.tlv");
    if (f.Lines.size() % 6 != 0) ctx.fail("the count " + std::to_string(f.Lines.size()) + " is not a multiple of 6");
    const std::size_t records = f.Lines.size() / 6;
    if (records > std::size_t(kMaxNations))
        ctx.fail(std::to_string(records) + " nations, more than " + std::to_string(kMaxNations));
    std::set<std::string> codes, names;
    for (std::size_t r = 0; r < records; ++r) {
        const std::string& code = f.Lines[r * 6];
        const std::string& name = f.Lines[r * 6 + 1];
        if (!IsCode(code)) ctx.fail("nation code \"" + code + "\" is not three upper-case letters");
        if (!codes.insert(code).second) ctx.fail("nation code " + code + " occurs twice");
        if (name.empty() || tlv::Utf8Length(name) > kMaxNameLength)
            ctx.fail("nation " + code + ": name \"" + name + "\" is empty or longer than 36 characters");
        if (!names.insert(name).second) ctx.fail("nation name \"" + name + "\" occurs twice");
        for (int k = 2; k < 6; ++k) {
            int v = 0;
            if (!tlv::TryStrToInt(f.Lines[r * 6 + std::size_t(k)], v) || v < 4 || v > 50)
                ctx.fail("nation " + code + ": strength \"" + f.Lines[r * 6 + std::size_t(k)] + "\" is not 4..50");
        }
    }
    for (const char* required : {"ENG", "FRA", "ESP", "GER"})
        if (!codes.count(required)) ctx.fail(std::string("nation ") + required + " is missing");
}

Rule nationsRule("nations: narodni.tlv", &CheckNations);

void CheckEuropean(CheckContext& ctx) {
    tlv::DataFile nations = ReadDataFile(ctx, "update\\data\\narodni.tlv");
    std::set<std::string> codes;
    for (std::size_t i = 0; i + 5 < nations.Lines.size(); i += 6) codes.insert(nations.Lines[i]);
    tlv::DataFile f = ReadDataFile(ctx, "update\\data\\oet.tlv");
    // The readers count the codes in a signed byte.
    if (f.Lines.size() > std::size_t(kMaxNations))
        ctx.fail(std::to_string(f.Lines.size()) + " European codes, more than " + std::to_string(kMaxNations));
    std::set<std::string> seen;
    for (const std::string& c : f.Lines) {
        if (!codes.count(c)) ctx.fail("European code " + c + " is no nation of narodni.tlv");
        if (!seen.insert(c).second) ctx.fail("European code " + c + " occurs twice");
    }
}

Rule europeanRule("nations: oet.tlv", &CheckEuropean);

}  // namespace
}  // namespace worldgen
