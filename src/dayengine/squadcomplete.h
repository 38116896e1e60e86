#pragma once
// Makes both clubs of the match (MatchClub) playable before a fixture.

namespace tlv {

// Replaces every unavailable player of slots 1..16 by a reserve of his
// position or a generated substitute, then puts the best available players
// of each position into the eleven and onto the bench. The user's club is
// left alone unless the season is being simulated.
void CompleteMatchSquads();

}  // namespace tlv
