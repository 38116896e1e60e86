#pragma once
// National-team qualifying of a season (the new game's and every new
// season's): the World Cup ("ks") or European Championship ("ke") qualifying
// groups of all national teams, the first match day of every group and the
// ten qualifiers of the user's country; a national coach is told his
// country's opponents and the association's target.
#include <string>
#include <vector>

namespace tlv {

// Draws the qualification of TournamentCode ("ks" or "ke"; any other code only
// sets QualifierGroup to 1). A pot name outside [a-z0-9_] raises a GameError
// naming the pot list.
void SetUpNationalQualifying();

// The host of the tournament's current edition (World Cup: TournamentHostsA
// at TournamentHostA, European Championship: TournamentHostsB at
// TournamentHostB); empty for an edition past the tables, which hold 1..10.
std::string TournamentHostCode(bool worldCup);

// The clubs of the played league by capacity, largest first; equal capacities
// keep slot order. The venues of the national team's home matches.
std::vector<int> ClubsByCapacity();

// Redraws of a group row or a partner group before the fallback takes the
// first group that fits.
inline constexpr int kQualifyingDrawAttempts = 10000;

}  // namespace tlv
