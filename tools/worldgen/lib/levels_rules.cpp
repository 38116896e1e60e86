// Checker rules of the levels a player reads and of the lists the new season
// draws from: a league club carries its division as its level, every club of
// a country's divisions enters its national cup, the first European
// qualifying rounds hold clubs of countries with a league, no player starts
// with a skill that a career's losses take below 1, and the pitch table gives
// some clubs of the poorer top divisions more than its bottom step.
#include <algorithm>
#include <map>
#include <string>

#include "platform/core/text.h"
#include "world/newgame.h"
#include "worldgen/lib/common.h"
#include "worldgen/lib/world_checked.h"
#include "worldgen/lib/world_leagues.h"

namespace worldgen {
namespace {

std::string N(int v) { return std::to_string(v); }

// The random part the seeding adds to a listed club's strength is 0..5.
constexpr int kSeedingDraw = 5;

int DivisionOf(const std::string& key) { return key.size() == 4 && key[3] >= '1' && key[3] <= '3' ? key[3] - '0' : 0; }

// The cups screen shows a club's level as its division and the national cup
// lets the lower division play at home by it; the season change writes the
// division into every club it moves.
Rule levels("clubs: a league club's level is its division", [](CheckContext& ctx) {
    const CheckedWorld& w = ReadCheckedWorld(ctx);
    for (const auto& l : w.leagues) {
        if (l.listKey == "jine") continue;
        const int division = DivisionOf(l.listKey);
        int wrong = 0;
        std::string example;
        for (const auto& c : l.clubs)
            if (int(c.Level) != division && wrong++ == 0) example = c.Key.str() + " level " + N(c.Level);
        if (wrong > 0)
            ctx.fail("league " + l.listKey + ": " + N(wrong) + " clubs carry another level than their division " + N(division) +
                     ", such as " + example);
    }
});

// A source of a national cup's list names a league and how many of its team
// list enter; each league stands in one block, so its count must be all of it.
Rule cupEntrants("national cups: every club of the divisions enters", [](CheckContext& ctx) {
    const CheckedWorld& w = ReadCheckedWorld(ctx);
    std::map<std::string, std::map<std::string, int>> divisions;  // country list prefix -> league -> clubs
    for (const auto& l : w.leagues)
        if (l.listKey != "jine") divisions[tlv::AnsiLower(l.league.CountryCode.str())][l.listKey] = l.league.TeamCount;
    for (const auto& [country, leagues] : divisions) {
        const tlv::DataFile cup = ReadDataFile(ctx, "update\\ligy\\" + country + "pohar.tlv");
        std::map<std::string, int> entered;
        for (std::size_t i = 0; i + 1 < cup.Lines.size(); ++i) {
            int count = 0;
            if (leagues.count(cup.Lines[i]) && tlv::TryStrToInt(cup.Lines[i + 1], count)) entered[cup.Lines[i]] += count;
        }
        for (const auto& [key, clubs] : leagues)
            if (entered[key] != clubs)
                ctx.fail(country + "pohar: " + N(entered[key]) + " of the " + N(clubs) + " clubs of " + key + " enter");
    }
});

// The clubs of a country with a league come from its final table, which
// changes every season; the small countries' clubs are the same few.
Rule firstRound("european cups: the first qualifying rounds hold clubs of countries with a league", [](CheckContext& ctx) {
    const CheckedWorld& w = ReadCheckedWorld(ctx);
    std::map<std::string, bool> leagueCountry;
    for (const auto& l : w.leagues)
        if (l.listKey != "jine") leagueCountry[l.league.CountryCode.str()] = true;
    const tlv::DataFile pohary = ReadDataFile(ctx, "update\\data\\pohary.tlv");
    int champions = 0, europa = 0;
    for (std::size_t r = 0; r + 10 < pohary.Lines.size(); r += 11) {
        if (!leagueCountry.count(pohary.Lines[r])) continue;
        int cl = 0, el = 0;
        tlv::TryStrToInt(pohary.Lines[r + 5], cl);  // the last of each five: the first qualifying round
        tlv::TryStrToInt(pohary.Lines[r + 10], el);
        champions += cl;
        europa += el;
    }
    if (champions == 0) ctx.fail("pohary: no country with a league has a place in the first Champions League qualifying round");
    if (europa == 0) ctx.fail("pohary: no country with a league has a place in the first Europa League qualifying round");

    // A small country's places go to its strongest listed clubs, each with
    // 0..5 added: clubs further apart than that enter every season alike.
    std::map<std::string, std::pair<int, int>> span;  // country -> weakest, strongest
    const tlv::DataFile evropa = ReadDataFile(ctx, "update\\data\\evropa.tlv");
    for (std::size_t r = 0; r + 5 < evropa.Lines.size(); r += 6) {
        int sum = 0;
        for (std::size_t k = 2; k <= 5; ++k) {
            int v = 0;
            tlv::TryStrToInt(evropa.Lines[r + k], v);
            sum += v;
        }
        auto [it, fresh] = span.emplace(evropa.Lines[r], std::make_pair(sum / 4, sum / 4));
        it->second.first = std::min(it->second.first, sum / 4);
        it->second.second = std::max(it->second.second, sum / 4);
    }
    for (const auto& [code, s] : span)
        if (s.second - s.first > kSeedingDraw)
            ctx.fail("evropa: the clubs of " + code + " span strengths " + N(s.first) + ".." + N(s.second) + ", more than " +
                     N(kSeedingDraw) + " apart");
});

// The season change takes up to three points a season off a skill and no
// floor stops it: a player must start high enough to keep both at 1 or more.
Rule skills("players: skills that a career's losses keep at 1 or more", [](CheckContext& ctx) {
    const CheckedWorld& w = ReadCheckedWorld(ctx);
    for (const auto& l : w.leagues) {
        int low = 0;
        std::string example;
        for (const auto& c : l.clubs)
            for (int s = 1; s <= c.playerCount(); ++s) {
                const tlv::Thrac& p = c.Players[s];
                const std::string pos = p.Position.str();
                if (p.FS >= CareerSkillFloor(pos, true) && p.TS >= CareerSkillFloor(pos, false)) continue;
                if (low++ == 0) example = p.Name.str() + " (" + pos + ", FS " + N(p.FS) + ", TS " + N(p.TS) + ")";
            }
        if (low > 0)
            ctx.fail("league " + l.listKey + ": " + N(low) + " player(s) start below the skills a career's losses leave at 1, such as " +
                     example);
    }
});

// A new game sets a club's pitch from its eleven's mean FS. The second step
// of the level-1 table lies above the strongest elevens of today's skill
// levels, so only the poorer leagues' tables are asked for a spread.
Rule pitches("stadium levels: the poorer top divisions reach above the bottom pitch step", [](CheckContext& ctx) {
    const CheckedWorld& w = ReadCheckedWorld(ctx);
    std::map<int, int> clubs, above;  // economy level -> top-division clubs, of them above the bottom step
    for (const auto& l : w.leagues) {
        const int economy = l.league.EconomyLevel;
        if (l.listKey == "jine" || DivisionOf(l.listKey) != 1 || (economy != 2 && economy != 3)) continue;
        const int bottom = tlv::StartingPitchLevel(economy, 0, 0);
        for (const auto& c : l.clubs) {
            int fs = 0;
            for (int s = 1; s <= 11 && s <= c.playerCount(); ++s) fs += c.Players[s].FS;
            ++clubs[economy];
            if (tlv::StartingPitchLevel(economy, fs / 11, 0) > bottom) ++above[economy];
        }
    }
    for (const auto& [economy, n] : clubs)
        if (above[economy] == 0)
            ctx.fail("all " + N(n) + " clubs of the top divisions of economy level " + N(economy) + " stand on the bottom pitch step");
});

}  // namespace
}  // namespace worldgen
