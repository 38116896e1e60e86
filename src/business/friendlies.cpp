/*
 * Reads and clears the friendlies of the club in WorkTeam, which is a copy that may be any club.
 * The allowed action follows from three facts: whether the club is the user's, whether the slot is
 * still unplayed and whether it has an opponent.
 */
#include "business/friendlies.h"

#include "world/gamestate.h"
#include "world/lookup.h"

namespace tlv {

namespace {

bool UsersClub() {
    const auto& g = Game();
    return g.WorkTeam.Key.str() == g.LeagueTeams[g.UserTeamSlot].Key.str();
}

void ClearOpponent(TFriendlyMatch& f) {
    f.OpponentKey = "";
    f.OpponentLeague = "";
    f.Venue = "";
    f.OpponentName = "";
}

}  // namespace

std::array<std::string, 3> FriendlyRow(int n) {
    const TFriendlyMatch& f = Game().WorkTeam.Friendlies[n];
    if (f.OpponentKey.empty()) return {"Žádný soupeř", "", ""};
    std::string score;
    const std::string venue = f.Venue.str();
    const int home = f.Teams[1].Goals, away = f.Teams[2].Goals;
    // Teams[1] is the home side, so an away score is turned round: 2 and 1 with "Venku" reads 1:2.
    if (f.NotPlayed) score = "-:-";
    else if (venue == "Doma") score = std::to_string(home) + ":" + std::to_string(away);
    else if (venue == "Venku") score = std::to_string(away) + ":" + std::to_string(home);
    return {f.OpponentName.str(), venue, score};
}

FriendlyAction FriendlyActionFor(int n) {
    const TFriendlyMatch& f = Game().WorkTeam.Friendlies[n];
    const bool opponent = !f.OpponentKey.empty();
    if (UsersClub() && f.NotPlayed && !opponent) return FriendlyAction::Arrange;
    if (UsersClub() && f.NotPlayed && opponent) return FriendlyAction::Cancel;
    if (!f.NotPlayed && opponent) return FriendlyAction::Show;
    return FriendlyAction::None;
}

void CancelFriendly(int n) {
    auto& g = Game();
    TFriendlyMatch& f = g.WorkTeam.Friendlies[n];
    if (!f.NotPlayed || f.OpponentKey.empty()) return;
    if (f.OpponentLeague.str() == g.CurrentLeague.Key.str()) {
        const int other = LeagueTeamIndex(f.OpponentKey.str());
        // Both clubs keep the friendly under the same slot number.
        if (other >= 1) ClearOpponent(g.LeagueTeams[other].Friendlies[n]);
    }
    ClearOpponent(f);
}

// Clamped to 1..10, so the result is a valid slot.
int FriendlyStartRow() {
    const int next = Game().FriendlyNumber;
    return next > 10 ? 10 : next < 1 ? 1 : next;
}

}  // namespace tlv
