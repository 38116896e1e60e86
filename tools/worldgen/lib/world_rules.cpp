// Checker rules of the leagues, clubs, players and the files around them:
// everything the league list, the information and team files, the European
// places, the national cups, the qualifying schedule and the kit, crest and
// flag archives must satisfy for the game's readers.
#include <QImage>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>

#include "platform/core/text.h"
#include "world/datafile.h"
#include "world/leaguefiles.h"
#include "world/names_format.h"
#include "world/pictures.h"
#include "world/scrambled.h"
#include "worldgen/lib/common.h"
#include "worldgen/lib/world_checked.h"

namespace worldgen {

// Reads the generated files back from disk and reports each broken rule through ctx.fail. The
// league, club and nation data are parsed once into a CheckedWorld, which the context keeps and
// the checks share; whichever check asks first fills it, so they do not rely on an order among
// themselves. The cup, qualifying, stadium and picture files are read by the checks that need
// them. A failure seldom ends a check, so one run can list many problems. The Rule objects near
// the end tie a title to each check, and LevelOfEleven supplies the club figures that the league
// shape is judged by.
const CheckedWorld& ReadCheckedWorld(const CheckContext& ctx) {
    if (ctx.checkedWorld) return *ctx.checkedWorld;
    auto read = std::make_shared<CheckedWorld>();
    CheckedWorld& w = *read;
    for (const auto& e : tlv::ReadLeagueListFile(ctx.path("update\\data\\ligy.tlv"))) {
        CheckedLeague l;
        l.league.Name = e.Name;
        l.league.Key = e.Key;
        l.league.CountryCode = e.CountryCode;
        l.listKey = e.Key;
        // The information file has to be read before the team file: the next line takes TeamCount
        // from l.league to know how many clubs to read.
        tlv::ReadLeagueInfoFile(ctx.path("update\\ligy\\" + e.Key + "info.tlv"), l.league);
        l.clubs = tlv::ReadTeamFileClubs(ctx.path("update\\tymy\\" + e.Key + "tymy.tlv"), l.league.TeamCount);
        w.leagues.push_back(std::move(l));
    }
    tlv::DataFile nations = ReadDataFile(ctx, "update\\data\\narodni.tlv");
    // Nations are records of six lines, of which only the code and the name are kept. The bound i
    // + 5 leaves out an incomplete record at the end, and a code listed twice keeps its last name.
    for (std::size_t i = 0; i + 5 < nations.Lines.size(); i += 6) w.nations[nations.Lines[i]] = nations.Lines[i + 1];
    // The pointer is stored only after everything has been read, so a reader that throws leaves no
    // half-filled world behind for the next check.
    ctx.checkedWorld = std::move(read);
    return *ctx.checkedWorld;
}

namespace {

// The length is tested first, since the three-letter range and k[3] need four characters. "abc2"
// passes; "Abc2", "abc4" and "abc" do not.
bool IsLowerKey(const std::string& k) {
    return k.size() == 4 && std::all_of(k.begin(), k.begin() + 3, [](char c) { return c >= 'a' && c <= 'z'; }) &&
           k[3] >= '1' && k[3] <= '3';
}

// Walks the list once in file order, remembering the current country and its last division. The
// last entry is expected to be "jine", which has no divisions, so the loop stops one short of the
// end.
void CheckLeagues(CheckContext& ctx) {
    const CheckedWorld& w = ReadCheckedWorld(ctx);
    // Has to return here: the back() calls below need at least one league.
    if (w.leagues.empty()) return ctx.fail("the league list is empty");
    if (w.leagues.size() > 127) ctx.fail(std::to_string(w.leagues.size()) + " leagues, more than 127");
    if (w.leagues.back().listKey != "jine") ctx.fail("the last league is \"" + w.leagues.back().listKey + "\", not \"jine\"");
    std::set<std::string> keys, finishedCountries;
    std::string country;
    int lastDivision = 0;
    for (std::size_t i = 0; i + 1 < w.leagues.size(); ++i) {
        const tlv::Tliga& l = w.leagues[i].league;
        const std::string key = l.Key.str();
        if (!keys.insert(key).second) ctx.fail("league key " + key + " twice");
        // The code below cuts the key into country and digit, so a malformed key is skipped. The
        // skipped league does not update lastDivision either, so a bad key in second place also
        // makes the country's third division report as out of order.
        if (!IsLowerKey(key)) {
            ctx.fail("league key \"" + key + "\" is not three lower-case letters and a level digit 1..3");
            continue;
        }
        if (tlv::AnsiLower(l.CountryCode.str()) != key.substr(0, 3))
            ctx.fail("league " + key + ": country code " + l.CountryCode.str() + " does not match the key");
        if (!w.nations.count(l.CountryCode.str()))
            ctx.fail("league " + key + ": country code " + l.CountryCode.str() + " is not a nation of narodni.tlv (same case)");
        const int division = key[3] - '0';
        // A change of country closes the previous one. For the order A, B, A the step to B puts A
        // into finishedCountries, and the second A is then found there and reported.
        if (l.CountryCode.str() != country) {
            if (finishedCountries.count(l.CountryCode.str())) ctx.fail("leagues of " + l.CountryCode.str() + " do not stand together");
            finishedCountries.insert(country);
            country = l.CountryCode.str();
            if (division != 1) ctx.fail("league " + key + ": the country's leagues do not start with its top division");
        } else if (division != lastDivision + 1) {
            ctx.fail("league " + key + ": divisions out of order");
        }
        lastDivision = division;
        // With i + 2 at the list's size, the next entry is the closing "jine", so this league is
        // the last real one. In a list of four entries that is i = 2. Otherwise a league is the
        // lowest when the next one belongs to another country.
        const bool lowest = i + 2 >= w.leagues.size() || w.leagues[i + 1].league.CountryCode.str() != country;
        if (division == 1 && l.Promoted != 0) ctx.fail("top division " + key + " promotes " + std::to_string(int(l.Promoted)));
        if (lowest && l.Relegated != 0) ctx.fail("lowest division " + key + " relegates " + std::to_string(int(l.Relegated)));
        // The neighbours' keys are rebuilt from the league's own key: "abc2" must name "abc1"
        // above it and, unless it is the lowest, "abc3" below. The upper league of a top division
        // and the lower league of a lowest one are not looked at.
        if (division > 1 && l.UpperLeague.str() != key.substr(0, 3) + char('0' + division - 1))
            ctx.fail("league " + key + ": upper league \"" + l.UpperLeague.str() + "\"");
        if (!lowest && l.LowerLeague.str() != key.substr(0, 3) + char('0' + division + 1))
            ctx.fail("league " + key + ": lower league \"" + l.LowerLeague.str() + "\"");
        if (l.EconomyLevel < 1 || l.EconomyLevel > 3) ctx.fail("league " + key + ": economy level " + std::to_string(int(l.EconomyLevel)));
        if (l.BudgetRatioNum <= 0 || l.BudgetRatioDen <= 0) ctx.fail("league " + key + ": budget ratio must be positive");
    }
}

// Every club meets the others m times, which takes (n - 1) * m rounds: 24 clubs with two meetings
// give exactly the 46 allowed, 12 clubs with four give 44, and 14 with four would give 52. The
// tests form one chain, so a league reports only the first rule it breaks.
void CheckLeagueSizes(CheckContext& ctx) {
    const CheckedWorld& w = ReadCheckedWorld(ctx);
    for (std::size_t i = 0; i + 1 < w.leagues.size(); ++i) {
        const tlv::Tliga& l = w.leagues[i].league;
        const int n = l.TeamCount, m = l.Meetings;
        const std::string what = "league " + l.Key.str() + " (" + std::to_string(n) + " clubs, " + std::to_string(m) + " meetings)";
        if (n % 2 != 0 || n < 8 || n > 24) ctx.fail(what + ": clubs must be even, 8..24");
        else if ((n - 1) * m > 46) ctx.fail(what + ": more than 46 rounds");
        else if (m == 2 && n < 14) ctx.fail(what + ": two meetings need 14..24 clubs");
        else if (m == 4 && n != 8 && n != 10 && n != 12) ctx.fail(what + ": four meetings need 8, 10 or 12 clubs");
        else if (m != 2 && m != 4) ctx.fail(what + ": meetings must be 2 or 4");
    }
}

// Keys and names must be unique over all leagues together, "jine" included, which is why the sets
// live outside the loops. Comparisons are made in lower case, so two keys that differ only in case
// count as the same.
void CheckClubs(CheckContext& ctx) {
    const CheckedWorld& w = ReadCheckedWorld(ctx);
    std::set<std::string> keys, names, shortNames;
    std::set<std::string> codes, nationNames;
    for (const auto& [code, name] : w.nations) {
        codes.insert(tlv::AnsiLower(code));
        nationNames.insert(tlv::AnsiLower(name));
    }
    for (const auto& cl : w.leagues)
        for (const auto& c : cl.clubs) {
            const std::string key = c.Key.str();
            const std::string where = "club " + key + " (" + cl.listKey + ")";
            if (key.empty() || key.size() > 16) ctx.fail(where + ": key of " + std::to_string(key.size()) + " characters (1..16)");
            if (!keys.insert(tlv::AnsiLower(key)).second) ctx.fail(where + ": duplicated team key");
            if (codes.count(tlv::AnsiLower(key))) ctx.fail(where + ": key equals a country code");
            if (c.Name.empty() || c.Name.length() > 36) ctx.fail(where + ": full name of " + std::to_string(c.Name.length()) + " characters (1..36)");
            if (!names.insert(tlv::AnsiLower(c.Name.str())).second) ctx.fail(where + ": duplicated full name " + c.Name.str());
            // A club may go without a short name; empty ones are left out of the set, or the
            // second such club would be reported as a duplicate.
            if (!c.ShortName.empty() && !shortNames.insert(tlv::AnsiLower(c.ShortName.str())).second)
                ctx.fail(where + ": duplicated short name " + c.ShortName.str());
            if (nationNames.count(tlv::AnsiLower(c.Name.str())) || nationNames.count(tlv::AnsiLower(c.ShortName.str())))
                ctx.fail(where + ": a name equals a national team's name");
            // The clubs of "jine" come from various countries and have no common code to match;
            // for them only the next test applies, that the code is a known nation.
            if (cl.listKey != "jine" && c.CountryCode.str() != cl.league.CountryCode.str())
                ctx.fail(where + ": country code " + c.CountryCode.str() + " differs from its league's");
            if (!w.nations.count(c.CountryCode.str())) ctx.fail(where + ": country code " + c.CountryCode.str() + " is no nation");
            if (c.Capacity <= 0) ctx.fail(where + ": capacity " + std::to_string(c.Capacity));
            if (c.Level < 1 || c.Level > 3) ctx.fail(where + ": level " + std::to_string(int(c.Level)));
        }
}

void CheckPlayers(CheckContext& ctx) {
    const CheckedWorld& w = ReadCheckedWorld(ctx);
    // Byte fields are stored shifted by ByteOffset, so the sum is what counts, not the value
    // itself. A stored 10 or 13 would be taken for a line break and 26 for the end of a text file,
    // which cuts the data short for a reader that works by lines.
    auto byteOk = [](int v) {
        const int stored = v + tlv::scrambled::ByteOffset;
        return stored != 10 && stored != 13 && stored != 26;
    };
    for (const auto& cl : w.leagues) {
        // Top division means a league key ending in 1; the stricter skill floor below applies to
        // these clubs alone.
        const bool top = cl.listKey != "jine" && cl.listKey.size() == 4 && cl.listKey[3] == '1';
        for (const auto& c : cl.clubs) {
            const std::string where = "club " + c.Key.str();
            const int count = c.playerCount();
            if (count < 16) ctx.fail(where + ": only " + std::to_string(count) + " players");
            if (!byteOk(c.Level) || !byteOk(count)) ctx.fail(where + ": a byte field would read as a line break or the end of the file");
            // The file is read into the squad slots as it stands: it must be in line-up order.
            int keepers = 0, forwards = 0;
            // Squad slots count from 1, and the first eleven are the starting line-up. The second
            // bound keeps the count within a squad of fewer than eleven.
            for (int s = 1; s <= 11 && s <= count; ++s) {
                keepers += c.Players[s].Position == "B";
                forwards += c.Players[s].Position == "U";
            }
            // Slot 1 being a goalkeeper and the count being exactly one together mean that slots 2
            // to 11 hold outfield players. Slot 12 is the reserve goalkeeper.
            if (!(c.Players[1].Position == "B") || keepers != 1 || forwards < 1 || !(c.Players[12].Position == "B"))
                ctx.fail(where + ": squad not in line-up order (slot 1 and 12 a goalkeeper, one goalkeeper and a forward in 1..11)");
            // Started afresh for each club: the same name may occur in two clubs, but not twice in
            // one.
            std::set<std::string> seen;
            for (int s = 1; s <= count; ++s) {
                const tlv::Thrac& p = c.Players[s];
                const std::string name = p.Name.str();
                const auto comma = name.find(" ,");
                // Both parts must be present. In "Ab ,Cd" the separator is found at 2 and 2 + 2 is
                // less than the length of 6, so it passes; " ,Cd" is found at 0 and "Ab ," leaves
                // nothing after the separator, so both fail.
                if (comma == std::string::npos || comma == 0 || comma + 2 >= name.size())
                    ctx.fail(where + ": player name \"" + name + "\" is not \"First ,Surname\"");
                if (p.Name.length() > 60) ctx.fail(where + ": player name of " + std::to_string(p.Name.length()) + " characters");
                if (!seen.insert(name).second) ctx.fail(where + ": player " + name + " twice");
                if (tlv::PositionLetterExact(p.Position.str()).empty()) ctx.fail(where + ": " + name + " has position \"" + p.Position.str() + "\"");
                if (p.Age < 17 || p.Age > 36) ctx.fail(where + ": " + name + " is " + std::to_string(int(p.Age)));
                if (p.FS < 1 || p.FS > 50 || p.TS < 1 || p.TS > 50) ctx.fail(where + ": " + name + " has skills outside 1..50");
                if (!byteOk(p.Age) || !byteOk(p.FS) || !byteOk(p.TS)) ctx.fail(where + ": " + name + ": a byte field would end a line or the file");
                // Level-1 prices of weaker players would come out of the lower formula negative.
                if (top && int(p.FS) + int(p.TS) < 44)
                    ctx.fail(where + ": top-division player " + name + " has (FS + TS) / 2 below 22");
                if (!w.nations.count(p.Nationality.str())) ctx.fail(where + ": " + name + " of unknown nation " + p.Nationality.str());
            }
        }
    }
}

std::string OneDecimal(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// The match engine gives believable football only on leagues that are not
// flat: a few strong clubs, a broad middle, a few weak ones, and goalkeepers
// below their outfield players. A generator change that flattens the leagues
// fails here.
constexpr int kMinLeagueSpread = 10;     // strongest minus weakest eleven
// On the scale of (FS + TS) / 2, the one on which LevelOfEleven gives both means.
constexpr double kMinKeeperGap = 3.0;    // outfield mean minus goalkeepers' mean
// Takes one ElevenLevel per club and compares the extremes of strength and the league's two means.
// The mixed "jine" entry and leagues of fewer than four clubs are passed over, as their spread
// says little.
void CheckLeagueShape(CheckContext& ctx) {
    const CheckedWorld& w = ReadCheckedWorld(ctx);
    for (const auto& cl : w.leagues) {
        if (cl.listKey == "jine" || cl.clubs.size() < 4) continue;
        // Starting values beyond any strength that skills of 1..50 can give, so the first club
        // replaces both.
        int lo = 1000, hi = -1000;
        double keepers = 0, outfield = 0;
        for (const auto& c : cl.clubs) {
            const ElevenLevel e = LevelOfEleven(c);
            lo = std::min(lo, e.strength);
            hi = std::max(hi, e.strength);
            keepers += e.keeper;
            outfield += e.outfield;
        }
        // Means of the clubs' own means: each club weighs the same, however many players it has.
        // The skip above guarantees that the divisor is at least 4.
        keepers /= double(cl.clubs.size());
        outfield /= double(cl.clubs.size());
        if (hi - lo < kMinLeagueSpread)
            ctx.fail("league " + cl.listKey + ": strength of eleven spans only " + std::to_string(lo) + ".." +
                     std::to_string(hi) + " (at least " + std::to_string(kMinLeagueSpread) + " apart)");
        if (outfield - keepers < kMinKeeperGap)
            ctx.fail("league " + cl.listKey + ": goalkeepers average " + OneDecimal(keepers) + " against outfield " +
                     OneDecimal(outfield) + " (at least " + OneDecimal(kMinKeeperGap) + " below)");
    }
}

// Counts players by nationality, not by the country of their club, so those playing abroad or in a
// "jine" club add to their nation's pool. Only countries with a league of their own are held to
// the minimum.
void CheckNationalSquads(CheckContext& ctx) {
    const CheckedWorld& w = ReadCheckedWorld(ctx);
    // Players of a country's nationality by position, over every club of the world.
    std::map<std::string, std::map<std::string, int>> pool;
    for (const auto& cl : w.leagues)
        for (const auto& c : cl.clubs)
            for (int s = 1; s <= c.playerCount(); ++s) pool[c.Players[s].Nationality.str()][c.Players[s].Position.str()]++;
    // A squad needs 3, 8, 9 and 5; twice that leaves room for injuries.
    const std::pair<const char*, int> need[] = {{"B", 6}, {"O", 16}, {"Z", 18}, {"U", 10}};
    std::set<std::string> countries;
    // The closing "jine" entry is left out, as it stands for no single country.
    for (std::size_t i = 0; i + 1 < w.leagues.size(); ++i) countries.insert(w.leagues[i].league.CountryCode.str());
    for (const auto& code : countries)
        for (const auto& [pos, n] : need)
            if (pool[code][pos] < n)
                ctx.fail(code + ": " + std::to_string(pool[code][pos]) + " players of position " + pos + ", at least " + std::to_string(n) + " needed");
}

// Goes through pohary, evropa and then the two cup files of each league country. The sets of
// league countries and league keys are gathered first, because the later parts look up codes and
// list names in them.
void CheckWorkingFiles(CheckContext& ctx) {
    const CheckedWorld& w = ReadCheckedWorld(ctx);
    std::set<std::string> leagueCountries, leagueKeys;
    for (std::size_t i = 0; i + 1 < w.leagues.size(); ++i) {
        leagueCountries.insert(w.leagues[i].league.CountryCode.str());
        leagueKeys.insert(w.leagues[i].listKey);
    }
    // pohary: records of 11 lines, the holders' "SAC" last.
    tlv::DataFile pohary = ReadDataFile(ctx, "update\\data\\pohary.tlv");
    // The order of the two tests matters: only a non-empty file whose length is a multiple of 11
    // reaches the subtraction, so it has at least 11 lines and the unsigned index cannot wrap
    // around.
    if (pohary.Lines.size() % 11 != 0) ctx.fail("pohary: " + std::to_string(pohary.Lines.size()) + " lines, not records of 11");
    else if (pohary.Lines.empty() || pohary.Lines[pohary.Lines.size() - 11] != "SAC")
        ctx.fail("pohary: the last record is not \"SAC\"");
    for (std::size_t r = 0; r + 10 < pohary.Lines.size(); r += 11) {
        const std::string& code = pohary.Lines[r];
        if (code != "SAC" && !w.nations.count(code)) ctx.fail("pohary: " + code + " is not a nation (same case as narodni.tlv)");
        // The ten lines after the code are place counts; zero is allowed, a negative number or
        // other text is not.
        for (int k = 1; k <= 10; ++k) {
            int places = 0;
            if (!tlv::TryStrToInt(pohary.Lines[r + std::size_t(k)], places) || places < 0)
                ctx.fail("pohary: " + code + " has a place count that is no number");
        }
    }
    // evropa: records of 6 lines, at most 10 clubs a country, none of a league country.
    tlv::DataFile evropa = ReadDataFile(ctx, "update\\data\\evropa.tlv");
    if (evropa.Lines.size() % 6 != 0) ctx.fail("evropa: " + std::to_string(evropa.Lines.size()) + " lines, not records of 6");
    std::map<std::string, int> perCountry;
    for (std::size_t r = 0; r + 5 < evropa.Lines.size(); r += 6) {
        const std::string& code = evropa.Lines[r];
        // Compared with == so that a country is reported once, at its eleventh club, and not again
        // for the twelfth and later ones.
        if (++perCountry[code] == 11) ctx.fail("evropa: more than 10 clubs of " + code);
        if (!w.nations.count(code)) ctx.fail("evropa: " + code + " is not a nation (same case as narodni.tlv)");
        if (leagueCountries.count(code)) ctx.fail("evropa: " + code + " has a league; its clubs belong in its rtymy list");
    }
    // National cups: each stage's blocks name known lists and add up to its clubs.
    for (const auto& code : leagueCountries) {
        const std::string lower = tlv::AnsiLower(code);
        tlv::DataFile rt = ReadDataFile(ctx, "update\\ligy\\" + lower + "rtymy.tlv");
        if (rt.Lines.size() % 6 != 0) ctx.fail(lower + "rtymy: not records of 6 lines");
        // The number of clubs in the country's rtymy list, at six lines each; a cup block cannot
        // draw more than this from it.
        const int further = int(rt.Lines.size() / 6);
        tlv::DataFile cup = ReadDataFile(ctx, "update\\ligy\\" + lower + "pohar.tlv");
        // One cursor runs through the whole cup file. The stages have no markers of their own, so
        // each must consume exactly its lines or the next one starts at the wrong place.
        std::size_t i = 0;
        // Clubs that come through from the stage before; they join the clubs that the next stage
        // brings in itself.
        int winners = 0;
        for (int stage = 0; stage < 3; ++stage) {
            if (i >= cup.Lines.size()) {
                ctx.fail(lower + "pohar: ends in stage " + std::to_string(stage));
                break;
            }
            int clubs = 0;
            tlv::TryStrToInt(cup.Lines[i++], clubs);
            // An empty preliminary stage is its count line alone, with no pairs after it. Reading
            // a pair here would swallow the start of the next stage.
            if (stage == 0 && clubs == 0) continue;
            // As the draw reads it: at least one pair, so a stage without
            // clubs of its own still ends with an "end" pair.
            int filled = 0;
            // Each pair is a list name and a number of clubs. A stage of 20 with the pairs 16 and
            // 4 stops as soon as 20 are filled, without looking for an "end"; the line after that
            // is taken as the next stage's count.
            for (bool first = true; (first || filled < clubs) && i + 1 < cup.Lines.size(); first = false) {
                const std::string& source = cup.Lines[i];
                int n = 0;
                tlv::TryStrToInt(cup.Lines[i + 1], n);
                i += 2;
                // The cursor has already moved past the pair, so the "end" is consumed. If it
                // comes before the stage is full, the comparison after the loop reports the
                // shortage.
                if (source == "end") break;
                const bool league = leagueKeys.count(source) != 0;
                // A source is either the key of a league or the country's own rtymy list.
                if (!league && source != lower + "rtymy") ctx.fail(lower + "pohar: unknown list \"" + source + "\"");
                if (!league && n > further) ctx.fail(lower + "pohar: " + std::to_string(n) + " clubs from " + source + ", which holds " + std::to_string(further));
                filled += n;
            }
            if (filled != clubs) ctx.fail(lower + "pohar: stage " + std::to_string(stage) + " fills " + std::to_string(filled) + " of " + std::to_string(clubs));
            // Half of a stage's clubs go through. For example, 8 preliminary clubs leave 4
            // winners; 36 more make 40 in the first main stage and leave 20; the second main stage
            // must then bring in 12 of its own to reach 32.
            if (stage == 0) winners = clubs / 2;
            // Tested before winners is overwritten below, since the total needs the preliminary
            // winners. An odd total could not be split into pairs.
            if (stage == 1 && (clubs + winners) % 2 != 0) ctx.fail(lower + "pohar: the first main stage has an odd number of clubs");
            if (stage == 1) winners = (clubs + winners) / 2;
            if (stage == 2 && clubs + winners != 32)
                ctx.fail(lower + "pohar: the second main stage has " + std::to_string(clubs + winners) + " clubs, not 32");
        }
    }
}

// Looks at the form of the records only: a known nation, a name and a positive capacity. Whether
// the capacity suits the nation is the business of CheckStadiumSizes.
void CheckNationalStadiums(CheckContext& ctx) {
    const CheckedWorld& w = ReadCheckedWorld(ctx);
    tlv::DataFile f = ReadDataFile(ctx, "update\\data\\narstad.tlv");
    if (f.Lines.size() % 3 != 0) ctx.fail("narstad: not records of 3 lines");
    for (std::size_t r = 0; r + 2 < f.Lines.size(); r += 3) {
        int capacity = 0;
        if (!w.nations.count(f.Lines[r])) ctx.fail("narstad: " + f.Lines[r] + " is not a nation (same case as narodni.tlv)");
        // The limit counts characters, not bytes: the leading "Národní stadion " is 16 characters
        // but 18 bytes in UTF-8.
        if (f.Lines[r + 1].empty() || tlv::Utf8Length(f.Lines[r + 1]) > 40) ctx.fail("narstad: stadium name of " + f.Lines[r]);
        if (!tlv::TryStrToInt(f.Lines[r + 2], capacity) || capacity <= 0) ctx.fail("narstad: capacity of " + f.Lines[r]);
    }
}

// Reads the file in the order in which WriteNationalFiles writes it: a line, a number, then 60
// bytes for ten matchdays of three pairs, home row first.
void CheckQualifyingSchedule(CheckContext& ctx) {
    tlv::ScrambledFileReader f(ctx.path("update\\repre\\loskval.tlv"));
    // The two header values are not checked, but must be read to bring the reader to the first
    // pair.
    f.ReadLine();
    f.ReadInt();
    // Pairs are ordered, so 1-6 and 6-1 are two different games, as the two halves of the schedule
    // require.
    std::set<std::pair<int, int>> games;
    for (int day = 1; day <= 10; ++day) {
        std::set<int> rows;
        for (int k = 0; k < 3; ++k) {
            const int a = f.ReadByte(), b = f.ReadByte();
            if (a < 1 || a > 6 || b < 1 || b > 6 || a == b) ctx.fail("loskval: matchday " + std::to_string(day) + " pairs " + std::to_string(a) + "-" + std::to_string(b));
            rows.insert(a);
            rows.insert(b);
            if (!games.insert({a, b}).second) ctx.fail("loskval: " + std::to_string(a) + "-" + std::to_string(b) + " twice");
        }
        // Three pairs name six rows; fewer distinct ones mean that some row plays twice that day
        // and another not at all.
        if (rows.size() != 6) ctx.fail("loskval: matchday " + std::to_string(day) + " does not hold every row once");
    }
    if (f.pastEnd()) ctx.fail("loskval: ends before matchday 10");
    // Six rows with five opponents each give 6 * 5 = 30 ordered pairs. With valid rows and no
    // repeats, 30 games therefore cover each pairing once at home and once away.
    if (games.size() != 30) ctx.fail("loskval: not a double round robin of rows 1..6");
}

// The index is read from the bare path and the pictures from the same path with ".tlv" added.
// Every entry present is decoded and tested, expected or not; then each expected name must have
// been found, regardless of case. Surplus entries are not reported.
void CheckPictureEntries(CheckContext& ctx, const std::string& archive, const std::set<std::string>& expected) {
    const std::string path = ctx.path(archive);
    std::set<std::string> found;
    for (const auto& [name, offset] : tlv::ReadArchiveIndex(path)) {
        found.insert(tlv::AnsiLower(name));
        // The 20 characters include the extension: the longest club key CheckClubs allows, 16,
        // plus ".png" fills them exactly.
        if (name.size() > 20) ctx.fail(archive + ": entry name " + name + " longer than 20 characters");
        QImage img = tlv::DecodePicture(tlv::ReadArchiveBlob(path + ".tlv", offset), tlv::PictureKind::Png, name);
        // The null test is needed beside the size test: a picture that failed to decode has width
        // and height 0 and would pass as square. The size itself is free, so crests of 128 pixels
        // and kits of 48 both fit.
        if (img.isNull() || img.width() != img.height()) ctx.fail(archive + ": " + name + " is not a square PNG");
        else if (!tlv::IsRgbOrRgba(img)) ctx.fail(archive + ": " + name + " is not 8-bit RGB or RGBA");
    }
    for (const auto& e : expected)
        if (!found.count(tlv::AnsiLower(e))) ctx.fail(archive + ": no entry " + e);
}

// Builds the list of names each archive must hold, then has CheckPictureEntries compare it with
// the file.
void CheckPictures(CheckContext& ctx) {
    const CheckedWorld& w = ReadCheckedWorld(ctx);
    std::map<std::string, std::set<std::string>> byPrefix;
    for (const auto& cl : w.leagues) {
        // Archives belong to a country, not to a league, so the clubs of "abc1" and "abc2" are
        // gathered under one prefix, "abc". The prefixes must stay the same as those
        // DrawWorldPictures writes under.
        const std::string prefix = cl.listKey == "jine" ? "jine" : tlv::AnsiLower(cl.league.CountryCode.str());
        for (const auto& c : cl.clubs) byPrefix[prefix].insert(c.Key.str() + ".png");
    }
    for (const auto& [prefix, entries] : byPrefix) {
        CheckPictureEntries(ctx, "update\\dresy\\" + prefix + "dresy", entries);
        CheckPictureEntries(ctx, "update\\znaky\\" + prefix + "znk", entries);
    }
    std::set<std::string> nations;
    for (const auto& [code, name] : w.nations) nations.insert(code + ".png");
    CheckPictureEntries(ctx, "update\\znaky\\vlajky", nations);
    // Added only after the flags have been checked: the two fallback kits are required in the
    // national kit archive and have no flag.
    nations.insert("fij.png");
    nations.insert("zim.png");
    CheckPictureEntries(ctx, "update\\dresy\\dresyrepre", nations);
}

// The checks above are local to this file and are named nowhere else in it, so a new one needs a
// Rule here to take part.
Rule leaguesRule("leagues: ligy.tlv and the information files", &CheckLeagues);
Rule sizesRule("leagues: club counts and meetings", &CheckLeagueSizes);
Rule clubsRule("clubs: keys and names", &CheckClubs);
Rule playersRule("clubs: players", &CheckPlayers);
Rule shapeRule("leagues: shape of strength", &CheckLeagueShape);
Rule squadsRule("national squads: players per position", &CheckNationalSquads);
Rule workingRule("working files: pohary, evropa, rtymy, pohar", &CheckWorkingFiles);
Rule stadiumRule("national teams: narstad.tlv", &CheckNationalStadiums);
Rule qualifyingRule("national teams: loskval.tlv", &CheckQualifyingSchedule);
Rule picturesRule("kits, crests and flags", &CheckPictures);

}  // namespace

// Rates a club by its best goalkeeper and ten best outfield players, whatever slots they hold.
// With a goalkeeper of FS + TS = 40 and ten others of 50, the sum is 540: strength is 540 / 22 =
// 24, keeper 20.0 and outfield 25.0.
ElevenLevel LevelOfEleven(const tlv::Ttym& c) {
    std::vector<int> gk, out;
    for (int s = 1; s <= c.playerCount(); ++s)
        (c.Players[s].Position == "B" ? gk : out).push_back(int(c.Players[s].FS) + int(c.Players[s].TS));
    // Sorting through reverse iterators puts the highest sums first, so gk[0] is the best
    // goalkeeper and the first ten of out are the best outfield players.
    std::sort(gk.rbegin(), gk.rend());
    std::sort(out.rbegin(), out.rend());
    ElevenLevel e;
    int sum = gk.empty() ? 0 : gk[0], outSum = 0, outN = 0;
    for (std::size_t i = 0; i < out.size() && i < 10; ++i) outSum += out[i], ++outN;
    sum += outSum;
    // Eleven players with two skills each make 22 values, and the integer division drops the
    // fraction. The divisor stays 22 for a shorter squad, so missing players lower the strength,
    // while the outfield mean below divides by the players actually counted.
    e.strength = sum / 22;
    e.keeper = gk.empty() ? 0 : gk[0] / 2.0;
    // Without outfield players the mean is 0 instead of a division by zero; the goalkeeper's
    // figure above is guarded in the same way.
    e.outfield = outN ? outSum / (2.0 * outN) : 0;
    return e;
}

}  // namespace worldgen
