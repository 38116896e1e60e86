#pragma once
// The squad actions' tests: the league fixture with money, the team screen's
// globals for a club shown in a mode, and the messages an action showed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/state.h"
#include "dayengine/league_fixture.h"
#include "platform/core/asker.h"
#include "world/gamestate.h"

namespace squadtest {

// A league of T clubs (22 players each), the user in slot 1, every club rich.
inline void SquadLeague(int T = 16) {
    tlv::testing::MakeLeague(T);
    auto& g = tlv::Game();
    for (int c = 1; c <= T; ++c) g.LeagueTeams[c].Money = 100000000;
    tlv::Contract().clear();
    tlv::LoanDialogs().clear();
    tlv::Business() = tlv::BusinessState{};
    tlv::UnregisterScreens();
    tlv::OpenedScreens().clear();
}

// The team screen shows club `slot` in `mode` (WorkTeam its copy).
inline void Show(int slot, const char* mode) {
    auto& g = tlv::Game();
    g.WorkTeam = g.LeagueTeams[slot];
    g.TeamScreenMode = mode;
    g.TeamScreenLeague = g.CurrentLeague.Key.str();
}

// The texts of the messages shown, in order (an amount asked as "#amount").
inline std::vector<std::string> Texts(const tlv::ScriptedAnswerer& a) {
    std::vector<std::string> out;
    for (const auto& m : a.messages()) out.push_back(m.amount ? "#amount" : m.text);
    return out;
}

inline tlv::Thrac& Player(int club, int slot) { return tlv::Game().LeagueTeams[club].Players[slot]; }

}  // namespace squadtest
