#include "dayengine/squadcomplete.h"

#include <string>

#include "match/engine/engine.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/rules.h"
#include "platform/core/random.h"
#include "world/youthname.h"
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
    // The best available of each position into the eleven, then onto the
    // bench. The passes only compare players and trade their slots, so they
    // trade entries of a slot order and the players move once at the end.
    // What the passes compare of each player is read once: his score,
    // whether he may come in, and his position as a number (equal numbers
    // for equal position texts).
    const bool national = team.Key == "repr";
    RArray<int, 0, kSquadSlots> score{}, line{};
    RArray<bool, 0, kSquadSlots> candidate{};
    for (int i = 1; i <= kSquadSlots; ++i) {
        const Thrac& p = team.Players[i];
        score[i] = LineupScore(national, p);
        candidate[i] = !p.Name.empty() && p.MatchesUnavailable == 0;
        const std::string& pos = p.Position.str();
        if (pos.size() <= 1) {
            line[i] = pos.empty() ? 256 : static_cast<unsigned char>(pos[0]);
        } else {
            int first = i;
            for (int j = 1; j < i && first == i; ++j)
                if (team.Players[j].Position.str() == pos) first = j;
            line[i] = 512 + first;
        }
    }
    match::SlotOrder order;
    auto best = [&](int from, int to, int poolFrom) {
        for (int i = from; i <= to; ++i)
            for (int j = poolFrom; j <= 30; ++j) {
                const int q = order[j], c = order[i];
                if (!candidate[q] || line[q] != line[c]) continue;
                if (score[q] > score[c]) order.swap(i, j);
            }
    };
    best(1, 11, 12);
    best(12, 16, 17);
    order.apply(team);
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
