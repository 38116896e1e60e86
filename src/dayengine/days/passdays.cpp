// PASS-THROUGH (day): the qualifier day is built by later work. Until then it
// only passes its day, so the calendar runs through a whole season; no match
// is played on it.
#include "dayengine/days/passdays.h"
#include "dayengine/days/cupdays.h"

#include "dayengine/world_access.h"

namespace tlv {

namespace {
void PassDay(const char* crashCode) {
    if (*crashCode) SetCrashLocation(crashCode);
    Game().SeasonDay += 1;
}
}  // namespace

void PlayQualifierDay() { PassDay("POKR_R"); }
void PlaySuperCupDay() { PassDay("POKR_S"); }
void PlayOwnCupDay() { PassDay("POKR_O"); }
void PlayChampionsLeagueDay() { PassDay("POKR_C"); }
void PlayEuropaLeagueDay() { PassDay("POKR_U"); }

}  // namespace tlv
