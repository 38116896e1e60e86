// Checker rules of the new-game files.
#include <algorithm>
#include <map>
#include <set>

#include <QDir>

#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "world/scenario.h"
#include "world/datafile.h"
#include "world/scrambled.h"
#include "worldgen/lib/common.h"
#include "worldgen/lib/newgame_gen.h"
#include "worldgen/lib/newgame_world.h"
#include "worldgen/lib/worldgen.h"

namespace worldgen {
namespace {

std::string N(int v) { return std::to_string(v); }

// Checks one table per league, found by its club count, so leagues of equal size test the same
// file, each for its own number of rounds. The last league entry is left out, as it is when the
// tables are generated.
Rule fixtures("fixture tables", [](CheckContext& ctx) {
    const FileWorld w = ReadGeneratedWorld(ctx.root());
    for (std::size_t li = 0; li + 1 < w.leagues.size(); ++li) {
        const FileLeague& l = w.leagues[li];
        const int n = l.teamCount, rounds = (n - 1) * l.meetings;
        const std::string name = "data\\los" + N(n) + ".tlv";
        if (!tlv::GameFileExists(name, ctx.root())) {
            ctx.fail(name + " is missing (league " + l.key + ")");
            continue;
        }
        // Tested before the table is sized and read. A league of 24 clubs meeting twice just
        // passes with 23 * 2 = 46 rounds of 24 / 2 = 12 matches.
        if (rounds > 46 || n / 2 > 12) {
            ctx.fail(l.key + ": " + N(rounds) + " rounds of " + N(n / 2) + " matches exceed the schedule");
            continue;
        }
        tlv::ScrambledFileReader f(ctx.path(name));
        // Two text lines precede the pairs, a dot and the byte count. Both must be consumed, or
        // the first slot numbers would be taken from the header.
        f.ReadLine();
        f.ReadLine();
        std::vector<std::vector<std::pair<int, int>>> table(static_cast<std::size_t>(rounds));
        for (int r = 0; r < rounds; ++r)
            for (int m = 0; m < n / 2; ++m) {
                const int h = f.ReadByte(), a = f.ReadByte();
                table[std::size_t(r)].emplace_back(h, a);
            }
        // Asked only once the whole table has been read; a short file would otherwise be judged on
        // bytes it does not hold. A longer file passes, since a table shared by several leagues is
        // as long as the one with the most rounds needs.
        if (f.pastEnd()) {
            ctx.fail(name + " holds fewer than the " + N(rounds) + " rounds of " + l.key);
            continue;
        }
        for (int r = 0; r < rounds; ++r) {
            // With n / 2 matches a round yields at most n different slots, so a set of exactly n
            // means that each plays once. Numbers outside 1..n could also make up that count,
            // which is why the range is tested separately.
            std::set<int> seen;
            for (auto [h, a] : table[std::size_t(r)]) {
                if (h < 1 || h > n || a < 1 || a > n) ctx.fail(name + " round " + N(r + 1) + " names slot outside 1.." + N(n));
                seen.insert(h);
                seen.insert(a);
            }
            if (int(seen.size()) != n) ctx.fail(name + " round " + N(r + 1) + ": a slot plays twice or not at all");
        }
        // One block is n - 1 rounds, a complete round robin, so a league has as many blocks as
        // meetings. Each block must be valid alone, not just the season's total.
        for (int b = 0; b * (n - 1) < rounds; ++b) {
            std::set<std::pair<int, int>> pairs;
            std::map<int, int> balance;
            for (int r = b * (n - 1); r < (b + 1) * (n - 1) && r < rounds; ++r)
                for (auto [h, a] : table[std::size_t(r)]) {
                    // Ordering the two slots makes 3-1 and 1-3 the same pairing. A block has n *
                    // (n - 1) / 2 matches, so that many distinct pairings leave no room for a
                    // repeat: with n = 4, three rounds of two matches must give 6.
                    pairs.insert({std::min(h, a), std::max(h, a)});
                    ++balance[h];
                    --balance[a];
                }
            if (int(pairs.size()) != n * (n - 1) / 2) ctx.fail(name + " block " + N(b + 1) + " is no round robin");
            // Each slot plays n - 1 matches in a block, an odd number for even n, so a difference
            // of one is the best possible: 8 home and 7 away in a block of 16 clubs.
            for (auto [slot, d] : balance)
                if (d > 1 || d < -1) ctx.fail(name + " block " + N(b + 1) + ": slot " + N(slot) + " home and away unbalanced");
        }
        // Only an even number of meetings can be shared equally; with three, one side has to be at
        // home twice.
        if (l.meetings % 2 == 0) {
            std::map<std::pair<int, int>, int> home;
            for (const auto& round : table)
                for (auto [h, a] : round) ++home[{h, a}];
            // The lookup of the reversed pair adds a zero entry if it is absent, which std::map
            // allows during iteration. That zero differs from c and so counts as a mismatch. The
            // loop stops at the first one to give a single message per table.
            for (auto [pr, c] : home)
                if (home[{pr.second, pr.first}] != c) {
                    ctx.fail(name + ": slots " + N(pr.first) + " and " + N(pr.second) + " do not meet home and away alike");
                    break;
                }
        }
    }
});

// The file alternates name and capacity lines. Two separate quotas of three are counted, and one
// stadium may serve both.
Rule stadiums("final stadiums", [](CheckContext& ctx) {
    const FileWorld w = ReadGeneratedWorld(ctx.root());
    const tlv::DataFile d = ReadDataFile(ctx, "update\\data\\stadiony.tlv");
    if (d.Lines.size() % 2) ctx.fail("stadiony: an odd number of lines");
    std::set<std::string> club;
    for (const auto& l : w.leagues)
        for (const auto& c : l.clubs) club.insert(c.stadium);
    int bigFree = 0, unused = 0;
    for (std::size_t i = 0; i + 1 < d.Lines.size(); i += 2) {
        const std::string& name = d.Lines[i];
        int cap = 0;
        if (!tlv::TryStrToInt(d.Lines[i + 1], cap)) ctx.fail("stadiony: capacity of " + name + " is no number");
        bool inside = false;
        // A substring match, stricter than equality: a listed "Arena" is ruled out by a club
        // ground called "Arena North". The unused count below compares whole names instead.
        for (const auto& c : club)
            if (c.find(name) != std::string::npos) inside = true;
        if (cap >= 50000 && !inside) ++bigFree;
        if (!club.count(name)) ++unused;
    }
    if (bigFree < 3) ctx.fail("stadiony: fewer than 3 stadiums of 50000 seats apart from the clubs' grounds");
    if (unused < 3) ctx.fail("stadiony: fewer than 3 stadiums that no club uses");
});

// Compares the twelve lines by position: the year, two clubs as name and code, the tournament
// code, then name, code and host for each of two national tournaments.
Rule holders("title holders", [](CheckContext& ctx) {
    const FileWorld w = ReadGeneratedWorld(ctx.root());
    const tlv::DataFile d = ReadDataFile(ctx, "update\\data\\lmpumsme.tlv");
    if (d.Lines.size() < 12) {
        ctx.fail("lmpumsme: fewer than 12 lines");
        return;
    }
    int year = 0;
    if (!tlv::TryStrToInt(d.Lines[0], year)) ctx.fail("lmpumsme: the year is no number");
    // Indexes 1 and 3 are the club names, each followed by its code. Both must match the same
    // club, so a right name with another country's code is reported.
    for (std::size_t k : {std::size_t(1), std::size_t(3)}) {
        bool found = false;
        for (const auto& l : w.leagues)
            for (const auto& c : l.clubs)
                if (c.name == d.Lines[k] && c.code == d.Lines[k + 1]) found = true;
        if (!found) ctx.fail("lmpumsme: holder " + d.Lines[k] + " (" + d.Lines[k + 1] + ") is no club of the world");
    }
    if (d.Lines[5] != "ks" && d.Lines[5] != "ke") ctx.fail("lmpumsme: tournament code " + d.Lines[5]);
    // These positions hold the codes of holder and host. The holders' names at 6 and 9 are not
    // compared.
    for (std::size_t k : {std::size_t(7), std::size_t(8), std::size_t(10), std::size_t(11)})
        if (!w.nation(d.Lines[k])) ctx.fail("lmpumsme: " + d.Lines[k] + " is no national team");
});

// Recomputes the flow of teams from the entrants in pohary and compares it with the stage sizes in
// epkola. The wrong number of lines ends the rule at once, because the fixed indexes below depend
// on all 44.
Rule europe("european stages", [](CheckContext& ctx) {
    const tlv::DataFile pohary = ReadDataFile(ctx, "update\\data\\pohary.tlv");
    const tlv::DataFile ep = ReadDataFile(ctx, "update\\data\\epkola.tlv");
    if (ep.Lines.size() != 44) {
        ctx.fail("epkola: " + N(int(ep.Lines.size())) + " numbers, not 21 + 23");
        return;
    }
    std::vector<int> cl(22), el(24);
    for (int i = 1; i <= 21; ++i) cl[std::size_t(i)] = tlv::StrToInt(ep.Lines[std::size_t(i - 1)]);
    for (int i = 1; i <= 23; ++i) el[std::size_t(i)] = tlv::StrToInt(ep.Lines[std::size_t(20 + i)]);
    int c[6] = {0}, e[6] = {0};
    // A record is a key and ten numbers: five CL entry counts, then five EL ones, both from stage
    // 5 down to 1. So s = 5 reads offset 1 and s = 1 offset 5, while the EL counts sit at offsets
    // 6 to 10. The SAC record is not added to the sums.
    for (std::size_t i = 0; i + 10 < pohary.Lines.size(); i += 11) {
        if (pohary.Lines[i] == "SAC") continue;
        for (int s = 5; s >= 1; --s) c[s] += tlv::StrToInt(pohary.Lines[i + 1 + std::size_t(5 - s)]);
        for (int s = 5; s >= 1; --s) e[s] += tlv::StrToInt(pohary.Lines[i + 6 + std::size_t(5 - s)]);
    }
    for (int i = 1; i <= 21; ++i)
        if (cl[std::size_t(i)] % 2 || cl[std::size_t(i)] > 128 || cl[std::size_t(i)] < 0) ctx.fail("epkola: CL stage " + N(i) + " is not an even count up to 128");
    for (int i = 1; i <= 23; ++i)
        if (el[std::size_t(i)] % 2 || el[std::size_t(i)] > 128 || el[std::size_t(i)] < 0) ctx.fail("epkola: EL stage " + N(i) + " is not an even count up to 128");
    // Stages 1 to 8 are four two-legged rounds, stored as equal neighbours, so the sums further
    // down need only the odd stages.
    for (int i = 1; i <= 7; i += 2) {
        if (cl[std::size_t(i)] != cl[std::size_t(i + 1)]) ctx.fail("epkola: the two legs of CL stage " + N(i) + " differ");
        if (el[std::size_t(i)] != el[std::size_t(i + 1)]) ctx.fail("epkola: the two legs of EL stage " + N(i) + " differ");
    }
    for (int i = 9; i <= 14; ++i) {
        if (cl[std::size_t(i)] != 32) ctx.fail("epkola: CL group day " + N(i) + " is not 32");
        if (el[std::size_t(i)] != 48) ctx.fail("epkola: EL group day " + N(i) + " is not 48");
    }
    const int clKo[] = {16, 16, 8, 8, 4, 4, 2}, elKo[] = {32, 32, 16, 16, 8, 8, 4, 4, 2};
    for (int i = 0; i < 7; ++i)
        if (cl[std::size_t(15 + i)] != clKo[i]) ctx.fail("epkola: CL stage " + N(15 + i));
    for (int i = 0; i < 9; ++i)
        if (el[std::size_t(15 + i)] != elKo[i]) ctx.fail("epkola: EL stage " + N(15 + i));
    // A round passes on half its teams, so each size is the new entrants plus half the previous
    // round. The group stage adds one for the holder: 21 entrants, the holder and 10 winners from
    // a stage 7 of 20 teams make 32.
    if (cl[1] != c[1]) ctx.fail("epkola: CL stage 1 is not the " + N(c[1]) + " first-round entrants");
    if (cl[3] != c[2] + cl[1] / 2) ctx.fail("epkola: CL stage 3 is not its entrants and stage 1's winners");
    if (cl[5] != c[3] + cl[3] / 2) ctx.fail("epkola: CL stage 5 is not its entrants and stage 3's winners");
    if (cl[7] != c[4] + cl[5] / 2) ctx.fail("epkola: CL stage 7 is not its entrants and stage 5's winners");
    if (32 != c[5] + 1 + cl[7] / 2) ctx.fail("epkola: the CL group stage is not its entrants, the holder and stage 7's winners");
    // A lower bound only, unlike the exact tests around it: the generator may enlarge this first
    // stage until the later ones come out at 48.
    if (el[1] < e[1]) ctx.fail("epkola: EL stage 1 has fewer places than entrants");
    if (el[3] != e[2] + el[1] / 2) ctx.fail("epkola: EL stage 3 is not its entrants and stage 1's winners");
    if (el[5] != e[3] + el[3] / 2) ctx.fail("epkola: EL stage 5 is not its entrants and stage 3's winners");
    if (el[7] != e[4] + el[5] / 2 + cl[5] / 2) ctx.fail("epkola: EL stage 7 is not its entrants, stage 5's winners and CL stage 5's losers");
    // Losers of CL stage 7 drop into this group stage as well. For example 15 entrants, the
    // holder, 22 winners from 44 teams and 10 CL losers make 48.
    if (48 != e[5] + 1 + el[7] / 2 + cl[7] / 2) ctx.fail("epkola: the EL group stage does not come to 48");
});

// Checks a qualifying list and the zone files it names. The list starts with the total, followed
// by pairs of zone name and team count. If zoneOfGroup is not null, it receives the zone name once
// per group of six, in file order; a wrong total returns before anything is added.
void CheckZones(CheckContext& ctx, const FileWorld& w, const std::string& list, int total, int groups,
                const std::vector<std::string>& required, std::vector<std::string>* zoneOfGroup) {
    const tlv::DataFile d = ReadDataFile(ctx, list);
    if (d.Lines.empty() || tlv::StrToInt(d.Lines[0]) != total) {
        ctx.fail(list + ": not " + N(total) + " teams");
        return;
    }
    std::set<std::string> all;
    int sum = 0;
    for (std::size_t i = 1; i + 1 < d.Lines.size(); i += 2) {
        const std::string zone = d.Lines[i];
        const int c = tlv::StrToInt(d.Lines[i + 1]);
        if (c % 6 || c < 12) ctx.fail(list + ": zone " + zone + " has " + N(c) + " teams (multiples of 6, two groups at least)");
        const tlv::DataFile z = ReadDataFile(ctx, "update\\repre\\" + zone + ".tlv");
        if (int(z.Lines.size()) != c) ctx.fail("zone " + zone + " lists " + N(int(z.Lines.size())) + " teams, not " + N(c));
        for (const auto& code : z.Lines) {
            if (!w.nation(code)) ctx.fail("zone " + zone + ": " + code + " is not in narodni");
            // The set spans all zones of the list, so a team placed in two zones is found too. A
            // duplicate also leaves the set smaller than the total tested after the loop.
            if (!all.insert(code).second) ctx.fail(list + ": " + code + " is drawn twice");
        }
        if (zoneOfGroup)
            for (int g = 0; g < c / 6; ++g) zoneOfGroup->push_back(zone);
        sum += c;
    }
    if (sum != total || int(all.size()) != total) ctx.fail(list + ": the zones hold " + N(sum) + " teams, not " + N(total));
    if (total / 6 != groups) ctx.fail(list + ": not " + N(groups) + " groups");
    for (const auto& code : required)
        if (!all.count(code)) ctx.fail(list + ": " + code + " is not in the pots");
}

// Each country with a league must take part, and so must the holder and host of the tournament
// concerned. With fewer than twelve lines in lmpumsme those two are not demanded here; the
// title-holder rule reports the short file.
Rule qualifying("national qualifying", [](CheckContext& ctx) {
    const FileWorld w = ReadGeneratedWorld(ctx.root());
    const tlv::DataFile h = ReadDataFile(ctx, "update\\data\\lmpumsme.tlv");
    std::vector<std::string> req;
    for (std::size_t i = 0; i + 1 < w.leagues.size(); ++i) req.push_back(w.leagues[i].code);
    std::vector<std::string> wc = req, eu = req;
    if (h.Lines.size() >= 12) {
        wc.push_back(h.Lines[7]);
        wc.push_back(h.Lines[8]);
        eu.push_back(h.Lines[10]);
        eu.push_back(h.Lines[11]);
    }
    std::vector<std::string> zoneOfGroup;
    CheckZones(ctx, w, "update\\repre\\mskval.tlv", 96, 16, wc, &zoneOfGroup);
    CheckZones(ctx, w, "update\\repre\\mekval.tlv", 48, 8, eu, nullptr);
    const tlv::DataFile kont = ReadDataFile(ctx, "update\\repre\\mskont.tlv");
    // Line g of mskont must name the zone of group g. A zone of 36 teams thus fills six successive
    // lines before the next zone begins.
    for (std::size_t g = 0; g < zoneOfGroup.size(); ++g)
        if (g >= kont.Lines.size() || kont.Lines[g] != zoneOfGroup[g])
            ctx.fail("mskont: line " + N(int(g) + 1) + " is not the zone of qualifying group " + N(int(g) + 1));
});

Rule scenarios("scenarios", [](CheckContext& ctx) {
    const FileWorld w = ReadGeneratedWorld(ctx.root());
    // Returns a pointer into w, valid while w lives, or null for an unknown league or club. The
    // has helper accepts that null and answers false.
    auto club = [&w](const std::string& league, const std::string& key) -> const FileClub* {
        for (const auto& l : w.leagues)
            if (l.key == league)
                for (const auto& c : l.clubs)
                    if (c.key == key) return &c;
        return nullptr;
    };
    auto has = [](const FileClub* c, const std::string& player) {
        if (!c) return false;
        for (const auto& p : c->players)
            if (p.name == player) return true;
        return false;
    };
    const std::string folder = tlv::ResolvePath("update\\scenare", ctx.root());
    const QStringList files = QDir(QString::fromStdString(folder)).entryList({"*.sce"}, QDir::Files, QDir::Name);
    if (files.isEmpty()) ctx.fail("update\\scenare holds no scenario");
    for (const QString& fn : files) {
        const std::string name = fn.toStdString();
        tlv::ScenarioFile s;
        // A scenario that cannot be read is reported with the reader's message, and the loop goes
        // on to the next file.
        try {
            s = tlv::ReadScenarioFile(QDir(QString::fromStdString(folder)).filePath(fn).toStdString());
        } catch (const std::exception& e) {
            ctx.fail(name + ": " + e.what());
            continue;
        }
        if (s.name.empty() || s.id.empty() || tlv::Utf8Length(s.id) > 20) ctx.fail(name + ": name or identifier");
        // Tested only if both keys are given, which leaves scenarios with a free choice of club
        // alone.
        if (tlv::ScenarioValueGiven(s.leagueKey) && tlv::ScenarioValueGiven(s.clubKey) && !club(s.leagueKey, s.clubKey))
            ctx.fail(name + ": the user's club " + s.clubKey + " is not in " + s.leagueKey);
        if (s.goals.size() > 30) ctx.fail(name + ": more than 30 goals");
        for (const auto& c : s.clubChanges)
            if (!club(c.leagueKey, c.clubKey)) ctx.fail(name + ": club change of unknown club " + c.clubKey);
        // A positive pitch level skips the new game's level table for that
        // club, so its equipment level must come from the scenario too.
        std::map<std::string, std::pair<int, int>> levels;  // club: pitch, equipment
        for (const auto& c : s.clubChanges) {
            int v = 0;
            if (c.field != "sthriste" && c.field != "stvybava") continue;
            // An unreadable or absent value counts as 0. Pitch level 3 without an equipment change
            // therefore gives 3 and 0 and is reported, while equipment alone passes, since the
            // pitch stays at 0.
            auto& l = levels[c.leagueKey + "/" + c.clubKey];
            (c.field == "sthriste" ? l.first : l.second) = tlv::TryStrToInt(c.value, v) ? v : 0;
        }
        for (const auto& [where, l] : levels)
            if (l.first > 0 && (l.first > 10 || l.second < 1 || l.second > 10))
                ctx.fail(name + ": " + where + " gets pitch level " + std::to_string(l.first) + " and equipment level " +
                         std::to_string(l.second) + ", both must be 1..10");
        // Counts the players each club gains through transfers and through edits whose mode is not
        // Z, which add someone new. Departures are not deducted: a squad of 28 may gain two, but
        // not three, even if somebody leaves.
        std::map<std::string, int> arrivals;
        for (const auto& t : s.transfers)
            if (tlv::ScenarioValueGiven(t.toLeague)) ++arrivals[t.toLeague + "/" + t.toClub];
        for (const auto& p : s.playerEdits)
            if (tlv::AnsiUpper(p.mode) != "Z") ++arrivals[p.leagueKey + "/" + p.clubKey];
        for (const auto& [where, n] : arrivals) {
            // Splits at the first slash, so league keys must not contain one. Unknown clubs are
            // skipped here and reported by the loops below.
            const std::size_t slash = where.find('/');
            const FileClub* c = club(where.substr(0, slash), where.substr(slash + 1));
            if (c && int(c->players.size()) + n > 30) ctx.fail(name + ": " + where + " has no room for " + std::to_string(n) + " more players");
        }
        for (const auto& t : s.transfers) {
            // Looks the player up in the world as generated, not after earlier transfers, so a
            // second move of the same player from his new club would be reported.
            if (!has(club(t.fromLeague, t.fromClub), t.player)) ctx.fail(name + ": " + t.player + " is not in " + t.fromClub);
            if (tlv::ScenarioValueGiven(t.toLeague) && !club(t.toLeague, t.toClub))
                ctx.fail(name + ": transfer to unknown club " + t.toClub);
        }
        for (const auto& p : s.playerEdits) {
            const FileClub* c = club(p.leagueKey, p.clubKey);
            if (!c) ctx.fail(name + ": player edit in unknown club " + p.clubKey);
            // The current name stands before the first semicolon. Without one, find gives npos and
            // the whole line is taken.
            const std::string who = p.nameLine.substr(0, p.nameLine.find(';'));
            if (tlv::AnsiUpper(p.mode) == "Z" && !has(c, who)) ctx.fail(name + ": " + who + " is not in " + p.clubKey);
        }
    }
});

}  // namespace
}  // namespace worldgen
