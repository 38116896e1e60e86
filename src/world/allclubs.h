#pragma once
// Every club of every league with its league, key and strength, for the
// computer clubs' business. The main menu rebuilds it on every showing, and
// the headless commands before each day.
#include <vector>

#include "platform/core/fixedtext.h"

namespace tlv {

struct TClubSummary {
    int LeagueIndex = 0;
    FixedText<20> Key;
    int Strength = 0;  // (FS + TS over slots 1..11) div 22
    FixedText<4> CountryCode;
};
std::vector<TClubSummary>& AllClubs();
// The current league's clubs from LeagueTeams, the others from the team cache.
void RebuildAllClubs();

}  // namespace tlv
