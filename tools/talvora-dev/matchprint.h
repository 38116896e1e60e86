#pragma once
// What the developer commands print of the match screens: the presentation
// screen's choices and scorer lines, the statistics screen's rows, and the
// watched match of `talvora-dev match --watch`.
#include <cstdint>
#include <functional>

#include "command.h"
#include "dayengine/sandbox.h"
#include "match/present/details.h"

namespace dev {

void PrintMatchDetails(const tlv::MatchDetails& details);
void PrintMatchStatistics(const tlv::TMatchStats& match);
// The presentation screen (mode "") and the statistics screen of the user's
// league match of a round played; `seed` seeds the screens' generator.
void PrintRoundScreens(int round, uint32_t seed);
// Plays the match watched (animated with --animations, frames into
// --frames DIR, the screens' generator seeded by --show-seed), then silently
// from the same state; 0 when both changed the game alike.
// `setUp` makes the sandbox and both clubs afresh for each run.
using ClubsSetUp = std::function<void(tlv::Ttym& home, tlv::Ttym& away)>;
int WatchMatch(const Args& args, uint32_t seed, const ClubsSetUp& setUp, const tlv::SandboxFixture& fixture);

}  // namespace dev
