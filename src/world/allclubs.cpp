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
    // user's club is copied (by PeekTeam, into `scratch`) to show the
    // borrower's skills. Clubs missing from the cache go through PeekTeam too.
    std::vector<const std::string*> lenders;
    if (g.UserTeamSlot >= 1 && g.UserTeamSlot <= 25)
        for (int j = 1; j <= kSquadSlots; ++j) {
            const auto& from = g.LeagueTeams[g.UserTeamSlot].Players[j].LoanFromClub;
            if (!from.empty()) lenders.push_back(&from.str());
        }
    auto lends = [&](const Ttym& club) {
        for (const std::string* key : lenders)
            if (*key == club.Key.str()) return true;
        return false;
    };
    Ttym scratch;
    for (int l = 1; l <= int(g.LeagueCount) && l < g.Leagues.length(); ++l) {
        const Tliga& league = g.Leagues[l];
        const bool current = league.Key == g.CurrentLeague.Key;
        for (int t = 1; t <= int(league.TeamCount) && t < league.Teams.length(); ++t) {
            const Ttym* club = nullptr;
            if (current) {
                club = &g.LeagueTeams[t];
            } else {
                const std::string& key = league.Teams[t].Key.str();
                const TTymObject* cached = g.TeamCache.find(key);
                club = cached && !lends(cached->Team) ? &cached->Team : &PeekTeam(key, scratch);
            }
            int sum = 0;
            for (int s = 1; s <= 11; ++s) sum += int(club->Players[s].FS) + int(club->Players[s].TS);
            all.push_back({l, club->Key, sum / 22, club->CountryCode.str()});
        }
    }
}

}  // namespace tlv
