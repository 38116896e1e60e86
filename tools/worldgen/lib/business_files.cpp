// The club finance files: after which league rounds the finance counters
// start again ("data\5kol.tlv", one list for every league size), the
// sponsors pay ("data\spon<N>.tlv") and the salaries are paid
// ("data\platy<N>.tlv"), for every league size of the world, and the rounds
// after which the computer clubs trade ("data\obchody.tlv"), and the
// largest stadium each quality coefficient 2..20 allows ("data\stlimity.tlv").
#include <algorithm>
#include <set>

#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "world/datafile.h"
#include "worldgen/lib/common.h"
#include "worldgen/lib/newgame_gen.h"
#include "worldgen/lib/newgame_world.h"
#include "worldgen/lib/worldgen.h"

namespace worldgen {
namespace {

std::string N(int v) { return std::to_string(v); }

// Every `every` rounds up to `last`, and `last` itself.
tlv::LineList Rounds(int every, int last) {
    tlv::LineList lines;
    for (int r = every; r < last; r += every) lines.push_back(N(r));
    lines.push_back(N(last));
    return lines;
}

// Every third round from the first, before the longest season's last: the
// fourth among them, after which rich clubs near the top grow their stadiums.
tlv::LineList TradeRounds(int longest) {
    tlv::LineList lines;
    for (int r = 1; r < longest; r += 3) lines.push_back(N(r));
    if (lines.empty()) lines.push_back("1");
    return lines;
}

// The stadium limits: from 4,000 seats at coefficient 2 up to 150,000 at 20,
// rising faster towards the top, in whole steps of 500.
tlv::LineList StadiumLimits() {
    tlv::LineList lines;
    for (int k = 2; k <= 20; ++k) {
        const int d = k - 2;
        const double seats = 4000.0 + 2000.0 * d + (150000.0 - 4000.0 - 36000.0) / 324.0 * d * d;
        lines.push_back(N(int(seats / 500.0 + 0.5) * 500));
    }
    return lines;
}

int LongestSeason(const std::map<int, int>& bySize) {
    int longest = 1;
    for (const auto& [n, rounds] : bySize) longest = std::max(longest, rounds);
    return longest;
}

Step businessFiles(855, "business files", [](Context& ctx) {
    const auto bySize = FixtureRoundsByClubCount(ReadGeneratedWorld(ctx.options().out));
    WriteDataFile(ctx, "data\\5kol.tlv", Rounds(5, LongestSeason(bySize)));
    WriteDataFile(ctx, "data\\obchody.tlv", TradeRounds(LongestSeason(bySize)));
    WriteDataFile(ctx, "data\\stlimity.tlv", StadiumLimits());
    for (const auto& [n, rounds] : bySize) {
        if (rounds < 1) continue;
        WriteDataFile(ctx, "data\\spon" + N(n) + ".tlv", Rounds(6, rounds));
        WriteDataFile(ctx, "data\\platy" + N(n) + ".tlv", Rounds(4, rounds));
    }
});

// The readers take every line as a round number and bill or pay each listed
// round once: lists must be numbers, ascending, unique and within the season.
void CheckRounds(CheckContext& ctx, const std::string& name, int longest, bool needed) {
    if (!tlv::GameFileExists(name, ctx.root())) {
        ctx.fail(name + " is missing");
        return;
    }
    const tlv::DataFile f = ReadDataFile(ctx, name);
    if (needed && f.Lines.empty()) ctx.fail(name + " lists no round");
    int last = 0;
    std::set<int> seen;
    for (const auto& line : f.Lines) {
        int r = 0;
        if (!tlv::TryStrToInt(line, r)) {
            ctx.fail(name + ": '" + line + "' is no round");
            continue;
        }
        if (r < 1 || r > longest) ctx.fail(name + ": round " + N(r) + " outside 1.." + N(longest));
        if (!seen.insert(r).second) ctx.fail(name + ": round " + N(r) + " listed twice");
        if (r < last) ctx.fail(name + ": round " + N(r) + " after " + N(last));
        last = r;
    }
}

// The stadium screen reads the limit of coefficient k as line k - 1 and
// orders seats up to it, never beyond 150,000: 19 numbers, ascending.
void CheckStadiumLimits(CheckContext& ctx) {
    const std::string name = "data\\stlimity.tlv";
    if (!tlv::GameFileExists(name, ctx.root())) {
        ctx.fail(name + " is missing");
        return;
    }
    const tlv::DataFile f = ReadDataFile(ctx, name);
    if (f.Lines.size() != 19) ctx.fail(name + " lists " + N(int(f.Lines.size())) + " capacities, not 19 (coefficients 2..20)");
    int last = 0;
    for (std::size_t i = 0; i < f.Lines.size(); ++i) {
        const std::string what = name + ": coefficient " + N(int(i) + 2);
        int seats = 0;
        if (!tlv::TryStrToInt(f.Lines[i], seats)) {
            ctx.fail(what + ": '" + f.Lines[i] + "' is no capacity");
            continue;
        }
        if (seats < 1 || seats > 150000) ctx.fail(what + ": " + N(seats) + " seats outside 1..150000");
        if (seats <= last) ctx.fail(what + ": " + N(seats) + " seats, not above " + N(last));
        last = seats;
    }
}

Rule businessRule("business files", [](CheckContext& ctx) {
    const auto bySize = FixtureRoundsByClubCount(ReadGeneratedWorld(ctx.root()));
    CheckRounds(ctx, "data\\5kol.tlv", LongestSeason(bySize), false);
    // The trade rounds: ascending, unique, and some within every league's season.
    const std::string trade = "data\\obchody.tlv";
    CheckRounds(ctx, trade, LongestSeason(bySize), true);
    if (tlv::GameFileExists(trade, ctx.root())) {
        const tlv::DataFile f = ReadDataFile(ctx, trade);
        for (const auto& [n, rounds] : bySize) {
            bool some = false;
            for (const auto& line : f.Lines) {
                int r = 0;
                some = some || (tlv::TryStrToInt(line, r) && r >= 1 && r <= rounds);
            }
            if (!some && rounds >= 1) ctx.fail(trade + ": no trade round within a season of " + N(rounds) + " rounds");
        }
    }
    CheckStadiumLimits(ctx);
    for (const auto& [n, rounds] : bySize) {
        CheckRounds(ctx, "data\\spon" + N(n) + ".tlv", rounds, true);
        CheckRounds(ctx, "data\\platy" + N(n) + ".tlv", rounds, true);
    }
});

}  // namespace
}  // namespace worldgen
