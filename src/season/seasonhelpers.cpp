/*
 * Helpers for moving clubs between the league played and the club cache, and for reading a club's
 * final standing. A leaving club is copied to the cache, an entering one gets its economy first
 * and then its players' prices.
 */
#include "season/seasonhelpers.h"

#include "world/gamestate.h"
#include "world/national.h"
#include "world/newgame.h"
#include "world/rules.h"
#include "world/teamcache.h"

namespace tlv {

void CacheClubLeavingLeague(const Ttym& club) {
    auto stored = std::make_unique<TTymObject>(club);
    stored->Team.Friendlies = Game().BlankTeam.Friendlies;
    AddTeamToCache(std::move(stored));
}

void TableZoneNote(int league, int team, int& position, std::string& note) {
    const auto& g = Game();
    const Tliga& l = g.Leagues[league];
    const std::string name = l.Teams[team].Name.str();
    position = l.TeamCount + 1;
    for (int p = 1; p <= l.TeamCount; ++p)
        if (g.FinalTables[league][p] == name) {
            position = p;
            break;
        }
    note = "";
    // Later matches overwrite earlier ones, so a European place wins over a zone. With 16 clubs
    // and 2 relegated, 14 < position marks places 15 and 16.
    if (l.Promoted >= position) note = "Postup";
    if (l.TeamCount - l.Relegated < position) note = "Sestup";
    if (IsOetCountry(l.CountryCode.str())) {
        for (int k = 1; k <= 10; ++k)
            if (g.NextChampionsLeagueClubs[league][k] == name) note = "Liga mistrů";
        for (int k = 1; k <= 9; ++k)
            if (g.NextEuropaLeagueClubs[league][k] == name) note = "Evropská liga";
    }
}

void SetUpClubForLeague(Ttym& club, Tliga& league) {
    club.Attacking = 50;
    club.PlayStyle = "n";
    if (league.BudgetRatioNum == 0 || league.BudgetRatioDen == 0) {
        league.BudgetRatioNum = 1;
        league.BudgetRatioDen = 1;
    }
    // The whole club is replaced by the returned one, so players are priced only afterwards, on
    // the final record.
    club = InitTeamEconomy(club, league, ClubStrength(club));
    for (int s = 1; s <= kSquadSlots; ++s)
        if (!club.Players[s].Name.empty()) SetUpPlayerForLeague(club.Players[s], s, league.EconomyLevel);
}

}  // namespace tlv
