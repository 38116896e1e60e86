#pragma once
// One step of an open deal. Each call performs at most one step on entry j
// of club slot i of LeagueTeams (slot 0: a club from outside the league,
// loaded into the scratch slot). The user's club answers its questions
// through the message box; between computer clubs everything is silent.
#include <string>

#include "world/gamestate.h"

namespace tlv {

// Purchase list entry j (0..10): status 1 the seller decides, 2 the player
// decides and gets a contract, 3 the player answers, final question and the
// completion. Entry 0 is the hand-over entry of sales and exchanges (status 5
// after a completed transfer).
void AdvancePurchaseNegotiation(int i, int j);
// Sale list entry j (1..10) with a bid (status 2..4): runs the purchase step
// on the bidder's entry 0 and copies its outcome back.
void AdvanceSaleNegotiation(int i, int j);
// Exchange list entry j (1..5).
void AdvanceExchangeNegotiation(int i, int j);

// The completion of a purchase: buyer LeagueTeams[i], seller in WorkTeam with
// the player in slot k, entry e. True when carried out; false after the
// failed checks were reported (the caller ends the entry).
bool CompleteTransfer(int i, int k, TTransferNegotiation& e);

// A buyer without a short name gets one from the end of its name.
std::string ShortNameFromName(const std::string& name);
// Adds a transfer at the top of Career.RecentTransfers (the oldest drops).
void PushTransferNews(const TTransferNewsEntry& news);

}  // namespace tlv
