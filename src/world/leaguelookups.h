#pragma once
// Two lookups of league data that the new-game build and the season
// transition use.
#include <string>

namespace tlv {

// The last league among 1..LeagueCount - 1 whose key contains "1" and whose
// country code equals the argument; 0 when there is none.
int FindTopLeagueOfCountry(const std::string& countryCode);

// True when a club of that name is an entrant of the Champions League or the
// Europa League draw, stages 1..5 (entries 1..teams of stage 2s + 1).
bool IsTeamInEuropeanCups(const std::string& clubName);

}  // namespace tlv
