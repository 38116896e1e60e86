#include "dayengine/squadcomplete.h"

#include "match/engine/engine.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/rules.h"
#include "platform/core/random.h"
#include "squad/youthname.h"
#include "world/gamestate.h"

namespace tlv {
namespace {

// The line-up score of a player; `national`: the club is the national
// side "repr", which picks by skill alone.
int LineupScore(bool national, const Thrac& p) {
    if (national) return p.FS + p.TS;
    return p.FS + p.TS + 2 * FormToTrend(p.Form);
}

Thrac GeneratedSubstitute(const Ttym& team, const Thrac& replaced) {
    Thrac p = Game().BlankTeam.Players[0];
    int sum = 0;
    for (int i = 1; i <= 11; ++i) sum += team.Players[i].FS + team.Players[i].TS;
    const int a = sum / 22;
    p.Name = MakeYouthPlayerName();
    p.Position = replaced.Position.str();
    p.Value = replaced.MatchesUnavailable;
    p.Age = 17 + Random(2);
    p.Nationality = team.CountryCode.str();
    p.Condition = 100.0;
    p.FS = a + Random(5) - 10;
    p.TS = a + Random(5) - 10;
    p.Form = 4 + Random(12);
    p.History = decltype(p.History)();
    return p;
}

void CompleteSide(Ttym& team) {
    for (int k = 1; k <= 16; ++k) {
        if (team.Players[k].MatchesUnavailable <= 0) continue;
        int j = 0;
        for (int r = 17; r <= 30 && j == 0; ++r) {
            const Thrac& q = team.Players[r];
            if (!q.Name.empty() && match::SamePosition(q, team.Players[k]) && q.MatchesUnavailable == 0) j = r;
        }
        if (j != 0) {
            match::SwapSlots(team, k, j);
            continue;
        }
        int e = 0;
        for (int s = 1; s <= 30 && e == 0; ++s)
            if (team.Players[s].Name.empty()) e = s;
        if (e != 0) {
            team.Players[e] = GeneratedSubstitute(team, team.Players[k]);
            match::SwapSlots(team, k, e);
        } else {
            Thrac& p = team.Players[k];
            p.MatchesUnavailable = 0;
            p.Injury = 0;
            p.Condition = 0.0;
        }
    }
    const bool national = team.Key == "repr";
    auto best = [&](int from, int to, int poolFrom) {
        for (int i = from; i <= to; ++i)
            for (int j = poolFrom; j <= 30; ++j) {
                const Thrac& q = team.Players[j];
                if (q.Name.empty() || !match::SamePosition(q, team.Players[i]) || q.MatchesUnavailable != 0) continue;
                if (LineupScore(national, q) > LineupScore(national, team.Players[i])) match::SwapSlots(team, i, j);
            }
    };
    best(1, 11, 12);
    best(12, 16, 17);
}

}  // namespace

void CompleteMatchSquads() {
    auto& G = Game();
    for (int s = 1; s <= 2; ++s) {
        Ttym& team = MatchClub(s);
        if (!(match::IsUserTeam(team) && !G.SimulationMode)) CompleteSide(team);
        if (team.Key == "repr" || team.Key == "reprr") break;
    }
}

}  // namespace tlv
