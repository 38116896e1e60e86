#include "world/leaguelookups.h"

#include <algorithm>

#include "world/gamestate.h"

namespace tlv {

int FindTopLeagueOfCountry(const std::string& countryCode) {
    const auto& S = Game();
    int found = 0;
    for (int i = 1; i <= S.LeagueCount - 1; ++i)
        if (S.Leagues[i].Key.str().find('1') != std::string::npos && S.Leagues[i].CountryCode.str() == countryCode) found = i;
    return found;
}

bool IsTeamInEuropeanCups(const std::string& clubName) {
    const auto& S = Game();
    for (int b = 1; b <= 5; ++b) {
        const int n = std::min(128, S.ChampionsLeagueTeams[2 * b + 1]);
        for (int e = 1; e <= n; ++e)
            if (S.ChampionsLeagueDraw[b][e].Name.str() == clubName) return true;
    }
    for (int b = 1; b <= 5; ++b) {
        const int n = std::min(128, S.EuropaLeagueTeams[2 * b + 1]);
        for (int e = 1; e <= n; ++e)
            if (S.EuropaLeagueDraw[b][e].Name.str() == clubName) return true;
    }
    return false;
}

}  // namespace tlv
