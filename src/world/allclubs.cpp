#include "world/allclubs.h"

#include "world/gamestate.h"
#include "world/teamcache.h"

namespace tlv {

std::vector<TClubSummary>& AllClubs() {
    static std::vector<TClubSummary> clubs;
    return clubs;
}

void RebuildAllClubs() {
    auto& g = Game();
    auto& all = AllClubs();
    all.clear();
    // The clubs are read where they stand; only a club lending players to the
    // user's club is copied (into `scratch`) to show the borrower's skills.
    Ttym scratch;
    for (int l = 1; l <= int(g.LeagueCount) && l < g.Leagues.length(); ++l) {
        const Tliga& league = g.Leagues[l];
        const bool current = league.Key == g.CurrentLeague.Key;
        for (int t = 1; t <= int(league.TeamCount) && t < league.Teams.length(); ++t) {
            const Ttym& club = current ? g.LeagueTeams[t] : PeekTeam(league.Teams[t].Key.str(), scratch);
            int sum = 0;
            for (int s = 1; s <= 11; ++s) sum += int(club.Players[s].FS) + int(club.Players[s].TS);
            all.push_back({l, club.Key, sum / 22, club.CountryCode.str()});
        }
    }
}

}  // namespace tlv
