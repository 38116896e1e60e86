/*
 * Uses the running game's league, so it must be loaded before the call.
 */
#include "world/youthname.h"

#include "world/gamestate.h"
#include "world/names.h"

namespace tlv {

std::string MakeYouthPlayerName() { return RandomNameForNation(Game().CurrentLeague.CountryCode.str()) + "*"; }

}  // namespace tlv
