/*
 * Holds the arithmetic of stadium building, level purchases and ticket prices, free of any widget.
 * Seat orders are plain values that the step functions edit; the club changes when ConfirmStadium
 * or BuyStadiumLevel runs. What persists of an order is StadiumFund, the unscaled sum of seats
 * times kSeatCost, from which RunningSeatOrder recovers seats and weeks.
 */
#include "business/stadium.h"

#include <algorithm>
#include <cmath>

#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "world/datafile.h"
#include "world/gamestate.h"
#include "world/rules.h"

namespace tlv {

namespace {

// `index` counts from 0 for coefficient 2, hence the + 2 in the message. A line that is absent or
// not a number throws, so a bad file is not mistaken for a limit of 0.
int LimitLine(const DataFile& f, std::size_t index) {
    if (index >= f.Lines.size())
        throw IoError(std::string(kStadiumLimitsFile) + ": no capacity for coefficient " + std::to_string(index + 2));
    int seats = 0;
    if (!TryStrToInt(f.Lines[index], seats)) throw ConvertError(f.Lines[index], kStadiumLimitsFile);
    return seats;
}

int Cost(int seats) { return LeagueMoneyScale(seats) * kSeatCost; }

}  // namespace

int StadiumLimit(int coefficient) {
    if (coefficient <= 1) return 0;
    const DataFile f = DataFile::Read(kStadiumLimitsFile);
    return LimitLine(f, std::size_t(coefficient - 2));
}

std::vector<int> StadiumLimits() {
    const DataFile f = DataFile::Read(kStadiumLimitsFile);
    std::vector<int> out;
    // Either all 19 entries are returned or LimitLine throws, so callers may index 0..18 without
    // checking the size.
    for (std::size_t i = 0; i < 19; ++i) out.push_back(LimitLine(f, i));
    return out;
}

// A fund of 120000 gives 120000 / 80 = 1500 seats and 120000 / 40000 = 3 weeks.
SeatOrder RunningSeatOrder(const Ttym& club) {
    SeatOrder o;
    o.seats = club.StadiumFund / kSeatCost;
    o.cost = LeagueMoneyScale(club.StadiumFund);
    o.weeks = club.StadiumFund / (kSeatStep * kSeatCost);
    return o;
}

SeatStep OrderMoreSeats(SeatOrder& order, const Ttym& club, int coefficient, int& limit) {
    if (order.seats + club.Capacity >= kCapacityCeiling) return SeatStep::AtCeiling;
    limit = StadiumLimit(coefficient);
    // The limit may be reached exactly: with capacity 10000 and 500 seats ordered, the next step
    // needs a limit of at least 11000.
    if (limit < order.seats + club.Capacity + kSeatStep) return SeatStep::OverLimit;
    order.seats += kSeatStep;
    order.cost = Cost(order.seats);
    order.weeks = order.seats / kSeatStep;
    return SeatStep::Added;
}

void OrderFewerSeats(SeatOrder& order) {
    if (order.seats <= 0) return;
    order.seats -= kSeatStep;
    order.cost = Cost(order.seats);
    order.weeks = order.seats / kSeatStep;
}

bool ConfirmStadium(Ttym& club, const SeatOrder& order, const TicketPrices& prices) {
    // The running order's fund counts as available money. With a scale of one to one, 30000 in the
    // account and a fund of 40000 cover 70000, so an order costing 80000 is refused. A cost of 0
    // passes even with an overdrawn account, so prices can still be changed.
    const int64_t available = club.Money + LeagueMoneyScale(club.StadiumFund);
    if (available < order.cost && order.cost > 0) return false;
    // The refund must be booked before StadiumFund is overwritten below, since it is computed from
    // the old fund.
    club.Money += LeagueMoneyScale(club.StadiumFund);
    club.TicketPriceLeague = prices.league;
    club.TicketPriceCup = prices.cup;
    club.TicketPriceChampionsLeague = prices.championsLeague;
    club.TicketPriceEuropaLeague = prices.europaLeague;
    club.StadiumFund = order.seats * kSeatCost;
    club.Money -= LeagueMoneyScale(club.StadiumFund);
    return true;
}

int LevelPrice(bool pitch, int level) {
    static const int kPitch[] = {10000, 30000, 80000, 200000, 500000, 1000000, 3000000, 15000000, 50000000};
    static const int kEquipment[] = {10000, 20000, 50000, 100000, 300000, 600000, 2000000, 8000000, 30000000};
    if (level < 1 || level > 9) return 0;
    // Entry level - 1 is the price of leaving that level: pitch level 3 to 4 costs 80000.
    return (pitch ? kPitch : kEquipment)[level - 1];
}

LevelBuy BuyStadiumLevel(int slot, bool pitch) {
    auto& g = Game();
    Ttym& club = g.LeagueTeams[slot];
    const int level = pitch ? int(club.PitchLevel) : int(club.EquipmentLevel);
    if (level >= 10) return LevelBuy::AtTop;
    const int price = LevelPrice(pitch, level);
    if (club.Money < price) return LevelBuy::NoMoney;
    (pitch ? club.PitchLevel : club.EquipmentLevel) = level + 1;
    club.Money -= price;
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c) {
        Ttym& other = g.LeagueTeams[c];
        // Clubs sharing a stadium are recognised by its name. They receive the buyer's new level
        // as an absolute value and pay nothing.
        if (c == slot || other.StadiumName.str() != club.StadiumName.str()) continue;
        (pitch ? other.PitchLevel : other.EquipmentLevel) = level + 1;
    }
    return LevelBuy::Bought;
}

TicketPrices ProposeTicketPrices(const Ttym& club, const Tliga& league) {
    int sum = 0;
    for (int s = 1; s <= 11; ++s) sum += int(club.Players[s].FS) + int(club.Players[s].TS);
    // Eleven players with two ratings each make 22 numbers, so r is their average, rounded down.
    const int r = sum / 22;
    const int level = league.EconomyLevel;
    TicketPrices p;
    if (level == 1) {
        p.league = r < 35 ? 52800 / 55 : int(std::trunc((double(r - 35) * (r - 35) * 2 + 660) * 80)) / 55;
        p.championsLeague = int(std::trunc(std::sqrt(double(p.league)) * 66 * 1.3));
    } else if (level == 2) {
        // The floor meets the curve at r = 30, both giving 54. At r = 50 the league price is (400
        // * 0.4 + 30) * 100 / 55 = 345 and the Champions League price 1225.
        p.league = r < 30 ? 3000 / 55 : int(std::trunc((double(r - 30) * (r - 30) * 0.4 + 30) * 100)) / 55;
        p.championsLeague = int(std::trunc(std::sqrt(double(p.league)) * 66));
    } else {
        p.league = int(std::trunc(double(r) / 165 * 200));
        p.championsLeague = int(std::trunc(std::sqrt(double(p.league)) * 66));
    }
    p.cup = p.league;
    if (level == 1 && !league.UpperLeague.empty()) {
        p.league /= 3;
        p.cup /= 3;
        p.championsLeague = RoundToInt(p.championsLeague / 2.5);
    }
    // Halved before the clamp: at level 1 without an upper league, r = 50 gives 3446 for the
    // Champions League, so this becomes 1723 although the former is then cut to 3000.
    p.europaLeague = p.championsLeague / 2;
    for (int* v : {&p.league, &p.cup, &p.championsLeague, &p.europaLeague}) *v = std::clamp(*v, 1, 3000);
    return p;
}

}  // namespace tlv
