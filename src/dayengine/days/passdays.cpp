// PASS-THROUGH (day): the own cup day is built by later work. Until then it
// only passes its day, so the calendar runs through a whole season; no match
// is played on it.
#include "dayengine/days/passdays.h"

#include "dayengine/world_access.h"

namespace tlv {

void PlayOwnCupDay() {
    SetCrashLocation("POKR_O");
    Game().SeasonDay += 1;
}

}  // namespace tlv
