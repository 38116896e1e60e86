#pragma once
// Services of the neighbouring subsystems that the day engine calls. Each is
// a hook the owning subsystem installs at start-up; a hook nobody installed
// does the least the day needs (noted at each default).
#include <functional>

namespace tlv {

struct DayServices {
    // Club business of every league day (transfer plans, one advance of every
    // open negotiation). Default: nothing (no business subsystem installed).
    std::function<void()> RunTransferBusiness;
    // One advance of an open negotiation (club slot, entry). Default: the
    // negotiation ends (status 0), so the season-end loops always finish.
    std::function<void(int, int)> AdvancePurchaseNegotiation, AdvanceSaleNegotiation, AdvanceExchangeNegotiation;
    // Main-menu refresh and its background picture. Default: nothing.
    std::function<void()> RefreshMainMenu, RefreshMenuBackground;
    // National-team steps of the day (nomination reset and call-ups before a
    // qualifier; tournament preparation on the last day). Default: nothing.
    std::function<void()> NationalCallUps, TournamentPreparation;
    // The system's beep (a tournament draw that stood without fitting).
    // Default: silence.
    std::function<void()> Beep;
};

DayServices& Services();

}  // namespace tlv
