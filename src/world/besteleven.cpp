/*
 * Picks a league selection of eleven players and five substitutes from ranks that the players in
 * LeagueTeams already carry. A first pass fills entries 1, 2, 6, 7 and 10 by ScorerRank, a second
 * fills the rest by MarkRank with players not yet placed. Both use a local table where a lower
 * rank wins; its result is copied into the static table that BestEleven() hands out.
 */
#include "world/besteleven.h"

#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/rules.h"

namespace tlv {

namespace {
constexpr int kNobody = 10000;
struct Work {
    std::string name, position;
    int rank = kNobody;
    int club = 0;
};
}  // namespace

RArray<TBestElevenEntry, 0, 16>& BestEleven() {
    static RArray<TBestElevenEntry, 0, 16> table;
    return table;
}

void BuildLeagueBestEleven() {
    auto& g = Game();
    if (g.LeagueRound <= 5) return;
    RArray<Work, 0, 16> w;
    // Two thirds of the rounds played so far, kept as a fraction: in round 6 it is 3.33, so a
    // player needs 4 matches.
    const double needed = (g.LeagueRound - 1) / 3.0 * 2.0;
    const int T = g.CurrentLeague.TeamCount;

    auto place = [&](int e, const Thrac& p, int r, int c) { w[e] = Work{p.Name.str(), p.Position.str(), r, c}; };
    auto eligible = [&](const Thrac& p, int r) { return r != 0 && p.SeasonMatches >= needed; };

    // Scoring pass.
    for (int c = 1; c <= T; ++c)
        for (int j = 1; j <= 30; ++j) {
            const Thrac& p = g.LeagueTeams[c].Players[j];
            if (p.Name.empty()) break;
            const int r = p.ScorerRank;
            if (!eligible(p, r)) continue;
            if (p.Position == "B") {
                if (r < w[1].rank) place(1, p, r, c);
            } else if (p.Position == "O") {
                if (r < w[2].rank) place(2, p, r, c);
            } else if (p.Position == "Z") {
                if (r < w[6].rank) {
                    // The previous best drops to entry 7. Ranks 9, 4, 6 in turn end as 4 and 6:
                    // the 4 pushes 9 down, then 6 replaces it.
                    if (w[6].rank < w[7].rank) w[7] = w[6];
                    place(6, p, r, c);
                } else if (r < w[7].rank) {
                    place(7, p, r, c);
                }
            } else if (p.Position == "U") {
                if (r < w[10].rank) place(10, p, r, c);
            }
        }

    // Marks pass: a sorted list per position, best first.
    auto inList = [&](const std::string& name, int c) {
        // The club is compared too, so a namesake elsewhere can still be picked.
        for (int e = 1; e <= 16; ++e)
            if (w[e].rank != kNobody && w[e].name == name && w[e].club == c) return true;
        return false;
    };
    // Shifts worse players one entry down and drops the last. With ranks 2, 5, 8, 11 in entries 3,
    // 4, 5, 13, a new 6 takes entry 5, 8 moves to 13 and 11 falls out.
    auto insert = [&](std::initializer_list<int> entries, const Thrac& p, int r, int c) {
        std::vector<int> list(entries);
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (r < w[list[i]].rank) {
                for (std::size_t k = list.size() - 1; k > i; --k) w[list[k]] = w[list[k - 1]];
                place(list[i], p, r, c);
                return;
            }
        }
    };
    for (int c = 1; c <= T; ++c)
        for (int j = 1; j <= 30; ++j) {
            const Thrac& p = g.LeagueTeams[c].Players[j];
            if (p.Name.empty()) break;
            const int r = p.MarkRank;
            if (!eligible(p, r) || inList(p.Name.str(), c)) continue;
            if (p.Position == "B") insert({12}, p, r, c);
            else if (p.Position == "O") insert({3, 4, 5, 13}, p, r, c);
            else if (p.Position == "Z") insert({8, 9, 14, 15}, p, r, c);
            else if (p.Position == "U") insert({11, 16}, p, r, c);
        }

    auto& out = BestEleven();
    for (int e = 1; e <= 16; ++e) {
        out[e] = TBestElevenEntry{};
        if (w[e].rank == kNobody) continue;
        out[e].Name = w[e].name;
        out[e].Position = w[e].position;
        out[e].ClubSlot = w[e].club;
    }
}

}  // namespace tlv
