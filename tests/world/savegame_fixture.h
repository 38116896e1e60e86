#pragma once
// A running game filled with varied values for the save-game tests and the
// benchmark: every field the save carries gets a value from a seeded
// generator (through the save's own field lists, so no field is forgotten),
// the leagues, caches and working files are set up by hand.
#include <random>
#include <string>

#include "world/datafile.h"
#include "world/gamestate.h"
#include "world/savegame.h"
#include "world/savegame_sections.h"

namespace tlvtest {

// Walks a stored form like the reader, but invents every value.
class Filler {
public:
    static constexpr bool reading = true;
    explicit Filler(uint32_t seed) : rng_(seed) {}

    template <int N>
    void S(tlv::FixedText<N>& t) { t = text(N); }
    void S(std::string& s) { s = text(200); }
    void I(int32_t& v) { v = int32_t(rng_()) / (pick(3) == 0 ? 1 : 1000); }
    void I(tlv::Word& w) { w = pick(65536); }
    void L(int64_t& v) { v = (int64_t(rng_()) << 20) - (int64_t(1) << 40); }
    // Counts (plain ints) get a count; byte fields a value every byte field takes.
    void B(int& count) { count = pick(31); }
    template <typename X>
    void B(X& v) { v = pick(101); }
    template <typename X>
    void T(X& v) { v = pick(2) == 1; }
    template <typename X>
    void Opt(X& v) { v = pick(2) == 1; }
    void R(std::string& s) { s = text(300) + "\r\n" + text(50); }
    void D(double& v) { v = pick(2) ? pick(101) : pick(100000) / 1000.0; }
    int byte() { return pick(101); }
    // Every record is filled field by field, none taken as blank.
    bool skip(std::string_view, std::size_t) { return false; }
    void section(int) {}
    int32_t readInt() { return pick(1000); }

    int pick(int n) { return int(rng_() % uint32_t(n)); }
    std::string text(int max) {
        static const char* const pieces[] = {"a", "Z", " ", "č", "ř", "Š", "ů", "7", ",", "-", "é", "ň", "x", "Ý"};
        if (pick(6) == 0) return {};
        int n = 1 + pick(std::min(max, 12));
        std::string s;
        for (int k = 0; k < n; ++k) s += pieces[pick(14)];
        return s;
    }

private:
    std::mt19937 rng_;
};

// Any value but the blank player gives a player slot a name, so that the
// highest slot with data is the highest named one.
inline void NameEveryFilledSlot(tlv::Ttym& t) {
    for (int s = 1; s <= 30; ++s)
        if (t.Players[s].Name.empty() && !(t.Players[s] == tlv::Thrac{})) t.Players[s].Name = "Hráč ,Doplněný" + std::to_string(s);
}

// A world of two leagues (the one played and the other teams), `clubs` clubs
// in the played league, its caches and working files, all fields varied.
inline void BuildVariedGame(uint32_t seed, int clubs = 16) {
    using namespace tlv;
    ResetGame();
    GameState& g = Game();
    Filler f(seed);
    // Every table the save carries from section 11 on, the career and the matches.
    saveforms::StoredTablesFrom11(f, g);
    saveforms::StoredCareerHeader(f, g.Career);
    for (int s = 1; s <= 40; ++s) saveforms::StoredCareerSeason(f, g.Career.Seasons[s], g);
    saveforms::StoredMatchTables(f, g);
    for (int s = 1; s <= 24; ++s) NameEveryFilledSlot(g.LeagueTeams[s]);
    NameEveryFilledSlot(g.NationalTeam);

    g.LeagueCount = 2;
    g.UserTeamSlot = 3;
    try {
        g.UpdateCode = ProgramUpdateCode();
    } catch (const std::exception&) {
        g.UpdateCode = "";  // a program folder without update data (benchmarks run anywhere)
    }
    g.RosterVersionLine = "Verze 1.0 ; soupisky 2024";
    g.GameStartTime = "21.12.2026 18:00";
    g.RecentTeams.setLength(3);
    g.RecentTeams[0] = "abc01";
    g.RecentTeams[2] = "Žďár";
    g.Leagues.setLength(3);
    auto& l1 = g.Leagues[1];
    l1.Key = "abc1";
    l1.Name = "První liga Abc";
    l1.CountryCode = "abc";
    l1.CountryName = "Abcánie";
    l1.CupName = "Pohár Abc";
    l1.TeamCount = clubs;
    l1.Meetings = 2;
    l1.EconomyLevel = 1;
    l1.Teams.setLength(clubs + 1);
    for (int k = 1; k <= clubs; ++k) {
        l1.Teams[k].Name = "Klub " + std::to_string(k);
        l1.Teams[k].Key = "abc" + std::to_string(k);
        l1.Teams[k].Level = 1;
        g.LeagueTeams[k].Key = l1.Teams[k].Key;
    }
    auto& l2 = g.Leagues[2];
    l2.Key = "jine";
    l2.Name = "Ostatní";
    l2.TeamCount = 5;
    l2.Teams.setLength(6);
    for (int k = 1; k <= 5; ++k) {
        l2.Teams[k].Name = "Cizí " + std::to_string(k);
        l2.Teams[k].Key = "xyz" + std::to_string(k);
        l2.Teams[k].CountryCode = "xyz";  // not carried by the save
        Ttym t;
        t.Key = l2.Teams[k].Key;
        t.Name = l2.Teams[k].Name;
        t.ShortName = "C" + std::to_string(k);
        t.CountryCode = "xyz";
        t.Capacity = 1000 * k;
        t.Level = 2;
        for (int p = 1; p <= 3 + k; ++p) {
            t.Players[p].Name = "Jan ,Cizinec" + std::to_string(p);
            t.Players[p].Position = "Z";
            t.Players[p].Age = 20 + p;
            t.Players[p].FS = 10 + p;
            t.Players[p].TS = 12 + p;
        }
        g.TeamCache.put(t.Key.str(), t);
    }
    g.CurrentLeague = l1;
    Ttym national;
    national.Key = "abc";
    national.Name = "Abcánie";
    for (int p = 1; p <= 22; ++p) {
        auto& pl = national.Players[p];
        pl.Name = "Reprezentant ,Č" + std::to_string(p);
        pl.Position = "O";
        pl.HomeClub = "abc" + std::to_string(p % clubs + 1);
        pl.SeasonGoals = p % 5;
        pl.Value = 100000 * p;
        pl.Form = p % 20;
        pl.MarkSum = p * 7;
    }
    g.TeamCache.put("repre-abc", national);
    g.TeamCacheBuilt = true;

    auto& cache = FileCache::Instance();
    cache.Clear();
    cache.Store("rozpis", {"p", "l", "*", "n", "k"});
    cache.Store("pohary", {"Pohár", "3"});
    cache.Store("evropa", {});
    cache.Store("abcpohar", {"Klub 1", "Klub 2"});
    cache.Store("abcrtymy", {"Řecko", "Čína"});

    DiaryTexts() = {};
    DiaryTexts().Font = "Arial Narrow,12,0";
    DiaryTexts().Color = "clWhite";
    DiaryTexts().Pages[0] = "První stránka\r\ns řádky";
    DiaryTexts().Pages[40] = "Poznámky";
}

}  // namespace tlvtest
