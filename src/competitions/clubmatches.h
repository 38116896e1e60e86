#pragma once
// The club's season matches screen (Tzapsf): for every opponent of the
// club in WorkTeam the round, venue and result of the first meeting and of
// the return meeting side by side; the details of a played round.
#include "competitions/tables.h"

namespace tlv {

struct ClubMatchesView {
    TableView table;  // 7 columns; rows 1..H (H: rounds of half a season)
    int halfRounds = 0;
    int clubSlot = 0;  // the club's slot in LeagueTeams (0: not in the league)
};

ClubMatchesView BuildClubMatches();
// The detail buttons of row `row`: the first meeting's (round row) and the
// return meeting's (round H + row), each shown once its round is played.
bool FirstMeetingPlayed(const ClubMatchesView& v, int row);
bool ReturnMeetingPlayed(const ClubMatchesView& v, int row);
// Opens the match details (Tdetailyf) of league round `round` of the club:
// ShownRound, ShownClub and LastMatch handed over, the first two reset after.
void OpenClubRoundDetails(const ClubMatchesView& v, int round);

}  // namespace tlv
