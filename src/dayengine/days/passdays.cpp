// PASS-THROUGH (day): the qualifier and own cup days are built by later work.
// Until then each only passes its day, so the calendar runs through a whole
// season; no match is played on them.
#include "dayengine/days/passdays.h"
#include "dayengine/days/cupdays.h"

#include "dayengine/world_access.h"

namespace tlv {

namespace {
void PassDay(const char* crashCode) {
    SetCrashLocation(crashCode);
    Game().SeasonDay += 1;
}
}  // namespace

void PlayQualifierDay() { PassDay("POKR_R"); }
void PlayOwnCupDay() { PassDay("POKR_O"); }

}  // namespace tlv
