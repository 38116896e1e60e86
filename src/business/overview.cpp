/*
 * Turns WorkTeam's purchases, sale list and exchanges into display rows, decides which action a
 * row allows and carries that action out. Row k is list entry k, because the row builders stop at
 * the first entry with status 0 and removals close the gap. The changing functions ask the
 * matching action function again before they touch an entry. All changes stay in WorkTeam until
 * StoreOwnOverview copies them into the user's club. The purchase and sale rows borrow
 * LeagueTeams[0] for clubs from outside the league and blank it after each row.
 */
#include "business/overview.h"

#include "business/dealtalk.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names_format.h"

namespace tlv {

namespace {

// Only the purchase offer is shown in thousands; the asking price and the
// exchange's cash are plain figures.
std::string Euro(int64_t v) { return FormatMoney64(v) + "€"; }
std::string PlainEuro(int64_t v) { return std::to_string(v) + "€"; }
std::string UserKey() { return Game().LeagueTeams[Game().UserTeamSlot].Key.str(); }
bool OwnOverview() { return Game().TeamScreenMode.str() == "vastym"; }
std::string Letter(const Thrac& p) { return p.Position.empty() ? std::string() : PositionLetter(p.Position.str()); }

// The player's position, age, FS and TS in the club (blank when he is not there).
void PlayerColumns(OverviewRow& row, const Ttym& club, const std::string& name) {
    // The slot is used unchecked: slot 0 stands for "not found", and its empty name and position
    // turn the four columns into blanks.
    const Thrac& p = club.Players[FindPlayerSlot(club, name)];
    row.push_back(Letter(p));
    row.push_back(p.Name.empty() ? std::string() : std::to_string(int(p.Age)));
    row.push_back(p.Name.empty() ? std::string() : std::to_string(int(p.FS)));
    row.push_back(p.Name.empty() ? std::string() : std::to_string(int(p.TS)));
}

// Entry k leaves the list; the entries after it move up and the last entry
// is emptied but for its WaitUsed.
template <typename Entry, int Hi>
void RemoveOverviewEntry(TrackedArray<Entry, 0, Hi>& list, int k) {
    // With Hi = 10 and k = 3, entries 4..10 move to 3..9 and entry 10 is then reset. For k = Hi
    // the loop does nothing and only the reset remains.
    for (int m = k; m < Hi; ++m) list[m] = list[m + 1];
    const int32_t wait = list[Hi].WaitUsed;
    list[Hi] = Entry{};
    list[Hi].WaitUsed = wait;
}

}  // namespace

std::vector<OverviewRow> PurchaseRows() {
    auto& g = Game();
    const std::string current = g.CurrentLeague.Key.str();
    std::vector<OverviewRow> rows;
    for (int k = 1; k <= 10 && g.WorkTeam.Purchases[k].Status != 0; ++k) {
        const TTransferNegotiation& e = g.WorkTeam.Purchases[k];
        // Has to run before the index lookup below, which can find a club of another league only
        // through slot 0.
        if (e.League.str() != current) TryGetTeam(e.Club.str(), g.LeagueTeams[0]);
        const Ttym& seller = g.LeagueTeams[LeagueTeamIndex(e.Club.str())];
        OverviewRow row{PlayerFullName(e.Player.str()), Euro(e.Amount)};
        PlayerColumns(row, seller, e.Player.str());
        row.push_back(seller.Name.str());
        // seller may refer to slot 0, so the blanking waits until the row has taken its last text
        // from it.
        g.LeagueTeams[0] = g.BlankTeam;
        rows.push_back(row);
    }
    return rows;
}

std::vector<OverviewRow> SaleRows() {
    auto& g = Game();
    const std::string current = g.CurrentLeague.Key.str();
    std::vector<OverviewRow> rows;
    const int self = LeagueTeamIndex(g.WorkTeam.Key.str());
    for (int k = 1; k <= 10 && g.WorkTeam.SaleList[k].Status != 0; ++k) {
        const TTransferNegotiation& e = g.WorkTeam.SaleList[k];
        OverviewRow row{PlayerFullName(e.Player.str()), PlainEuro(e.Amount)};
        PlayerColumns(row, g.LeagueTeams[self], e.Player.str());
        const std::string league = e.League.str();
        // Status 1 is a listing without a bidder, so there is no club to load. With league "rtymy"
        // the Club field holds a plain name instead of a key, and that name goes straight into
        // slot 0.
        if (league != current && league != "rtymy" && e.Status > 1) TryGetTeam(e.Club.str(), g.LeagueTeams[0]);
        if (league == "rtymy") g.LeagueTeams[0].Name = e.Club.str();
        row.push_back(g.LeagueTeams[LeagueTeamIndex(e.Club.str())].Name.str());
        g.LeagueTeams[0] = g.BlankTeam;
        rows.push_back(row);
    }
    return rows;
}

std::vector<OverviewRow> ExchangeRows() {
    auto& g = Game();
    std::vector<OverviewRow> rows;
    const Ttym& self = g.LeagueTeams[LeagueTeamIndex(g.WorkTeam.Key.str())];
    for (int k = 1; k <= 5 && g.WorkTeam.Exchanges[k].Status != 0; ++k) {
        const TExchangeNegotiation& e = g.WorkTeam.Exchanges[k];
        rows.push_back({PlayerFullName(e.OwnPlayer.str()), PlainEuro(e.OwnerCash),
                        Letter(self.Players[FindPlayerSlot(self, e.OwnPlayer.str())]), PlayerFullName(e.TheirPlayer.str()),
                        TeamNameInLeague(e.League.str(), e.Club.str())});
    }
    return rows;
}

OverviewAction PurchaseAction(int k) {
    const TTransferNegotiation& e = Game().WorkTeam.Purchases[k];
    // On the user's own overview a live entry is enough; on another club's, the user must be the
    // selling side of the purchase.
    if (OwnOverview() ? e.Status > 0 : e.Club.str() == UserKey()) return OverviewAction::CancelPurchase;
    return OverviewAction::None;
}

OverviewAction SaleAction(int k) {
    const TTransferNegotiation& e = Game().WorkTeam.SaleList[k];
    if (OwnOverview()) {
        // A live entry without a club is a listing nobody has bid on; with a club it is a running
        // negotiation.
        if (e.Status > 0) return e.Club.empty() ? OverviewAction::TakeOffMarket : OverviewAction::CancelSale;
        return OverviewAction::None;
    }
    if (e.Status > 0 && e.Club.empty()) return OverviewAction::Bid;
    if (e.Club.str() == UserKey()) return OverviewAction::CancelSale;
    return OverviewAction::None;
}

OverviewAction ExchangeAction(int k) {
    const TExchangeNegotiation& e = Game().WorkTeam.Exchanges[k];
    if (e.Club.str() == UserKey() || (e.Status > 0 && OwnOverview())) return OverviewAction::CancelExchange;
    return OverviewAction::None;
}

Question SaleQuestion(int k) {
    if (SaleAction(k) == OverviewAction::TakeOffMarket) return {"Vzít z trhu", "Opravdu chcete vzít tohoto hráče z trhu?"};
    return {"Zrušit jednání", "Skutečně chcete zrušit toto jednání?"};
}

void CancelPurchase(int k) {
    if (PurchaseAction(k) == OverviewAction::CancelPurchase) RemoveOverviewEntry(Game().WorkTeam.Purchases, k);
}

bool ActOnSale(int k) {
    auto& list = Game().WorkTeam.SaleList;
    TTransferNegotiation& e = list[k];
    const OverviewAction a = SaleAction(k);
    if (a != OverviewAction::TakeOffMarket && a != OverviewAction::CancelSale) return false;
    // An unsolicited deal ("*") never was a listing, so nothing would remain to go back to and the
    // entry goes whole.
    if (OwnOverview() && (e.Club.empty() || e.League.str().find('*') != std::string::npos)) {
        RemoveOverviewEntry(list, k);
        return true;
    }
    // Back to an open listing: player and amount stay, so the next bidder meets the same asking
    // price.
    e.Status = 1;
    e.Club = "";
    e.League = "";
    return false;
}

void CancelExchange(int k) {
    if (ExchangeAction(k) == OverviewAction::CancelExchange) RemoveOverviewEntry(Game().WorkTeam.Exchanges, k);
}

void BidOnListedPlayer(int k) {
    if (SaleAction(k) != OverviewAction::Bid) return;
    auto& g = Game();
    TTransferNegotiation& e = g.WorkTeam.SaleList[k];
    // Amount is left alone, which makes the bid one at the asking price.
    e.Status = 2;
    e.Club = UserKey();
    e.League = g.CurrentLeague.Key.str();
}

void StoreOwnOverview() {
    auto& g = Game();
    Ttym& user = g.LeagueTeams[g.UserTeamSlot];
    // Closing another club's overview must not overwrite the user's lists. Entry 0 of purchases
    // and sales is not copied either.
    if (g.WorkTeam.Key.str() != user.Key.str()) return;
    for (int k = 1; k <= 10; ++k) {
        user.Purchases[k] = g.WorkTeam.Purchases[k];
        user.SaleList[k] = g.WorkTeam.SaleList[k];
    }
    for (int k = 1; k <= 5; ++k) user.Exchanges[k] = g.WorkTeam.Exchanges[k];
}

}  // namespace tlv
