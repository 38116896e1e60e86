// The files a new game reads beyond the leagues and clubs: the fixture
// tables, the season's schedule template, the stadiums of the cup finals, the
// title holders and hosts, the European stage sizes, the national-team
// qualifying zones and the scenarios.
#include <algorithm>
#include <map>
#include <set>

#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "world/scenario.h"
#include "worldgen/lib/common.h"
#include "worldgen/lib/newgame_gen.h"
#include "worldgen/lib/newgame_world.h"
#include "worldgen/lib/worldgen.h"

namespace worldgen {

// Derives the new-game files that depend on the finished leagues and writes them as a series of
// steps. The free functions hold the calculations and touch no files; the Step objects reread the
// world from the output folder, call them and write the results. Most data passes between steps
// through those files, so the order matters: the leagues and pohary must exist first, and the
// title holders must be written before the qualifying step reads them back. Combinations that
// cannot work raise a GameError instead of producing an inconsistent file.
std::vector<std::pair<int, int>> FixtureRound(int n, int round) {
    // A round robin by the polygon method: team n-1 (0-based) stays, the
    // others turn; home and away alternate so that every club's home and away
    // matches differ by at most one in each block. The second block of
    // rounds has home and away exchanged.
    const int m = n - 1;
    // With n = 4, m is 3: rounds 0 to 2 give 4-1 2-3, then 2-4 3-1, then 4-3 1-2. Round 3 is block
    // 1 with r = 0 and repeats the first as 1-4 3-2.
    const int block = round / m, r = round % m;
    std::vector<std::pair<int, int>> out;
    auto add = [&](int h, int a) {
        // Swapping in odd blocks makes two meetings of a pair one home and one away match. The
        // slots go out 1-based, as the table files store them.
        if (block % 2 == 1) std::swap(h, a);
        out.emplace_back(h + 1, a + 1);
    };
    // The fixed team would otherwise be at home in all rounds of a block; alternating by r keeps
    // its difference to one.
    if (r % 2 == 0) add(n - 1, r);
    else add(r, n - 1);
    // The pairs lie symmetrically around r, so x + y equals 2r modulo m. As m is odd for even n,
    // each pair comes up in just one round of a block. Adding m before the remainder keeps y from
    // going negative.
    for (int k = 1; k < n / 2; ++k) {
        const int x = (r + k) % m, y = (r - k + m) % m;
        if (k % 2 == 1) add(x, y);
        else add(y, x);
    }
    return out;
}

// The table file is named by club count alone, so leagues of the same size share it and the
// longest need decides. With 16 clubs, two meetings take 30 rounds and three take 45, so 45 are
// kept. The last league entry is not counted.
std::map<int, int> FixtureRoundsByClubCount(const FileWorld& w) {
    std::map<int, int> rounds;
    for (std::size_t i = 0; i + 1 < w.leagues.size(); ++i) {
        const FileLeague& l = w.leagues[i];
        int& r = rounds[l.teamCount];
        r = std::max(r, (l.teamCount - 1) * l.meetings);
    }
    return rounds;
}

// Turns the entry counts per country into the team count of each European stage. The CL sizes
// follow directly from the entrants; the EL first stage is searched for, because its size must
// make the group stage come to exactly 48.
EuropeanStages DeriveEuropeanStages(const tlv::LineList& pohary) {
    int cl[6] = {0}, el[6] = {0};
    for (std::size_t i = 0; i + 10 < pohary.size(); i += 11) {
        if (pohary[i] == "SAC") continue;  // the holders' record: its numbers are never read
        // Each record lists the counts from stage 5 down to 1, CL first: s = 5 is at offset 1 for
        // the CL and 6 for the EL, s = 1 at 5 and 10.
        for (int s = 5; s >= 1; --s) cl[s] += tlv::StrToInt(pohary[i + 1 + std::size_t(5 - s)]);
        for (int s = 5; s >= 1; --s) el[s] += tlv::StrToInt(pohary[i + 6 + std::size_t(5 - s)]);
    }
    EuropeanStages st;
    const int clGroup = cl[5] + 1, elGroup = el[5] + 1;  // each holder enters its group stage
    // Each round is its own entrants plus the winners of the round before, half of its teams. The
    // halving truncates, so the evenness test that follows is what guarantees that no team was
    // lost.
    const int c1 = cl[1], c3 = cl[2] + c1 / 2, c5 = cl[3] + c3 / 2, c7 = cl[4] + c5 / 2;
    auto even = [](int v) { return v >= 0 && v % 2 == 0 && v <= 128; };
    if (!even(c1) || !even(c3) || !even(c5) || !even(c7) || clGroup + c7 / 2 != 32)
        throw tlv::GameError("pohary: the Champions League places do not fill 32 group places (" + std::to_string(c1) +
                             ", " + std::to_string(c3) + ", " + std::to_string(c5) + ", " + std::to_string(c7) +
                             ", group " + std::to_string(clGroup) + ")");
    int e1 = -1, e3 = 0, e5 = 0, e7 = 0;
    // Starts at the entrants rounded up to even (13 gives 14) and takes the smallest size that
    // fits, so the first stage can have more places than entrants. Growth is halved in each round:
    // 16 more places here add 8, 4 and 2 teams to the next rounds and one to the group stage.
    for (int cand = el[1] + (el[1] % 2); cand <= 128 && e1 < 0; cand += 2) {
        // The losers of CL stage 5 join the third qualifying round counted here as t7, and those
        // of CL stage 7 enter the group stage directly.
        const int t3 = el[2] + cand / 2, t5 = el[3] + t3 / 2, t7 = el[4] + t5 / 2 + c5 / 2;
        if (even(t3) && even(t5) && even(t7) && elGroup + t7 / 2 + c7 / 2 == 48) {
            e1 = cand;
            e3 = t3;
            e5 = t5;
            e7 = t7;
        }
    }
    if (e1 < 0) throw tlv::GameError("pohary: the Europa League places do not fill 48 group places");
    // One number per match day: four two-legged rounds, six group days, then the knockout rounds
    // with two legs each and a single final. That makes 21 entries for the CL and 23 for the EL,
    // the split the checker expects.
    st.champions = {c1, c1, c3, c3, c5, c5, c7, c7, 32, 32, 32, 32, 32, 32, 16, 16, 8, 8, 4, 4, 2};
    st.europa = {e1, e1, e3, e3, e5, e5, e7, e7, 48, 48, 48, 48, 48, 48, 32, 32, 16, 16, 8, 8, 4, 4, 2};
    return st;
}

// Picks the qualifying teams and divides them into zones. The required codes come first and are
// taken once even if listed twice, for instance when a holder also has a league; the strongest
// remaining nations fill up to the total. With splitByRegion there are two zones, otherwise a
// single one filled from European nations.
QualifyingZones MakeQualifyingZones(const FileWorld& w, const std::vector<std::string>& required, int total,
                                    bool splitByRegion) {
    std::vector<std::string> chosen;
    auto add = [&chosen](const std::string& c) {
        if (std::find(chosen.begin(), chosen.end(), c) == chosen.end()) chosen.push_back(c);
    };
    for (const auto& c : required) add(c);
    std::vector<FileNation> rest = w.nations;
    std::stable_sort(rest.begin(), rest.end(), [&](const FileNation& a, const FileNation& b) {
        // European nations first for the European Championship, then the strongest.
        if (!splitByRegion && w.isEuropean(a.code) != w.isEuropean(b.code)) return w.isEuropean(a.code);
        return a.strength > b.strength;
    });
    for (const auto& n : rest) {
        if (int(chosen.size()) >= total) break;
        // Required teams have been added already, so this limits only the filling. Too few
        // European nations then end in the error below.
        if (!splitByRegion && !w.isEuropean(n.code)) continue;
        add(n.code);
    }
    if (int(chosen.size()) < total)
        throw tlv::GameError("national teams: " + std::to_string(chosen.size()) + " of the " + std::to_string(total) +
                             " qualifying teams exist");
    chosen.resize(std::size_t(total));
    // A code without a nation record counts as strength 0 and sorts to the end of its zone.
    auto strength = [&w](const std::string& c) {
        const FileNation* n = w.nation(c);
        return n ? n->strength : 0;
    };
    QualifyingZones z;
    if (!splitByRegion) {
        z.zones.push_back({"kvalme", chosen});
    } else {
        std::vector<std::string> eu, other;
        for (const auto& c : chosen) (w.isEuropean(c) ? eu : other).push_back(c);
        // Zone sizes are multiples of 6 with at least two groups each.
        int euSize = int(eu.size()) / 6 * 6;
        euSize = std::clamp(euSize, 12, total - 12);
        // European teams stand first in the joined list, so the cut moves the surplus into the
        // second zone or fills the first with others. Of 38, two go to kvalsvet; with 7, five
        // others join kvaleuropa.
        std::vector<std::string> all = eu;
        all.insert(all.end(), other.begin(), other.end());
        z.zones.push_back({"kvaleuropa", std::vector<std::string>(all.begin(), all.begin() + euSize)});
        z.zones.push_back({"kvalsvet", std::vector<std::string>(all.begin() + euSize, all.end())});
    }
    // Sorted again because the required teams were placed ahead of the rest regardless of
    // strength. The stable sort keeps equal teams in their earlier order.
    for (auto& zone : z.zones)
        std::stable_sort(zone.codes.begin(), zone.codes.end(),
                         [&](const std::string& a, const std::string& b) { return strength(a) > strength(b); });
    return z;
}

namespace {

FileWorld World(Context& ctx) { return ReadGeneratedWorld(ctx.options().out); }

// Takes leagues with a 1 in their key and at least one club, which lets Strongest use the first
// club unchecked. The pointers refer into w, so w must outlive the result.
std::vector<const FileLeague*> TopLeagues(const FileWorld& w) {
    std::vector<const FileLeague*> out;
    for (std::size_t i = 0; i + 1 < w.leagues.size(); ++i)
        if (w.leagues[i].key.find('1') != std::string::npos && !w.leagues[i].clubs.empty()) out.push_back(&w.leagues[i]);
    return out;
}

// Needs a league with clubs. On equal strength the earlier club stays.
const FileClub& Strongest(const FileLeague& l) {
    const FileClub* best = &l.clubs.front();
    for (const auto& c : l.clubs)
        if (c.strength() > best->strength()) best = &c;
    return *best;
}

// Writes one table per club count. An odd count is refused, because a round could not give every
// club a match.
Step fixtures(850, "fixture tables", [](Context& ctx) {
    const FileWorld w = World(ctx);
    for (const auto& [n, rounds] : FixtureRoundsByClubCount(w)) {
        if (n < 2 || n % 2 != 0) throw tlv::GameError("a league of " + std::to_string(n) + " clubs has no fixture table");
        if (rounds > 46) throw tlv::GameError("a league of " + std::to_string(n) + " clubs plays more than 46 rounds");
        FileWriter f(ctx, "data\\los" + std::to_string(n) + ".tlv");
        f.Str(".");
        // The number of bytes that follow, two per match: 16 clubs and 30 rounds give 30 * 8 * 2 =
        // 480. It must agree with the loops below.
        f.Int(rounds * (n / 2) * 2);
        for (int r = 0; r < rounds; ++r)
            for (const auto& [h, a] : FixtureRound(n, r)) {
                f.Byte(h);
                f.Byte(a);
            }
        f.Commit();
    }
});

Step stadiums(860, "stadiums", [](Context& ctx) {
    const FileWorld w = World(ctx);
    std::set<std::string> clubStadiums;
    for (const auto& l : w.leagues)
        for (const auto& c : l.clubs) clubStadiums.insert(c.stadium);
    // True also when s is only part of a club's ground, the same test the checker applies to the
    // large stadiums.
    auto inClubName = [&](const std::string& s) {
        for (const auto& c : clubStadiums)
            if (c.find(s) != std::string::npos) return true;
        return false;
    };
    static const char* const kBig[] = {
        "Aréna Stříbrná zátoka", "Národní stadion Korund", "Olympijský ovál Severka", "Velký stadion u Jezera",
        "Aréna Modrý horizont", "Stadion Tří korun", "Arena Kontinental", "Stadion Zlatá brána",
        "Aréna Orlí hnízdo", "Stadion Polární záře", "Královský stadion Vindava", "Aréna Pod Hvězdami"};
    static const char* const kMid[] = {
        "Stadion Na Terase", "Městský stadion Lipnice", "Sportovní areál Kamenec", "Stadion U Mlýna",
        "Stadion Na Výšinách", "Aréna Sokolí vrch", "Stadion Pod Hradbami", "Stadion Lesní cesta"};
    tlv::LineList lines;
    std::set<std::string> used;
    // A name that is taken or contained in a club ground gets a number, starting with 2 and
    // counting up from the unchanged base, so it becomes "X 2" or "X 3", not "X 2 3".
    auto add = [&](std::string name, int capacity) {
        int suffix = 2;
        const std::string base = name;
        while (inClubName(name) || used.count(name)) name = base + " " + std::to_string(suffix++);
        used.insert(name);
        lines.push_back(name);
        lines.push_back(std::to_string(capacity));
    };
    // Two draws form the capacity in hundreds: 72 and 4 give 72400. The smallest large stadium has
    // 50000 seats, the limit at which the checker counts it.
    for (const char* n : kBig) add(n, ctx.between(50, 95) * 1000 + ctx.between(0, 9) * 100);
    for (const char* n : kMid) add(n, ctx.between(18, 45) * 1000 + ctx.between(0, 9) * 100);
    WriteDataFile(ctx, "update\\data\\stadiony.tlv", lines);
});

// Draws two different top divisions and makes the strongest club of each a title holder, then
// picks holder and host of two national tournaments. Divisions of economy 1 are preferred; with
// fewer than two, all top divisions are eligible.
Step holders(860, "title holders", [](Context& ctx) {
    const FileWorld w = World(ctx);
    std::vector<const FileLeague*> tops = TopLeagues(w);
    std::vector<const FileLeague*> rich;
    for (const auto* l : tops)
        if (l->economy == 1) rich.push_back(l);
    if (rich.size() < 2) rich = tops;
    if (rich.size() < 2) throw tlv::GameError("title holders need two top divisions");
    const int a = ctx.between(0, int(rich.size()) - 1);
    // Drawn from one value fewer and moved up past a, so the two always differ without drawing
    // again. With five divisions and a = 2, a draw of 1 stays 1 while 2 becomes 3.
    int b = ctx.between(0, int(rich.size()) - 2);
    if (b >= a) ++b;
    const FileClub& cl = Strongest(*rich[std::size_t(a)]);
    const FileClub& el = Strongest(*rich[std::size_t(b)]);
    // National teams: holder and host among the countries with a league.
    std::vector<std::string> leagueCountries, europeanLeagueCountries;
    for (const auto* l : tops) {
        // Leaves out countries without a national team, which is why the nation lookups for the
        // output lines need no null check.
        if (!w.nation(l->code)) continue;
        leagueCountries.push_back(l->code);
        if (w.isEuropean(l->code)) europeanLeagueCountries.push_back(l->code);
    }
    if (leagueCountries.size() < 2) throw tlv::GameError("title holders need two national teams with a league");
    if (europeanLeagueCountries.size() < 2) europeanLeagueCountries = leagueCountries;
    auto pickTwo = [&ctx](const std::vector<std::string>& v) {
        const int x = ctx.between(0, int(v.size()) - 1);
        int y = ctx.between(0, int(v.size()) - 2);
        if (y >= x) ++y;
        return std::make_pair(v[std::size_t(x)], v[std::size_t(y)]);
    };
    const auto [wcHolder, wcHost] = pickTwo(leagueCountries);
    const auto [euHolder, euHost] = pickTwo(europeanLeagueCountries);
    // The order is fixed: the qualifying step and the checker read holder and host by index, 7 and
    // 8 for the first tournament and 10 and 11 for the second.
    tlv::LineList lines = {"2026",           cl.name, rich[std::size_t(a)]->code,   el.name,
                           rich[std::size_t(b)]->code, "ks",    w.nation(wcHolder)->name, wcHolder,
                           wcHost,           w.nation(euHolder)->name, euHolder,        euHost};
    WriteDataFile(ctx, "update\\data\\lmpumsme.tlv", lines);
});

Step europe(870, "european stages", [](Context& ctx) {
    const tlv::DataFile pohary = tlv::DataFile::Read(ctx.path("update\\data\\pohary.tlv"));
    const EuropeanStages st = DeriveEuropeanStages(pohary.Lines);
    tlv::LineList lines;
    for (int v : st.champions) lines.push_back(std::to_string(v));
    for (int v : st.europa) lines.push_back(std::to_string(v));
    WriteDataFile(ctx, "update\\data\\epkola.tlv", lines);
});

// Writes one file per zone with its team codes, and the list itself: the total, then name and size
// of each zone. The total is summed from the zones, so the two cannot disagree.
void WriteZones(Context& ctx, const std::string& list, const QualifyingZones& z) {
    int total = 0;
    for (const auto& zone : z.zones) total += int(zone.codes.size());
    tlv::LineList lines = {std::to_string(total)};
    for (const auto& zone : z.zones) {
        lines.push_back(zone.name);
        lines.push_back(std::to_string(zone.codes.size()));
        WriteDataFile(ctx, "update\\repre\\" + zone.name + ".tlv", zone.codes);
    }
    WriteDataFile(ctx, list, lines);
}

// Needs the title holders on disk. The at calls throw on a file that is too short, before any zone
// is written.
Step qualifying(870, "national qualifying", [](Context& ctx) {
    const FileWorld w = World(ctx);
    const tlv::DataFile holders = tlv::DataFile::Read(ctx.path("update\\data\\lmpumsme.tlv"));
    // Lines after the count: year, CL, EL, code, WC holder (name, code), WC host, Euro holder, Euro host.
    const std::string wcHolder = holders.Lines.at(7), wcHost = holders.Lines.at(8);
    const std::string euHolder = holders.Lines.at(10), euHost = holders.Lines.at(11);
    std::vector<std::string> required;
    for (std::size_t i = 0; i + 1 < w.leagues.size(); ++i) required.push_back(w.leagues[i].code);
    std::vector<std::string> wcReq = required, euReq = required;
    wcReq.push_back(wcHolder);
    wcReq.push_back(wcHost);
    euReq.push_back(euHolder);
    euReq.push_back(euHost);
    const QualifyingZones wc = MakeQualifyingZones(w, wcReq, 96, true);
    WriteZones(ctx, "update\\repre\\mskval.tlv", wc);
    // The World Cup zones are also kept in the context, not just in files; the European ones are
    // written only.
    ctx.data<QualifyingZones>() = wc;
    WriteZones(ctx, "update\\repre\\mekval.tlv", MakeQualifyingZones(w, euReq, 48, false));
    // The zone of each World Cup qualifying group, as WorldCupZoneName reads it.
    tlv::LineList zoneOfGroup;
    // One line per group of six in zone order: zones of 36 and 60 teams give six lines of the
    // first name and ten of the second.
    for (const auto& zone : wc.zones)
        for (std::size_t g = 0; g < zone.codes.size() / 6; ++g) zoneOfGroup.push_back(zone.name);
    WriteDataFile(ctx, "update\\repre\\mskont.tlv", zoneOfGroup);
});

// MakeScenarios throws if the world has no suitable pair of divisions or no second country, in
// which case no scenario file is written.
Step scenarios(880, "scenarios", [](Context& ctx) {
    const FileWorld w = World(ctx);
    for (const auto& s : MakeScenarios(w)) {
        FileWriter f(ctx, "update\\scenare\\" + s.first);
        tlv::WriteScenario(f, s.second);
        f.Commit();
    }
});

}  // namespace
}  // namespace worldgen
