#pragma once
// A small match world for the engine's tests: two sandbox clubs in
// MatchBuffer and a cleared match record.
#include <string>

#include "match/engine/engine.h"
#include "dayengine/sandbox.h"
#include "world/gamestate.h"

namespace tlv::testing {

inline void PrepareMatch(const Ttym& home, const Ttym& away, const std::string& day = "l", int homeAdvantage = 1) {
    ResetSandbox();
    auto& G = Game();
    G.DayCode = day;
    G.MatchBuffer[1] = home;
    G.MatchBuffer[2] = away;
    G.CurrentMatch = G.BlankMatch;
    MatchState().HomeAdvantage = homeAdvantage;
}

inline Ttym Club(const std::string& key, const std::string& shape = "4-4-2", int strength = 35) {
    return SyntheticClub(key, "FC " + key, shape, strength, 1);
}

// Every player of the club gets the same skills and a neutral form.
inline void FlattenSkills(Ttym& t, int fs, int ts) {
    for (int i = 1; i <= 30; ++i) {
        if (t.Players[i].Name.empty()) continue;
        t.Players[i].FS = fs;
        t.Players[i].TS = ts;
        t.Players[i].Form = 10;
    }
}

}  // namespace tlv::testing
