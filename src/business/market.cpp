/*
 * Builds, sorts and bids on the transfer market's two tables. World offers sit in ForeignMarket
 * without gaps, and their clubs are loaded one at a time into slot 0, which is blanked again after
 * use. Domestic offers just point to a club, a squad slot and a sale entry, so their rows read the
 * live records. Index 0 of either market array serves as swap space. DomesticMarketCount is
 * shared: building the world table or bidding there sets it to the number of world offers.
 */
#include "business/market.h"

#include <utility>

#include "business/dealtalk.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/rules.h"

namespace tlv {

namespace {

std::string Euro(int64_t v) { return FormatMoney64(v) + "€"; }

// Columns 0..7 from the player and his club.
void PlayerCells(MarketRow& row, const Thrac& p, const Ttym& club) {
    row[0] = PlayerFullName(p.Name.str());
    row[1] = p.Position.empty() ? std::string() : PositionLetter(p.Position.str());
    row[2] = p.Nationality.str();
    row[3] = std::to_string(int(p.Age));
    row[4] = Euro(p.Value);
    row[5] = std::to_string(int(p.FS));
    row[6] = std::to_string(int(p.TS));
    row[7] = club.ShortName.str();
}

const TTransferNegotiation& SaleEntryOf(const TDomesticOffer& o) {
    return Game().LeagueTeams[o.ClubSlot].SaleList[o.SaleIndex];
}
const Thrac& PlayerOf(const TDomesticOffer& o) { return Game().LeagueTeams[o.ClubSlot].Players[o.PlayerSlot]; }

// The key of the selling club of a world offer.
std::string SellerKey(const TMarketOffer& o) {
    const Tliga& league = Game().Leagues[o.LeagueIndex];
    return league.Teams[o.ClubIndex].Key.str();
}

// The sort is ascending, so price, FS and TS are negated to bring the highest first; age runs from
// the youngest. A player without a position gets 0 and comes first.
int SortKey(const TDomesticOffer& o, MarketSort key) {
    const Thrac& p = PlayerOf(o);
    switch (key) {
        case MarketSort::Price: return -SaleEntryOf(o).Amount;
        case MarketSort::Club: return o.ClubSlot;
        case MarketSort::Position: return p.Position.empty() ? 0 : (unsigned char)p.Position.str()[0];
        case MarketSort::Age: return p.Age;
        case MarketSort::FS: return -int(p.FS);
        case MarketSort::TS: return -int(p.TS);
    }
    return 0;
}

}  // namespace

const std::vector<std::string>& MarketHeader() {
    static const std::vector<std::string> header = {"Jméno hráče", "P",      "Stát",         "V",      "Cena",
                                                    "Fs",          "Ts",     "Z týmu",       "Cena na trhu", "Zájemce"};
    return header;
}

int CountForeignOffers() {
    const auto& g = Game();
    int n = 0;
    while (n < 25 && !g.ForeignMarket[n + 1].PlayerName.empty()) ++n;
    return n;
}

// Closing the gap matters, because CountForeignOffers and the row builder stop at the first empty
// name.
void RemoveForeignOffer(int k) {
    auto& g = Game();
    for (int m = k; m < 25; ++m) g.ForeignMarket[m] = g.ForeignMarket[m + 1];
    g.ForeignMarket[25] = TMarketOffer{};
}

std::vector<MarketRow> BuildWorldMarketRows() {
    auto& g = Game();
    std::vector<MarketRow> rows;
    std::vector<int> sums;
    int k = 1;
    while (k <= 25 && !g.ForeignMarket[k].PlayerName.empty()) {
        const TMarketOffer& o = g.ForeignMarket[k];
        Ttym& seller = g.LeagueTeams[0];
        // The indexes are tested before SellerKey uses them, since the conditions are evaluated
        // from left to right.
        const bool found = o.LeagueIndex >= 1 && o.LeagueIndex <= g.LeagueCount &&
                           o.ClubIndex >= 1 && o.ClubIndex < g.Leagues[o.LeagueIndex].Teams.length() &&
                           TryGetTeam(SellerKey(o), seller);
        const int slot = found ? FindPlayerSlot(seller, o.PlayerName.str()) : 0;
        if (slot == 0) {
            // The player has left his club: the offer goes, the next one takes its row.
            g.LeagueTeams[0] = g.BlankTeam;
            RemoveForeignOffer(k);
            continue;
        }
        Thrac& p = seller.Players[slot];
        // Clubs of the last league are priced by their own level, the others by their league's.
        const int level = o.LeagueIndex == g.LeagueCount ? int(seller.Level) : int(g.Leagues[o.LeagueIndex].EconomyLevel);
        p.Value = PlayerPrice(p.FS, p.TS, level, 1);
        MarketRow row;
        // The cells are copied as text before slot 0 is blanked, so the row does not depend on the
        // loaded club.
        PlayerCells(row, p, seller);
        row[8] = Euro(o.Price);
        rows.push_back(row);
        sums.push_back(int(p.FS) + int(p.TS));
        g.LeagueTeams[0] = g.BlankTeam;
        ++k;
    }
    // Rows and offers together, highest FS + TS first.
    for (bool swapped = true; swapped;) {
        // Row r belongs to offer r + 1, because lost offers were removed on the way. Rows, sums
        // and offers must be swapped together, or a click on a row would bid on another player.
        swapped = false;
        for (std::size_t r = 0; r + 1 < rows.size(); ++r)
            if (sums[r] < sums[r + 1]) {
                std::swap(sums[r], sums[r + 1]);
                std::swap(rows[r], rows[r + 1]);
                g.ForeignMarket[0] = g.ForeignMarket[int(r) + 1];
                g.ForeignMarket[int(r) + 1] = g.ForeignMarket[int(r) + 2];
                g.ForeignMarket[int(r) + 2] = g.ForeignMarket[0];
                swapped = true;
            }
    }
    g.ForeignMarket[0] = TMarketOffer{};
    g.DomesticMarketCount = int(rows.size());
    return rows;
}

std::vector<MarketRow> BuildDomesticMarketRows() {
    auto& g = Game();
    const std::string current = g.CurrentLeague.Key.str();
    std::vector<MarketRow> rows;
    for (int k = 1; k <= int(g.DomesticMarketCount) && k <= 200; ++k) {
        const TDomesticOffer& o = g.DomesticMarket[k];
        const Ttym& club = g.LeagueTeams[o.ClubSlot];
        const TTransferNegotiation& e = SaleEntryOf(o);
        MarketRow row;
        PlayerCells(row, PlayerOf(o), club);
        row[8] = Euro(e.Amount);
        const std::string league = e.League.str();
        // A bidder from outside the league is loaded into slot 0, where the name is read when the
        // lookup returns 0. For "rtymy" the entry's Club is itself the name to show.
        if (league != current && league != "rtymy" && e.Status > 1) TryGetTeam(e.Club.str(), g.LeagueTeams[0]);
        if (league == "rtymy") g.LeagueTeams[0].Name = e.Club.str();
        row[9] = g.LeagueTeams[LeagueTeamIndex(e.Club.str())].Name.str();
        // Blanked after each row, so the next one cannot show this bidder's name.
        g.LeagueTeams[0] = g.BlankTeam;
        rows.push_back(row);
    }
    return rows;
}

void SortDomesticMarket(MarketSort key) {
    auto& g = Game();
    const int n = std::min(int(g.DomesticMarketCount), 200);
    // After a swap the scan starts again at 1, and it ends when a full run finds no pair out of
    // order. Equal keys are not swapped, so the earlier order survives among them.
    for (int k = 1; k < n;) {
        if (SortKey(g.DomesticMarket[k], key) > SortKey(g.DomesticMarket[k + 1], key)) {
            g.DomesticMarket[0] = g.DomesticMarket[k];
            g.DomesticMarket[k] = g.DomesticMarket[k + 1];
            g.DomesticMarket[k + 1] = g.DomesticMarket[0];
            k = 1;
        } else {
            ++k;
        }
    }
    g.DomesticMarket[0] = TDomesticOffer{};
}

bool MarketRowBiddable(bool world, int row) {
    if (world) return true;
    const auto& g = Game();
    if (row < 1 || row > int(g.DomesticMarketCount)) return false;
    const TDomesticOffer& o = g.DomesticMarket[row];
    // An own player and an offer that already has a bidder are both ruled out.
    return o.ClubSlot != int(g.UserTeamSlot) && SaleEntryOf(o).Club.empty();
}

WorldBid BidOnWorldOffer(int k) {
    auto& g = Game();
    Ttym& user = g.LeagueTeams[g.UserTeamSlot];
    // Purchases are filled from the front, so a used tenth entry means the list is full. Otherwise
    // the search below stops at a free entry, at the latest the tenth.
    if (user.Purchases[10].Status > 0) return WorldBid::TooMany;
    const TMarketOffer o = g.ForeignMarket[k];
    int j = 1;
    while (j < 10 && user.Purchases[j].Status != 0) ++j;
    TTransferNegotiation& e = user.Purchases[j];
    e.Player = o.PlayerName.str();
    e.Club = SellerKey(o);
    e.League = g.Leagues[o.LeagueIndex].Key.str() + "*";
    // The user bids exactly the listed price, and the offer leaves the market at once.
    e.Amount = o.Price;
    e.Status = 1;
    RemoveForeignOffer(k);
    g.DomesticMarketCount = CountForeignOffers();
    return WorldBid::Made;
}

// The bid is written into the seller's sale entry, not the user's purchases. Nothing is checked
// here, so MarketRowBiddable must be asked first; a bid already standing would be overwritten.
void BidOnDomesticOffer(int k) {
    auto& g = Game();
    TTransferNegotiation& e = g.LeagueTeams[g.DomesticMarket[k].ClubSlot].SaleList[g.DomesticMarket[k].SaleIndex];
    e.Status = 2;
    e.Club = g.LeagueTeams[g.UserTeamSlot].Key.str();
    e.League = g.CurrentLeague.Key.str();
}

}  // namespace tlv
