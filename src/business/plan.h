#pragma once
// The computer clubs' business plan (PlanClubBusiness, finances.h) and the
// parts of it that run for the whole league from the closing club's call.
#include <string>

namespace tlv {

// The strategy letters of a club by its squad class (valued players: up to
// 21, 22..27, 28 or more) and money class (0 short of 1.2 x the wage bill,
// 2 rich enough for a player of its strength + 2); `buysWeaker`: classes
// (0, 1) can pay for a player of its strength - 1.
std::string StrategyFor(int squadClass, int moneyClass, bool buysWeaker);
// Listing: "pl" one to three of the five strongest candidates, "ph" one or
// two of the fifteen weakest, never the three weakest while four remain;
// asking 85..95 % of the price at the player's level.
void ListPlayersForSale(int i, const std::string& variant);
// What a buying club looks for: its weakest outfield position (averages of
// the valued players of slots 1..16 not on loan), the floor (its strength
// for "kl", two less for "kh") and the ceiling (the highest rating it can
// pay for at the league's level, at most its strength + 2; the level's
// floor less one when it can pay for none).
struct PurchaseTarget {
    std::string position;
    int floor = 0, ceiling = 0;
};
PurchaseTarget PurchaseTargetOf(int i, const std::string& variant);
// The candidates in the domestic list (returns the count): listings of the
// other clubs at status 1 that fit, asking at most 0.95 of the value, at
// the league's price level (the user's entered twice) ...
int ListingBidCandidates(int i, const PurchaseTarget& target);
// ... and squad players of the league's clubs that fit (the user's entered
// four times; at level 1 each club looked at with probability 1/2) and of
// one club in eight of the other leagues of the level.
int SquadOfferCandidates(int i, const PurchaseTarget& target);
// The purchase of the club's strategy ("kl" / "kh"): a bid on a listing, or
// an offer for a squad player (one level up in a poorer league that finds
// fewer than five).
void PlanPurchase(int i);
// "vl": one of its five most valuable players for a dearer one it can pay,
// asking 0.8 of the difference; "vh" (the 1-in-4 draw is the caller's): a
// weak reserve plus 1.2 of the difference for a better player.
void PlanExchange(int i, const std::string& variant);

// Rules A and B: clubs of the league below (or teams of the country's
// foreign list) bid on modest listings; with probability 1/3 a richer club
// of another league bids on a top listing.
void OutsideBids();
// Rule C: now and then a club abroad bids for one of the user's players.
void UnsolicitedBid();
// Rule D: clubs of the other leagues buy from each other (news "z"), or bid
// for a player of the current league.
void WorldTransfers();
// The foreign market renewed after the rounds of "data\5kol.tlv".
void ForeignMarketUpkeep();

}  // namespace tlv
