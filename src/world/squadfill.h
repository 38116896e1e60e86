#pragma once
// Squad filling and line-up helpers of the new-game build: every club of the
// chosen league gets an ordered squad (an eleven in a formation that suits its
// players, five substitutes, the rest behind), generated players filling the
// positions that run dry; then stronger available players move forward.
//
// Position pools hold players in ascending order of FS + TS (a later player
// of an equal sum stands later): the strongest is the last element.
#include <string>

#include "world/records.h"

namespace tlv {

// A generated player's stored name for the club: a random name of the
// nation's list followed by `suffix` ("*", or "*" and the season), drawn
// again while the club already holds a player of that name (at most 20
// draws); past that a number after the suffix tells the new one apart. Two
// players of one stored name in one club would be one player to every
// look-up by name (deals, line-ups, the books).
std::string GeneratedNameFor(const Ttym& club, const std::string& code, const std::string& suffix);
// Inserts a copy of the player at its place in the pool's order.
void AddToPositionPool(const Thrac& player, THraci& pool);
// Removes and returns the pool's strongest player, or a new player of that
// position for the club when the pool is empty.
Thrac TakeBestOrNewPlayer(THraci& pool, const Ttym& club, const std::string& position);
inline bool PoolHasPlayers(const THraci& pool) { return pool.length() > 0; }
// Rebuilds slots 1.. of the club from its own players by position.
void FillSquadByPositions(Ttym& club);
// Swaps stronger available same-position players into the eleven and onto the bench.
void ImproveLineup(Ttym& club);
// Fills the hole left in slot h by a player of position p: a starter's or
// substitute's hole takes the first player of that position behind the
// starting eleven, whose place the first reserve of the position takes (only
// players who exist move); then the squad closes up so that it has no gap.
void FillSquadHole(Ttym& club, int h, const std::string& p);

// A goalkeeper belongs in slot 1 or off the field: never in slots 2..11,
// where the swap rules would keep him for good.
bool KeeperInField(int slot, const Thrac& player);
// Closes the hole in slot h with the player of slot m (the last one of the
// squad), so that the squad has no gap. Into the field no goalkeeper comes:
// the last outfield player behind the eleven (up to m) takes the hole then,
// and the player of m takes his place.
void MoveIntoHole(Ttym& club, int h, int m);

}  // namespace tlv
