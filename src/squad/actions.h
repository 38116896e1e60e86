#pragma once
// The team screen's actions on the player of one slot of WorkTeam, without a
// display: the exchange proposal (`strvymb` on another club), the listing or
// the offer at an amount the user types (`prokoub`), the new contract
// (`kont`) and the release (`propb`). Each runs its chain of checks first:
// every failing check shows its message (a check that scans a list once per
// matching entry) and the chain goes on; any failure ends the action with
// nothing changed. Questions are "Ano"/"Ne"; only "Ano" goes on. The screen
// (squad/screens/sestava.*) calls these and redraws what they report.
#include <array>
#include <string>

#include "world/gamestate.h"

namespace tlv {

// A chain of checks under one title: each failure shows its message ("OK")
// and clears the flag; the chain goes on.
struct CheckChain {
    std::string title;
    bool ok = true;
    void fail(const std::string& text);
    void failTimes(int n, const std::string& text);
};

// Substitute cover: a counter per position letter B, O, Z, U (index 0..3).
// Slots 12..30 that are not borrowed and have a value above 50 add 1; slots
// 1..11 that hold a youth player, an empty slot or a lent-out player subtract
// 1 - and, with `borrowedStartersCount`, a borrowed starter too (the release
// counts him; the offer and the loans do not).
std::array<int, 4> SubstituteCover(const Ttym& club, bool borrowedStartersCount);
// True when the cover is short for that position: "B" below 2, "O", "Z", "U"
// below 3; any other letter is never short.
bool CoverShort(const std::array<int, 4>& cover, const std::string& position);

// Scans of the open negotiations, each the number of matching entries (an
// empty name matches none).
bool EntryNames(const FixedText<64>& entry, const std::string& name);
// Entries 1..10 of the club's own purchase list naming the player of `clubKey`.
int OwnPurchasesNaming(const Ttym& club, const std::string& clubKey, const std::string& name);
// Entries 1..10 of the purchase lists of the current league's clubs (slot
// `skip` left out, 0 = none) naming the player `name` of the club `clubKey`.
int PurchasesNaming(const std::string& clubKey, const std::string& name, int skip);
// Entries 1..5 of the exchange lists of the current league's clubs naming the
// player as OwnPlayer or TheirPlayer.
int ExchangesNaming(const std::string& name);
// Offers 1..25 of ForeignMarket naming the player.
int ForeignOffersNaming(const std::string& name);

// The exchange proposal for WorkTeam's slot `slot` (another club shown): the
// checks (title "Vyměnit hráče"), then "Tvymenf" with the wanted player's slot
// handed over in Business().ExchangeWantedSlot. True when the dialog opened.
bool ProposeExchangeFor(int slot);

// `prokoub`: in the mode "vastym" the listing of WorkTeam's player (title
// "Prodat hráče"), in any other mode an offer for him (title "Koupit hráče"),
// each at an amount from the amount dialog. True when the entry was written.
bool ListOrBidForPlayer(int slot);

// `kont`: a new contract for WorkTeam's player (title "Nová smlouva"). The
// dialog "Tsmlouvaf" comes back after each refused offer; a cancelled dialog
// (0 years) ends the action with nothing changed. True when he signed.
bool OfferNewContract(int slot);
// The squad grid's contract column after a contract: "3r, 25,000€/m".
std::string ContractColumnText(const Thrac& p);
// The salary a player demands for a new contract (draws a random wage when
// his own is too low, then the 350,000 cap).
int ContractDemandSalary(const Thrac& p);

// `propb`: the release of the user's player (WorkTeam is the user's club's
// working copy) to a fitting club of the league, without money. `released`
// tells whether the player left (his slot is then blank); `clearSwapMark`
// that the screen drops its swap mark.
struct ReleaseResult {
    bool clearSwapMark = false;
    bool released = false;
    int destination = 0;  // LeagueTeams slot of the club that took him
};
ReleaseResult ReleasePlayer(int slot);
// The rating p = (FS + TS) div 2 and a club's average (sum of FS + TS of
// slots 1..11) div 22.
int PlayerRating(const Thrac& p);
int ElevenAverage(const Ttym& club);
// The destination of a release: up to 100 counted draws of a club of average
// p - 3 .. p + 5, drawing again without counting (at most 10,000 times) on
// the user's club or a club with slot 28 taken, then the fallback by strength.
// 0 when no club but the user's has slot 28 free.
int ReleaseDestination(int rating);
// The destination's squad re-arranged after the newcomer: the best available
// player of each position into the eleven, then onto the bench.
void RearrangeAfterRelease(Ttym& club);

}  // namespace tlv
