/*
 * Holds one shared hand-over object, built on the first call.
 */
#include "world/squadscreens.h"

namespace tlv {

SquadScreenGlobals& SquadScreens() {
    static SquadScreenGlobals s;
    return s;
}

}  // namespace tlv
