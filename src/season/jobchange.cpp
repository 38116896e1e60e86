// Taking a new job at the season end: the club being left is put in order as
// a computer club; a post in another league makes that league the one
// played, its clubs out of the cache with fresh finances and contracts.
#include "dayengine/national.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "season/seasonend.h"
#include "season/seasonhelpers.h"
#include "world/busy.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/national.h"
#include "world/pictures.h"
#include "world/squadfill.h"
#include "world/teamcache.h"

namespace tlv {

namespace {

void SwapSlots(Ttym& club, int a, int b) {
    auto& g = Game();
    club.Players[0] = club.Players[a];
    club.Players[a] = club.Players[b];
    club.Players[b] = club.Players[0];
    club.Players[0] = g.BlankTeam.Players[0];
}

// The bench of a club left to the computer: a defender, two midfielders and
// a forward on slots 13..16, then the best available players forward.
void PutLeftClubInOrder(Ttym& club) {
    const char* wanted[] = {"O", "Z", "Z", "U"};
    for (int k = 0; k < 4; ++k) {
        const int slot = 13 + k;
        if (club.Players[slot].Position.str() == wanted[k]) continue;
        for (int t = slot + 1; t <= kSquadSlots; ++t)
            if (!club.Players[t].Name.empty() && club.Players[t].Position.str() == wanted[k]) {
                SwapSlots(club, slot, t);
                break;
            }
    }
    SetBusyProgress(41);
    ImproveLineup(club);
    SetBusyProgress(42);
}

void SetUpNationalTeam() {
    auto& g = Game();
    const std::string code = g.CurrentLeague.CountryCode.str();
    g.LeagueTeams[25].Key = code;
    NominateNationalSquad(code, g.NationalTeam);
    g.NationalTeam.PlayStyle = "n";
    g.NationalTeam.Attacking = 50;
}

}  // namespace

void TakeNewJob() {
    auto& g = Game();
    JobOfferState& jo = JobOffers();
    const int L = jo.acceptedLeague, T = jo.acceptedTeam;
    if (L < 1 || L > g.LeagueCount - 1) throw GameError("Nabídka z neznámé ligy " + std::to_string(L));
    const Tliga& target = g.Leagues[L];
    if (T != 25 && (T < 1 || T > target.TeamCount))
        throw GameError("Nabídka neznámého týmu " + std::to_string(T) + " ligy " + target.Key.str());
    PutLeftClubInOrder(g.LeagueTeams[g.UserTeamSlot]);
    LastSeasonReport().userMoved = true;
    if (L == LeagueIndexByKey(g.CurrentLeague.Key.str())) {
        g.UserTeamSlot = T;
        if (T == 25) SetUpNationalTeam();
        return;
    }
    for (int s = 1; s <= g.CurrentLeague.TeamCount; ++s) CacheClubLeavingLeague(g.LeagueTeams[s]);
    for (int s = 0; s <= 24; ++s) g.LeagueTeams[s] = g.BlankTeam;
    for (int k = 1; k <= target.TeamCount; ++k) {
        const std::string key = target.Teams[k].Key.str();
        g.LeagueTeams[k] = GetTeam(key);
        RemoveTeamFromCache(key);
    }
    g.CurrentLeague = g.Leagues[L];
    const std::string code = g.CurrentLeague.CountryCode.str();
    g.NationalStadium.Name = NationalStadiumInfo(code, "n");
    g.NationalStadium.Capacity = StrToInt(NationalStadiumInfo(code, "k"));
    if (T == 25) {
        g.UserTeamSlot = 25;
        SetUpNationalTeam();
    } else {
        g.UserTeamSlot = LeagueTeamIndex(target.Teams[T].Key.str());
    }
    LoadCrestArchive(KitsPath + code + "dresy", 23);
    for (int k = 1; k <= g.CurrentLeague.TeamCount; ++k) {
        Ttym& club = g.LeagueTeams[k];
        SetUpClubForLeague(club, g.Leagues[L]);
        BookMoneySet(club.Key.str(), club.Money);
    }
    g.CurrentLeague = g.Leagues[L];
}

}  // namespace tlv
