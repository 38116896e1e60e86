#pragma once
// The stadium popup's rules ("Stadion", "Omezení kapacity") without a display:
// the capacity limits of "data\stlimity.tlv", the seat order in steps of 500,
// the prices of the pitch and equipment levels, the proposed ticket prices
// and the confirmation that replaces the running order.
#include <cstdint>
#include <string>
#include <vector>

#include "world/records.h"

namespace tlv {

constexpr const char* kStadiumLimitsFile = "data\\stlimity.tlv";
constexpr int kSeatStep = 500;
constexpr int kSeatCost = 80;            // per seat, before league scaling
constexpr int kCapacityCeiling = 150000;  // capacity plus seats ordered

// The largest capacity quality coefficient k allows: line k - 1 after the
// file's header and count (0 when k <= 1). Read from the start each time.
// A missing, short or damaged file raises the file layer's error naming it.
int StadiumLimit(int coefficient);
// The 19 limits of coefficients 2..20 in file order (the limits popup).
std::vector<int> StadiumLimits();

// The seats ordered on the popup, their cost in the league's money and the
// weeks of building.
struct SeatOrder {
    int seats = 0;
    int64_t cost = 0;
    int weeks = 0;
};
// The running order the club's stadium fund pays for.
SeatOrder RunningSeatOrder(const Ttym& club);

enum class SeatStep { Added, AtCeiling, OverLimit };
// 500 seats more: nothing at 150,000 (capacity plus order); refused when
// the coefficient's limit is below capacity + order + 500 (`limit` gets it).
SeatStep OrderMoreSeats(SeatOrder& order, const Ttym& club, int coefficient, int& limit);
// 500 seats fewer, down to none.
void OrderFewerSeats(SeatOrder& order);

struct TicketPrices {
    int league = 0, cup = 0, championsLeague = 0, europaLeague = 0;
};
// Confirms the order and the prices: the running order's fund goes back to
// the account and the new order is paid whole. False (nothing changed) when
// the money and the returned fund do not cover a cost above 0.
bool ConfirmStadium(Ttym& club, const SeatOrder& order, const TicketPrices& prices);

// The price of raising a pitch or equipment level from `level` (1..9) to
// the next, in EUR, not scaled by the league; 0 from level 10.
int LevelPrice(bool pitch, int level);
enum class LevelBuy { Bought, NoMoney, AtTop };
// Raises the user's club's pitch or equipment level by one and gives the
// same level to every other club of the league that plays in its stadium.
LevelBuy BuyStadiumLevel(int slot, bool pitch);

// The proposed ticket prices from the squad's rating (slots 1..11) and the
// league's economy level, each within the spin edits' 1..3000.
TicketPrices ProposeTicketPrices(const Ttym& club, const Tliga& league);

}  // namespace tlv
