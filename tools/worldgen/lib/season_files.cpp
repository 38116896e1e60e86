// Files of the season change: the matchday table of a group of four
// ("data\lmtabs.tlv"), read by the finals draw of the national teams and by
// the Champions League's group days.
#include <map>
#include <set>

#include "platform/core/text.h"
#include "worldgen/lib/common.h"
#include "worldgen/lib/newgame_world.h"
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

// What the new season's draws take from the world without a bound of their
// own: ten friendly opponents of each league country not more than 8 weaker,
// a foreign European top division of level 1 with a club left over after its
// country's places (the Europa League fill-up), and for each country without
// a league as many "evropa" clubs as places (1..10 of them), and every
// possible host in its tournament's pots.
Rule seasonRule("new season draws", [](CheckContext& ctx) {
    const FileWorld w = ReadGeneratedWorld(ctx.root());
    const tlv::DataFile pohary = ReadDataFile(ctx, "update\\data\\pohary.tlv");
    std::map<std::string, int> places;
    for (std::size_t r = 0; r + 10 < pohary.Lines.size(); r += 11) {
        int sum = 0;
        for (std::size_t k = 1; k <= 10; ++k) {
            int v = 0;
            if (tlv::TryStrToInt(pohary.Lines[r + k], v)) sum += v;
        }
        places[pohary.Lines[r]] = sum;
    }
    for (std::size_t i = 0; i + 1 < w.leagues.size(); ++i) {
        const FileLeague& own = w.leagues[i];
        if (i > 0 && w.leagues[i - 1].code == own.code) continue;  // one check a country
        const FileNation* me = w.nation(own.code);
        if (!me) continue;  // the league rules report it
        int partners = 0;
        for (const FileNation& n : w.nations)
            if (n.code != own.code && me->strength <= n.strength + 8) ++partners;
        if (partners < 10)
            ctx.fail(own.code + ": " + std::to_string(partners) + " nations at most 8 weaker, 10 needed for the friendlies");
        bool filler = false;
        for (std::size_t j = 0; j + 1 < w.leagues.size() && !filler; ++j) {
            const FileLeague& l = w.leagues[j];
            filler = l.code != own.code && w.isEuropean(l.code) && l.economy == 1 && l.key.find('1') != std::string::npos &&
                     int(l.clubs.size()) > places[l.code];
        }
        if (!filler) ctx.fail(own.code + ": no foreign European top division of level 1 with a club beyond its places");
    }
    // A host qualifies without playing: every possible host stands in its
    // tournament's pots, so that the groups it leaves still add up.
    for (const auto& [hosts, potList] : {std::pair<std::string, std::string>{"porms", "mskval"}, {"porme", "mekval"}}) {
        std::set<std::string> pots;
        const tlv::DataFile list = ReadDataFile(ctx, "update\\repre\\" + potList + ".tlv");
        for (std::size_t i = 1; i + 1 < list.Lines.size(); i += 2)
            for (const auto& code : ReadDataFile(ctx, "update\\repre\\" + list.Lines[i] + ".tlv").Lines) pots.insert(code);
        for (const auto& code : ReadDataFile(ctx, "update\\repre\\" + hosts + ".tlv").Lines)
            if (!pots.count(code)) ctx.fail(hosts + ": host " + code + " is not in the pots of " + potList);
    }
    const tlv::DataFile evropa = ReadDataFile(ctx, "update\\data\\evropa.tlv");
    std::map<std::string, int> listed;
    for (std::size_t r = 0; r + 5 < evropa.Lines.size(); r += 6) ++listed[evropa.Lines[r]];
    for (const auto& [code, n] : places) {
        if (code == "SAC" || w.hasLeague(code)) continue;
        const int clubs = listed[code];
        if (clubs < 1 || clubs > 10 || clubs < n)
            ctx.fail("evropa: " + code + " lists " + std::to_string(clubs) + " clubs for " + std::to_string(n) + " places (1..10, at least the places)");
    }
});

}  // namespace
}  // namespace worldgen
