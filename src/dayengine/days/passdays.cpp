// PASS-THROUGH (day): the friendly, European, national cup, super
// cup and own cup days are built by later work. Until then each of these
// handlers only passes its day (and the friendly day its friendly number), so
// the calendar runs through a whole season; no match is played on them.
#include "dayengine/days/passdays.h"

#include "dayengine/dayservices.h"
#include "dayengine/world_access.h"

namespace tlv {

namespace {
void PassDay(const char* crashCode) {
    if (*crashCode) SetCrashLocation(crashCode);
    Game().SeasonDay += 1;
}
}  // namespace

void PlayFriendlyDay() {
    PassDay("");
    auto& g = Game();
    if (g.FriendlyNumber < 11) g.FriendlyNumber += 1;
    // The friendly day ends with the club business: open deals move a step.
    if (Services().RunTransferBusiness) Services().RunTransferBusiness();
}
void PlayChampionsLeagueDay() { PassDay("POKR_C"); }
void PlayEuropaLeagueDay() { PassDay("POKR_U"); }
void PlayNationalCupDay() { PassDay("POKR_N"); }
void PlaySuperCupDay() { PassDay("POKR_S"); }
void PlayOwnCupDay() { PassDay("POKR_O"); }

}  // namespace tlv
