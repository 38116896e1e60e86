#pragma once
// A synthetic league for the business tests: the league fixture's clubs with
// money, the business hooks installed, and checks every test ends with.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "business/businessday.h"
#include "business/negotiations.h"
#include "business/state.h"
#include "dayengine/league_fixture.h"
#include "world/gamestate.h"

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
