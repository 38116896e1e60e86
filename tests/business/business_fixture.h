#pragma once
// A synthetic league for the business tests: the league fixture's clubs with
// money, the business hooks installed, and checks every test ends with.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "business/businessday.h"
#include "business/negotiations.h"
#include "business/state.h"
#include "dayengine/league_fixture.h"
#include "world/allclubs.h"
#include "world/gamestate.h"
#include "world/teamcache.h"

namespace tlvtest {

inline void BusinessLeague(int T = 16) {
    tlv::testing::MakeLeague(T);
    auto& g = tlv::Game();
    for (int c = 1; c <= T; ++c) g.LeagueTeams[c].Money = 100000000;
    g.DayCode = "p";
    tlv::Contract().clear();
    tlv::Business() = tlv::BusinessState{};
    tlv::InstallBusinessServices();
}

// A league abroad beside the synthetic one: `teams` clubs in the team cache,
// player j of club c of skill `base` + c + (3 j mod 7) (so club c is the
// c-th weakest), in the synthetic league's 22 places (three goalkeepers, three defenders,
// four midfielders and two forwards among the reserves).
struct OuterLeague {
    std::string key;  // four characters, the last the division ("abc1")
    int level = 1;
    int teams = 16;
    int base = 30;
};

// The world: the synthetic league first, then `leagues` in that order, then
// the league of other teams ("jine", `otherTeams` clubs of level 1, skills as
// an OuterLeague of base 30). With `namesakes` every club abroad names its
// players alike, so each holds every name the others offer.
inline void OuterWorld(const std::vector<OuterLeague>& leagues, int otherTeams = 0, bool namesakes = false) {
    auto& g = tlv::Game();
    tlv::InitTeamCache();
    std::vector<OuterLeague> all = leagues;
    all.push_back({"jine", 1, otherTeams, 30});
    g.Leagues.setLength(int(all.size()) + 2);
    const char* pos[] = {"B", "O", "O", "O", "O", "Z", "Z", "Z", "Z", "U", "U",
                         "B", "O", "Z", "Z", "U", "B", "O", "O", "Z", "Z", "U"};
    for (std::size_t l = 0; l < all.size(); ++l) {
        const OuterLeague& o = all[l];
        tlv::Tliga lg;
        lg.Key = o.key;
        lg.Name = "Liga " + o.key;
        lg.TeamCount = o.teams;
        lg.EconomyLevel = o.level;
        lg.Meetings = 2;
        lg.CountryCode = o.key.substr(0, 3);
        lg.Teams.setLength(o.teams + 1);
        for (int c = 1; c <= o.teams; ++c) {
            tlv::Ttym t;
            t.Key = o.key + "_" + std::to_string(c);
            t.Name = "Klub " + o.key + " " + std::to_string(c);
            t.ShortName = o.key + std::to_string(c);
            t.Level = 1;
            t.CountryCode = lg.CountryCode;
            for (int j = 1; j <= 22; ++j)
                t.Players[j] = tlv::testing::MakePlayer(
                    "Hráč" + std::to_string(j) + " ," + (namesakes ? std::string("Venku") : o.key + std::to_string(c)),
                    pos[j - 1], o.base + c + (3 * j) % 7);
            tlv::UpdateCachedTeam(t);
            lg.Teams[c].Key = t.Key;
            lg.Teams[c].Name = t.Name;
            lg.Teams[c].Level = 1;
        }
        g.Leagues[int(l) + 2] = lg;
    }
    g.LeagueCount = int(all.size()) + 1;
    tlv::RebuildAllClubs();
}

inline std::string PlayerOf(int club, int slot) { return tlv::Game().LeagueTeams[club].Players[slot].Name.str(); }

// Squads without holes, at most 30, every name in exactly one club; deal
// lists compact.
inline void ExpectSoundLeague() {
    auto& g = tlv::Game();
    std::set<std::string> names;
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c) {
        const tlv::Ttym& t = g.LeagueTeams[c];
        bool gap = false;
        for (int s = 1; s <= 30; ++s) {
            if (t.Players[s].Name.empty()) gap = true;
            else {
                EXPECT_FALSE(gap) << t.Key.str() << " has a hole before slot " << s;
                EXPECT_TRUE(names.insert(t.Players[s].Name.str()).second) << t.Players[s].Name.str() << " twice";
            }
        }
        auto compact = [&](const auto& list, int hi, const char* what) {
            bool free = false;
            for (int k = 1; k <= hi; ++k) {
                if (list[k].Status == 0) free = true;
                else EXPECT_FALSE(free) << t.Key.str() << " " << what << " has a hole before " << k;
            }
        };
        compact(t.Purchases, 10, "purchases");
        compact(t.SaleList, 10, "sale list");
        compact(t.Exchanges, 5, "exchanges");
    }
}

}  // namespace tlvtest
