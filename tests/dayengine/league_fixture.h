/*
 * Fills the global game state with a small, predictable league so a test can run day engine steps
 * without real data. MakeLeague is the entry point: it resets the state, stores spare names,
 * builds the clubs and their players, then adds the schedule and the season template. Everything
 * lands in the shared Game(), Day(), name list and file cache objects, so a test makes its own
 * changes after that call.
 */
#pragma once
#include <memory>

#include "world/names.h"
// A small synthetic league filled in code: T clubs of 22 players, a round-robin
// schedule and the generated season template in the file cache.
#include <algorithm>
#include <string>

#include "dayengine/world_access.h"
#include "platform/core/asker.h"
#include "platform/core/random.h"
#include "worldgen/lib/rozpis_gen.h"

namespace tlv::testing {

inline Thrac MakePlayer(const std::string& name, const std::string& pos, int skill) {
    Thrac p;
    p.Name = name;
    p.Position = pos;
    p.Nationality = "TST";
    p.FS = skill;
    p.TS = skill;
    p.Age = 25;
    p.PriceLevel = 1;
    // Priced at level 1 to agree with PriceLevel; a test that changes the level or the skills
    // later leaves this value as it was.
    p.Value = PlayerPrice(skill, skill, 1, 0);
    p.ContractYears = 2;
    p.Wage = 1000;
    p.Condition = 100.0;
    p.Form = 10;
    return p;
}

// Circle method: rounds 1..(T-1) and the return rounds with home and away swapped.
inline void MakeSchedule(int T, int meetings) {
    auto& g = Game();
    std::vector<int> ring;
    for (int i = 1; i <= T; ++i) ring.push_back(i);
    const int half = T - 1;
    for (int r = 1; r <= half; ++r) {
        for (int k = 0; k < T / 2; ++k) {
            // Pairs the ring from both ends inwards, so T must be even: an odd T would leave the
            // middle club without a match.
            int a = ring[std::size_t(k)], b = ring[std::size_t(T - 1 - k)];
            if ((r + k) % 2) std::swap(a, b);
            for (int m = 0; m < meetings; ++m) {
                // With T = 4, round 2 has its return match in round 2 + 3 = 5.
                TFixture& f = g.LeagueSchedule[r + m * half][k + 1];
                f.Home = m % 2 ? b : a;
                f.Away = m % 2 ? a : b;
            }
        }
        // Club 1 stays put while the last club moves to second place: 1 2 3 4 becomes 1 4 2 3.
        std::rotate(ring.begin() + 1, ring.end() - 1, ring.end());
    }
}

// A season template of one day code a character ("lpl" gives "l", "p", "l").
inline std::vector<std::string> Lines(const std::string& codes) {
    std::vector<std::string> v;
    for (char c : codes) v.emplace_back(1, c);
    return v;
}

// MakeLeague stores its own template under this key, so call this after it.
inline void SetTemplate(const std::vector<std::string>& lines) { FileCache::Instance().Store("rozpis", lines); }

// Names for the players the squad completion and the youth intake generate.
inline void StoreFallbackNames() {
    if (NameLists().Contains("jine")) return;
    auto names = std::make_unique<TJmena>();
    names->Nation = "jine";
    names->FirstNames = {"Jan", "Petr"};
    names->Surnames = {"Dorost", "Mladý"};
    NameLists().Store(std::move(names));
}

inline void MakeLeague(int T = 16, int meetings = 2) {
    ResetGame();
    auto& g = Game();
    StoreFallbackNames();
    Tliga lg;
    lg.Key = "tst1";
    lg.Name = "Testovací liga";
    lg.TeamCount = T;
    lg.CountryCode = "TST";
    lg.EconomyLevel = 1;
    lg.Meetings = meetings;
    lg.CupName = "Pohár";
    // Clubs count from 1, so index 0 stays unused.
    lg.Teams.setLength(T + 1);
    for (int c = 1; c <= T; ++c) {
        Ttym& t = g.LeagueTeams[c];
        t.Key = "club" + std::to_string(c);
        t.Name = "Klub " + std::to_string(c);
        t.ShortName = "K" + std::to_string(c);
        t.Level = 1;
        t.StadiumName = "Stadion " + std::to_string(c);
        t.Capacity = 10000;
        t.CountryCode = "TST";
        t.PlayStyle = "n";
        // Slots 1-11 are the eleven, 12-16 the bench and 17-22 the reserves; tests rely on these
        // positions by slot number.
        const char* pos[] = {"B", "O", "O", "O", "O", "Z", "Z", "Z", "Z", "U", "U",
                             "B", "O", "Z", "Z", "U", "B", "O", "O", "Z", "Z", "U"};
        // Skills run from 30 to 44 without randomness: slot 1 of club 1 gets 30 + 10 % 15 = 40.
        for (int j = 1; j <= 22; ++j)
            t.Players[j] = MakePlayer("Hráč" + std::to_string(j) + " ,Klub" + std::to_string(c), pos[j - 1],
                                      30 + (j * 7 + c * 3) % 15);
        t.Captain = t.Players[5].Name;
        lg.Teams[c].Key = t.Key;
        lg.Teams[c].Name = t.Name;
    }
    g.Leagues.setLength(2);
    g.Leagues[1] = lg;
    g.LeagueCount = 1;
    g.CurrentLeague = lg;
    g.CurrentLeague.Teams.clear();
    Day() = DayGlobals{};
    g.UserTeamSlot = 1;
    g.Career.Season = 1;
    g.SeasonDay = 1;
    g.LeagueRound = 1;
    g.FriendlyNumber = 1;
    g.NationalCupTeams[0] = 8;
    g.ExtraSeasonDays = 1;
    MakeSchedule(T, meetings);
    SetTemplate(worldgen::SeasonTemplateLines());
}

}  // namespace tlv::testing
