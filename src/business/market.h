#pragma once
// The transfer market screen's rules ("Domácí trh hráčů", "Světový trh
// hráčů") without a display: the rows of both faces, the world market's
// clean-up and order, the domestic sorts, the bid button's rule and the
// bids. The domestic list is `DomesticMarket` as the main menu built it;
// the world list is `ForeignMarket`.
#include <array>
#include <string>
#include <vector>

namespace tlv {

// The ten columns: "Jméno hráče", "P", "Stát", "V", "Cena", "Fs", "Ts",
// "Z týmu", "Cena na trhu" and, on the domestic market, "Zájemce".
using MarketRow = std::array<std::string, 10>;
const std::vector<std::string>& MarketHeader();

// Offers 1..25 up to the first without a player.
int CountForeignOffers();
// Offer k leaves the list: the later offers move down, offer 25 is blank.
void RemoveForeignOffer(int k);
// The world market's rows: offers whose player has left his club are
// dropped from ForeignMarket, the values are those at the seller's level,
// and rows and offers end sorted by FS + TS, highest first (ties keep their
// order). Sets DomesticMarketCount to the number of offers.
std::vector<MarketRow> BuildWorldMarketRows();
// The domestic market's rows in the order of DomesticMarket (1..count).
std::vector<MarketRow> BuildDomesticMarketRows();

enum class MarketSort { Price, Position, Club, Age, FS, TS };
// Sorts DomesticMarket 1..count by the key (see the screen's sort buttons),
// restarting after every swap; equal keys keep their order.
void SortDomesticMarket(MarketSort key);

// Row r (1..) offers the bid button: always on the world market; on the
// domestic market for another club's player without a bidder.
bool MarketRowBiddable(bool world, int row);

enum class WorldBid { Made, TooMany };
// The user's offer for world offer k: the first free purchase entry gets the
// player, the seller's key, the league's key with "*", the price and status
// 1, and the offer leaves the market. Refused while purchase entry 10 is open.
WorldBid BidOnWorldOffer(int k);
// The user's bid at the asking price for domestic entry k: the sale entry
// gets status 2, the user's club as bidder and the current league.
void BidOnDomesticOffer(int k);

}  // namespace tlv
