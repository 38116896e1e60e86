#pragma once
// The negotiations overview's rules ("Obchody") without a display: the rows
// of WorkTeam's purchases, sale list and exchanges, which action a selected
// row allows, and the actions on WorkTeam's lists. The overview is the
// user's own ("vastym" in TeamScreenMode) or another club's.
#include <array>
#include <string>
#include <vector>

namespace tlv {

using OverviewRow = std::vector<std::string>;
// Rows 1.. of the three grids, each up to the first free entry.
std::vector<OverviewRow> PurchaseRows();
std::vector<OverviewRow> SaleRows();
std::vector<OverviewRow> ExchangeRows();

enum class OverviewAction {
    None,
    CancelPurchase,   // zruskb
    TakeOffMarket,    // zruspb as "b_vzit_z_trhu"
    CancelSale,       // zruspb as "b_zrusit_jednani"
    Bid,              // podatnb
    CancelExchange,   // zrusvb
};
// The action entry k (1..) of each list allows on this overview.
OverviewAction PurchaseAction(int k);
OverviewAction SaleAction(int k);
OverviewAction ExchangeAction(int k);

// The sale action's confirmation title and text.
struct Question {
    std::string title, text;
};
Question SaleQuestion(int k);

// The actions after "Ano"; each acts only where the entry allows it.
void CancelPurchase(int k);
// Takes the player off the market, ends an unsolicited ("*") negotiation
// whole, or refuses the bid and keeps the player listed (also withdraws the
// user's bid on another club's overview). True when the entry left the list.
bool ActOnSale(int k);
void CancelExchange(int k);
// The user's bid at the asking price for another club's listed player.
void BidOnListedPlayer(int k);

// Closing the user's own overview copies the three lists into his club.
void StoreOwnOverview();

}  // namespace tlv
