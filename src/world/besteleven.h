#pragma once
// The league's best eleven and bench so far, rebuilt after every league round
// from round 6 on (and after a game is loaded; it is not saved).
#include <string>

#include "platform/core/fixedtext.h"
#include "platform/core/rarray.h"

namespace tlv {

struct TBestElevenEntry {
    FixedText<64> Name;
    FixedText<1> Position;
    int ClubSlot = 0;  // slot in LeagueTeams
};

// Entries 1..11 the eleven in line-up order, 12..16 the bench; 0 empty.
RArray<TBestElevenEntry, 0, 16>& BestEleven();

void BuildLeagueBestEleven();

}  // namespace tlv
