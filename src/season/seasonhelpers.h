#pragma once
// Small lookups and set-ups of the season transition.
#include <string>

#include "business/pricing.h"
#include "world/records.h"

namespace tlv {

// A club's place in the league's final table (TeamCount + 1 when absent) and
// its zone ("Postup", "Sestup", "Liga mistrů", "Evropská liga" or "").
void TableZoneNote(int league, int team, int& position, std::string& note);
// A club entering the league played from the cache: play style, attacking,
// money and ticket prices, and every player priced for the league.
void SetUpClubForLeague(Ttym& club, Tliga& league);
// A club of the league played that leaves it at the season end goes to the
// cache without the finished season's friendlies: had it stayed, the season
// reset would blank them, and a save keeps none for a cached club.
void CacheClubLeavingLeague(const Ttym& club);

// The salary a player asks for a new contract: above his wage by the league's
// rate or a tenth, at most about 350,000 (a draw when it is a random wage).
int SalaryDemand(const Thrac& p);

}  // namespace tlv
