#pragma once
// Two lookups of league data that the new-game build and the season
// transition use.
#include <string>

namespace tlv {

// The last league among 1..LeagueCount - 1 whose key contains "1" and whose
// country code equals the argument; 0 when there is none.
int FindTopLeagueOfCountry(const std::string& countryCode);

// True when a club of that name is an entrant of the Champions League or the
// Europa League draw, in any of its blocks 1..5. Every entry of a block is
// searched: the Europa League fill-up asks while block 1 still holds the
// first round's entrants, which may be more than the teams of stage 3.
bool IsTeamInEuropeanCups(const std::string& clubName);

}  // namespace tlv
