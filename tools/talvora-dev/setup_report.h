#pragma once
// The report of a season's set-up, printed by `newgame` after the build and
// by `simulate` after each season change: the league and the user's club, the
// clubs, round 1, the first cup and European ties, the super cup and final
// stadiums, the entries, the national teams' groups and matchdays, the news.
#include "platform/core/asker.h"

namespace dev {

// Prints the set-up of the running season; the answerer's messages follow
// when it is given.
void PrintSeasonSetUp(const tlv::ScriptedAnswerer* answerer);

}  // namespace dev
