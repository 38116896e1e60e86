#include <gtest/gtest.h>

#include <cmath>

#include "dayengine/attendance.h"
#include "dayengine/fixture.h"
#include "platform/core/errors.h"
#include "platform/core/random.h"
#include "world/gamestate.h"

namespace tlv {
namespace {

TEST(Attendance, ScoreParts) {
    EXPECT_EQ(ScorePart(1, "3:1"), 3);
    EXPECT_EQ(ScorePart(2, "3:1"), 1);
    EXPECT_EQ(ScorePart(2, "10:12"), 12);
    EXPECT_EQ(ScorePart(2, "7"), 7);  // no colon: the whole text
    EXPECT_THROW(ScorePart(1, "7"), ConvertError);
    EXPECT_THROW(ScorePart(1, " 3:1"), ConvertError);
    EXPECT_THROW(ScorePart(2, "1:200"), RangeError);
}

TEST(Attendance, FitnessForecast) {
    FixedSeedScope seed(5);
    EXPECT_DOUBLE_EQ(SimulateMatchFitness(30, 12), 100.0);
    EXPECT_DOUBLE_EQ(SimulateMatchFitness(99, 16), 100.0);
    for (int i = 0; i < 200; ++i) {
        // A keeper drains 0.3 a minute: 13.5 a half with at most 0.3 of noise a minute.
        const double keeper = SimulateMatchFitness(35, 1);
        EXPECT_GE(keeper, 100.0 - 27.0 - 27.0 + 10.0 + 26.0 - 1e-9);
        EXPECT_LE(keeper, 100.0);
        // A 17-year-old ends near 91.
        const double young = SimulateMatchFitness(17, 5);
        EXPECT_GT(young, 60.0);
        EXPECT_LT(young, 100.0);
    }
    // Ninety draws per call.
    GameRandom::setSeed(11);
    SimulateMatchFitness(25, 3);
    const uint32_t after = GameRandom::seed();
    GameRandom::setSeed(11);
    for (int i = 0; i < 90; ++i) Random(61);
    EXPECT_EQ(GameRandom::seed(), after);
}

TEST(Attendance, LeagueAndCupCrowds) {
    ResetGame();
    auto& G = Game();
    G.CurrentLeague.TeamCount = 18;
    FixedSeedScope seed(3);
    for (int i = 0; i < 200; ++i) {
        // 0.4 x 1.1 x 1.5 x 1.5 = 0.99 of the capacity, spread 0.95..1.05, capped.
        const int a = LeagueAttendance(10, 2, 40, 40, 1, 2, 20000);
        EXPECT_GE(a, int(0.99 * 0.95 * 20000) - 1);
        EXPECT_LE(a, 20000);
        // The visitor 15 stronger: factor 2.0 and 1.6, then round 10 as above.
        EXPECT_EQ(LeagueAttendance(10, 2, 30, 45, 1, 2, 20000), 20000);
        // A cup final of two strong teams in a rich league: the full house or a little less.
        const int f = CupAttendance(6, 1, 50, 50, 30000);
        EXPECT_GE(f, 28500);
        EXPECT_LE(f, 30000);
        // Early cup round, equal teams, class 2: 0.3 x 1.1 of the capacity.
        const int c = CupAttendance(1, 2, 30, 30, 10000);
        EXPECT_GE(c, 3135);
        EXPECT_LE(c, 3465);
    }
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
}

TEST(Attendance, FairTicketPrices) {
    EXPECT_EQ(FairTicketPrice(40, 1, false, false), 1032);
    EXPECT_EQ(FairTicketPrice(30, 1, false, false), 960);
    EXPECT_EQ(FairTicketPrice(30, 1, true, false), 320);
    EXPECT_EQ(FairTicketPrice(33, 3, false, false), 40);
    EXPECT_EQ(FairTicketPrice(33, 3, false, true), 60);
    EXPECT_EQ(FairTicketPrice(25, 2, false, false), 54);
    EXPECT_EQ(PriceEffect(8000, 1000, 1000), 8000);
    EXPECT_EQ(PriceEffect(8000, 1000, 2000), 2000);
    EXPECT_EQ(PriceEffect(8000, 1000, 500), 11313);
    // European prices: the square root scaled; the Europa League halves it.
    EXPECT_EQ(EuropeanFairTicketPrice(40, 1, false, false), int(std::sqrt(1032.0) * 66 * 1.3));
    EXPECT_EQ(EuropeanFairTicketPrice(40, 1, false, true), int(std::sqrt(1032.0) * 66 * 1.3) / 2);
}

}  // namespace
}  // namespace tlv
