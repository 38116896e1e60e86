#pragma once
// The computer clubs' business plan (PlanClubBusiness, finances.h) and the
// parts of it that run for the whole league from the closing club's call.
namespace tlv {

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
