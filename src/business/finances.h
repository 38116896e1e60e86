#pragma once
// The clubs' periodic money on league days: the season's finance counters
// start again, sponsors pay and salaries are paid after the league rounds
// that "data\5kol.tlv", "data\spon<N>.tlv" and "data\platy<N>.tlv" list.
#include <vector>

namespace tlv {

// The rounds a business file lists (one Integer line per record). Raises the
// file layer's error, naming the file, when it is missing or damaged.
std::vector<int> BusinessRounds(const char* logicalPath);
// The finance pass of the club in slot i (every club, the user's included).
void ClubFinancePass(int i);
// The club's plan for Business().BusinessPhase (business/plan.cpp): the
// finance pass ("t"), the foreign market, the trade rounds of
// "data\obchody.tlv", the bids from outside and the world transfers ("o"),
// the market emptied after the season's last league round.
void PlanClubBusiness(int i);
// The same within one pass over the clubs: `slotsBlank` tells that the work
// slots the plans borrow (LeagueTeams[0], WorkTeam) are blank, and says so
// after the plan; a plan that wrote neither leaves them as they were, so
// they are blanked again only after a plan that may have written them.
void PlanClubBusiness(int i, bool& slotsBlank);
// Expected positions 1..N by strength over slots 1..11 (a stable bubble
// sort: ties keep slot order).
void RerankExpectedPositions();

}  // namespace tlv
