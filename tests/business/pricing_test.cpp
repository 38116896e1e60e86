/*
 * Checks how an asking price is formed, when a player may be traded and how the fixed-size deal
 * lists close up. The price tests build a club in memory and look at the player in slot 12,
 * reading back both the factor and the reason character that the call leaves in the shared
 * business state. The availability test works on the global league instead, putting a player's
 * name into one deal at a time and undoing it, so that each refusal has a single cause.
 */
#include <gtest/gtest.h>

#include "business/pricing.h"
#include "business/state.h"
#include "business_fixture.h"
#include "platform/core/random.h"
#include "world/deals.h"
#include "world/gamestate.h"

using namespace tlv;

namespace {

// A club whose eleven all have FS = TS = strength, and a player in slot 12.
Ttym ClubOfStrength(int strength, int age, int fs, int ts, int value) {
    Ttym t;
    for (int s = 1; s <= 11; ++s) {
        t.Players[s].Name = "S" + std::to_string(s);
        t.Players[s].FS = strength;
        t.Players[s].TS = strength;
    }
    Thrac& p = t.Players[12];
    p.Name = "Hráč ,Testovací";
    p.Age = age;
    p.FS = fs;
    p.TS = ts;
    p.Value = value;
    return t;
}

}  // namespace

// Each expected factor is 1.05 times a base figure: 1.2 gives 1.26, 1.3 gives 1.365, 2.5 gives
// 2.625 and 3.0 gives 3.15.
TEST(AskingPrice, WorkedRows) {
    struct Row {
        int strength, age, fs, ts;
        double factor;
        char reason;
    } rows[] = {
        {30, 24, 30, 30, 1.26, ' '},    // rating = strength: a 1.2
        {30, 18, 32, 32, 2.625, 'v'},   // a 2.5 > b 1.5
        {47, 30, 48, 48, 1.365, ' '},   // q = 1
        {49, 30, 49, 48, 1.365, ' '},   // q = -1, rating 48.5 > 47.5
        {30, 30, 33, 33, 2.1, 'h'},     // q = 3, b 2.0
        {30, 20, 33, 33, 2.1, 'h'},     // a = b = 2.0 -> "h"
        {30, 22, 30, 30, 1.575, 'v'},   // a 1.5 alone
        {30, 30, 40, 40, 3.15, 'h'},    // q 10 -> 3.0
    };
    for (const Row& r : rows) {
        const double f = AskingPriceFactor(ClubOfStrength(r.strength, r.age, r.fs, r.ts, 1000000), 12);
        EXPECT_NEAR(f, r.factor, 1e-9) << r.age << " " << r.fs;
        // The reason is a side result of the call above, so it has to be read before the next row
        // overwrites it.
        EXPECT_EQ(Business().AskingReason, r.reason) << r.age << " " << r.fs;
    }
}

TEST(AskingPrice, CapLandsBetweenBounds) {
    FixedSeedScope seed(7);
    for (int k = 0; k < 20; ++k) {
        // Uncapped, 30,000,000 x 2.1 would be 63,000,000; the price is pulled down to between 52.5
        // and 57.5 million, a factor of about 1.75 to 1.92.
        const double f = AskingPriceFactor(ClubOfStrength(30, 30, 33, 33, 30000000), 12);
        const double price = 30000000.0 * f;
        EXPECT_GE(price, 52500000.0);
        EXPECT_LE(price, 57500000.0);
    }
    // Just below the cap nothing is drawn.
    EXPECT_NEAR(AskingPriceFactor(ClubOfStrength(30, 30, 33, 33, 26000000), 12), 2.1, 1e-9);
}

TEST(AskingPrice, MinimumIsOneStepAbove) {
    EXPECT_EQ(MinimumAbove(1260000, 1000000), 1300000);   // 7 digits: steps of 100,000
    EXPECT_EQ(MinimumAbove(1300000, 1000000), 1400000);   // a multiple still goes up
    EXPECT_EQ(MinimumAbove(262500, 250000), 270000);      // 6 digits: steps of 10,000
    EXPECT_EQ(MinimumAbove(5, 5), 6);                     // at least 1
}

TEST(Availability, DealsValuesAndTheScratchSlot) {
    tlvtest::BusinessLeague(4);
    auto& g = Game();
    Thrac& p = g.LeagueTeams[2].Players[13];
    const std::string n = p.Name.str();
    struct Row {
        int value, loan;
        bool available;
    } rows[] = {{0, 0, true}, {50, 0, false}, {1, 0, false}, {51, 0, true}, {-3, 0, false}, {1000, 2, false}};
    // Value 0 counts as available while 1, 50 and -3 do not, and a running loan blocks even a
    // player worth 1,000.
    for (const Row& r : rows) {
        p.Value = r.value;
        p.LoanMatchesLeft = r.loan;
        EXPECT_EQ(IsPlayerAvailable(2, 13), r.available) << r.value << " " << r.loan;
    }
    // Available again, so that the refusals below come from the deals alone.
    p.Value = 1000;
    p.LoanMatchesLeft = 0;
    EXPECT_TRUE(IsPlayerNameFree(n));
    // The exchange stands at club 3 yet blocks a player of club 2: deals are matched by the
    // player's name across the league.
    g.LeagueTeams[3].Exchanges[1].TheirPlayer = n;
    g.LeagueTeams[3].Exchanges[1].Status = 1;
    EXPECT_FALSE(IsPlayerAvailable(2, 13));
    EXPECT_FALSE(IsPlayerNameFree(n));
    g.LeagueTeams[3].Exchanges[1] = TExchangeNegotiation{};
    g.ForeignMarket[4].PlayerName = n;
    EXPECT_FALSE(IsPlayerAvailable(2, 13));
    g.ForeignMarket[4] = TMarketOffer{};
    // A club of another league in the scratch slot: its own sale list counts
    // for slot 0 only.
    g.LeagueTeams[0] = g.LeagueTeams[2];
    g.LeagueTeams[0].SaleList[1].Player = n;
    g.LeagueTeams[0].SaleList[1].Status = 1;
    EXPECT_FALSE(IsPlayerAvailable(0, 13));
    EXPECT_TRUE(IsPlayerAvailable(2, 13));
}

TEST(DealLists, RemovalClosesUpAndClearsEverything) {
    TDealList list;
    for (int k = 1; k <= 3; ++k) {
        list[k].Player = "P" + std::to_string(k);
        list[k].Status = 1;
        list[k].WaitUsed = 1;
    }
    EXPECT_EQ(FirstFreeDeal(list), 4);
    RemoveDealEntry(list, 2);
    EXPECT_EQ(list[2].Player.str(), "P3");
    EXPECT_TRUE(list[3].empty());
    EXPECT_EQ(FirstFreeDeal(list), 3);
    RemoveDealEntry(list, 2);
    EXPECT_TRUE(list[2].empty());
    TExchangeList swaps;
    for (int k = 1; k <= 5; ++k) {
        swaps[k].OwnPlayer = "O" + std::to_string(k);
        swaps[k].Status = 1;
    }
    EXPECT_EQ(FirstFreeDeal(swaps), 0);
    // A full list has no sixth entry to move down, so the last place must be cleared or O5 would
    // stand twice.
    RemoveDealEntry(swaps, 1);
    EXPECT_EQ(swaps[1].OwnPlayer.str(), "O2");
    EXPECT_TRUE(swaps[5].empty());
}
