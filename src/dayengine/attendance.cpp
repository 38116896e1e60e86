/*
 * Works out a starting condition and crowd sizes from ratings, table places and stadium capacity,
 * and reads one side of a score. Both crowd functions multiply factors into a figure and pass it
 * to SpreadAndCap, which varies it at random, rounds it and limits it to the capacity. Because
 * that limit comes last, the factors before it may add up to more than a full ground.
 */
#include "dayengine/attendance.h"

#include <algorithm>
#include <cmath>

#include "world/lookup.h"
#include "world/names_format.h"
#include "world/rules.h"
#include "platform/core/errors.h"
#include "platform/core/random.h"
#include "platform/core/sbyte.h"
#include "platform/core/text.h"
#include "world/gamestate.h"

namespace tlv {
namespace {

// The spread of every crowd (0.95..1.05), then the capacity.
int SpreadAndCap(double base, int capacity) {
    const int r = Random(10001);
    base *= 1.0 - (r - 5000) / 100000.0;
    return std::min(RoundHalfEven(base), capacity);
}

// A weaker home side draws more: equal ratings give 1.1, a home side 9 points weaker 2.0, one 9
// points stronger 0.2.
double RatingFactor(int homeRating, int awayRating) {
    const int d = std::clamp(int(SByte(homeRating - awayRating)), -9, 9);
    return 1.1 - 0.1 * d;
}

}  // namespace

int RoundHalfEven(double x) {
    const double r = std::nearbyint(x);  // the default rounding mode: halves to even
    // Negated so that a NaN, which fails both comparisons, also throws instead of reaching the
    // cast.
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw RangeError("attendance out of range");
    return int(r);
}

double SimulateMatchFitness(int age, int slot) {
    double c = 100.0;
    for (int minute = 1; minute <= 90; ++minute) {
        if (minute == 46) c = std::min(100.0, c + 10.0);
        double drain = slot == 1 ? 0.3 : AgeFactor(age);
        drain += (30 - Random(61)) / 100.0;
        c -= drain;
    }
    c = std::min(100.0, c + 26.0);
    // Substitutes get their 100.0 after the loop, so its 90 fatigue draws are made whatever the
    // slot.
    return slot > 11 ? 100.0 : c;
}

int CupAttendance(int stage, int moneyClass, int homeRating, int awayRating, int capacity) {
    double base;
    if (stage < 6) {
        base = capacity * (moneyClass == 1 ? 0.6 : 0.3);
        base *= RatingFactor(homeRating, awayRating);
        if (stage == 5) base *= 1.5;
        else if (stage == 4) base *= 1.3;
    } else {
        int a = (homeRating + awayRating) / 2;
        if (moneyClass == 1) {
            a = std::clamp(a, 40, 46);
            const double share = a <= 41 ? 0.7 : a <= 43 ? 0.8 : a <= 45 ? 0.9 : 1.0;
            base = capacity * share;
        } else {
            // An average rating of 40 fills (40 - 36) / 10 + 0.2 = 0.6 of the ground; the limits
            // keep the share within 0.2..0.8.
            a = std::clamp(a, 36, 42);
            base = capacity * ((a - 36) / 10.0 + 0.2);
        }
    }
    return SpreadAndCap(base, capacity);
}

int LeagueAttendance(int round, int moneyClass, int homeRating, int awayRating, int homePosition, int awayPosition,
                     int capacity) {
    const Tliga& league = Game().CurrentLeague;
    double share;
    if (moneyClass == 1) share = league.UpperLeague.empty() ? 0.7 : 0.5;
    else if (moneyClass == 2) share = 0.4;
    else share = 0.2;
    double base = share;
    base *= RatingFactor(homeRating, awayRating);
    const int d = std::clamp(homeRating - awayRating, -9, 9);
    if (d <= -5) base *= 1.6;
    else if (d == -4) base *= 1.5;
    else if (d == -3) base *= 1.4;
    else if (d == -2) base *= 1.3;
    else if (d == -1) base *= 1.2;
    if (round == 1 || round == 2) base *= 1.5;
    else if (round == 3 || round == 4) base *= 1.3;
    if (round > 5) {
        // At least 2, because both n and n - 1 are divisors below.
        const int n = std::max(2, int(league.TeamCount));
        // With 16 clubs, place 1 gives i = 1 (factor 1.5), place 8 gives 3 (1.0) and place 16
        // gives 6 (0.6).
        const int i = 5 * homePosition / n + 1;
        static const double kStanding[7] = {1.0, 1.5, 1.2, 1.0, 0.8, 0.7, 0.6};
        base *= kStanding[std::clamp(i, 1, 6)];
        const int j = 5 * std::abs(homePosition - awayPosition) / (n - 1) + 1;
        base *= j == 1 ? 1.5 : j == 2 ? 1.2 : j == 3 ? 1.0 : 0.9;
    }
    return SpreadAndCap(base * capacity, capacity);
}

int ScorePart(int side, const std::string& score) {
    const auto colon = score.find(':');
    std::string part;
    if (side == 1) part = colon == std::string::npos ? std::string() : score.substr(0, colon);
    else part = colon == std::string::npos ? score : score.substr(colon + 1);
    return SByte(StrToInt(part));
}

}  // namespace tlv
