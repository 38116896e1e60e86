#include "world/leaguelookups.h"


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
    // The season's places start from an emptied draw, so a block holds no
    // name beyond its entrants and an empty entry never matches a club.
    const auto& S = Game();
    if (clubName.empty()) return false;
    for (int b = 1; b <= 5; ++b)
        for (int e = 1; e <= 128; ++e)
            if (S.ChampionsLeagueDraw[b][e].Name.str() == clubName || S.EuropaLeagueDraw[b][e].Name.str() == clubName) return true;
    return false;
}

}  // namespace tlv
