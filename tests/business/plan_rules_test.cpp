#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <set>

#include "business/finances.h"
#include "business/plan.h"
#include "business/state.h"
#include "business_fixture.h"
#include "platform/core/random.h"
#include "world/allclubs.h"
#include "world/gamestate.h"
#include "world/rules.h"
#include "world/teamcache.h"

using namespace tlv;
using tlv::testing::MakePlayer;

namespace {

// Club 2 with `players` players (extra reserves of every outfield position),
// `valueless` of them worth 50 or less, and `money`.
void Squad(int players, int valueless, int64_t money) {
    Ttym& t = Game().LeagueTeams[2];
    const char* pos[] = {"O", "Z", "U"};
    for (int s = 23; s <= players; ++s) t.Players[s] = MakePlayer("Rezerva" + std::to_string(s) + " ,Klub2", pos[s % 3], 30);
    for (int s = players + 1; s <= 30; ++s) t.Players[s] = Thrac{};
    for (int s = 1; s <= valueless; ++s) t.Players[30 - 8 - s].Value = 40;
    t.Money = money;
}

RoundPlanReport PlanOf(int club, const char* phase) {
    auto& g = Game();
    RoundPlanReport got;
    got.club = -1;
    Business().PlanReport = [&](const RoundPlanReport& r) {
        if (r.club == club) got = r;
    };
    Business().BusinessPhase = phase;
    g.LeagueRound = BusinessRounds("data\\obchody.tlv").front() + 1;
    PlanClubBusiness(club);
    Business().PlanReport = nullptr;
    Business().BusinessPhase.clear();
    return got;
}

}  // namespace

// The round plan's classes by valued players and money, the counters and the
// strikes they cause, and the withdrawal of listings a short position needs.
TEST(RoundPlan, ClassesCountersAndStrikes) {
    struct Case {
        const char* what;
        int players, valueless;
        int64_t money;
        int open;  // 0 nothing, 1 own purchase, 2 own listing, 3 exchange named by another club
        int squadClass, moneyClass;
        const char* strategy;
    } cases[] = {
        {"28 valued, rich", 28, 0, 100000000, 0, 2, 2, "vhph"},
        {"27 valued of 28", 28, 1, 100000000, 0, 1, 2, nullptr},  // "klph", or "xlph" by the 1-in-5 strike
        {"22 valued", 22, 0, 100000000, 0, 1, 2, nullptr},
        {"21 valued of 22, poor", 22, 1, 0, 0, 0, 0, "vl"},
        {"28 valued, poor", 28, 0, 0, 0, 2, 0, "pl"},
        {"an own purchase open", 28, 0, 100000000, 1, 2, 2, "xhph"},
        {"a listing open", 28, 0, 100000000, 2, 2, 2, "vhxh"},
        {"another club's exchange", 28, 0, 100000000, 3, 2, 2, "xhxh"},
    };
    for (const auto& c : cases) {
        tlvtest::BusinessLeague();
        auto& g = Game();
        g.UserTeamSlot = 1;
        Squad(c.players, c.valueless, c.money);
        Ttym& t = g.LeagueTeams[2];
        if (c.open == 1) {
            t.Purchases[1].Club = g.LeagueTeams[5].Key.str();
            t.Purchases[1].Player = tlvtest::PlayerOf(5, 20);
            t.Purchases[1].Status = 1;
        } else if (c.open == 2) {
            t.SaleList[1].Player = t.Players[23].Name.str();
            t.SaleList[1].Status = 1;
        } else if (c.open == 3) {
            TExchangeNegotiation& x = g.LeagueTeams[6].Exchanges[1];
            x.Club = t.Key.str();
            x.OwnPlayer = tlvtest::PlayerOf(6, 20);
            x.TheirPlayer = t.Players[20].Name.str();
            x.Status = 1;
        }
        FixedSeedScope seed(5);
        const RoundPlanReport r = PlanOf(2, "o");
        ASSERT_EQ(r.club, 2) << c.what;
        EXPECT_EQ(r.squadClass, c.squadClass) << c.what;
        EXPECT_EQ(r.moneyClass, c.moneyClass) << c.what;
        EXPECT_EQ(r.purchases, c.open == 1 ? 1 : 0) << c.what;
        EXPECT_EQ(r.listed, c.open == 2 ? 1 : 0) << c.what;
        EXPECT_EQ(r.exchanges, c.open == 3 ? 1 : 0) << c.what;
        if (c.strategy) EXPECT_EQ(r.strategy, c.strategy) << c.what;
        else EXPECT_TRUE(r.strategy == "klph" || r.strategy == "xlph") << c.what << ": " << r.strategy;
        EXPECT_FALSE(r.withdrawn) << c.what;
    }
}

// A club whose reserves hold only two defenders, one of them listed, takes
// every listing back and has no strategy that round; the user's club gets
// no plan.
TEST(RoundPlan, ShortReservesWithdrawListings) {
    tlvtest::BusinessLeague();
    auto& g = Game();
    Ttym& t = g.LeagueTeams[2];
    for (int s = 12; s <= 22; ++s)
        if (t.Players[s].Position.str() == "O") t.Players[s].Position = "Z";
    t.Players[13].Position = "O";
    t.Players[18].Position = "O";
    t.SaleList[1].Player = t.Players[21].Name.str();  // a midfielder first
    t.SaleList[1].Status = 1;
    t.SaleList[2].Player = t.Players[18].Name.str();  // a defender of the two
    t.SaleList[2].Status = 1;
    FixedSeedScope seed(2);
    const RoundPlanReport r = PlanOf(2, "t");
    EXPECT_TRUE(r.withdrawn);
    EXPECT_EQ(r.strategy, "");
    EXPECT_EQ(int(t.SaleList[1].Status), 0);
    EXPECT_EQ(int(t.SaleList[2].Status), 0);
    EXPECT_EQ(PlanOf(g.UserTeamSlot, "t").club, -1);
}

namespace {

// A league below of `n` teams in the team cache; each holds a player named
// `namesake` when one is given.
void LeagueBelow(int n, const std::string& namesake = "") {
    auto& g = Game();
    InitTeamCache();
    Tliga low;
    low.Key = "tst2";
    low.Name = "Nižší liga";
    low.TeamCount = n;
    low.EconomyLevel = 2;
    low.CountryCode = "TST";
    low.Teams.setLength(n + 1);
    for (int c = 1; c <= n; ++c) {
        Ttym t;
        t.Key = "low" + std::to_string(c);
        t.Name = "Nižší " + std::to_string(c);
        t.CountryCode = "TST";
        for (int s = 1; s <= 16; ++s) t.Players[s] = MakePlayer("Dole" + std::to_string(s) + " ,Tým" + std::to_string(c), s == 1 ? "B" : "Z", 20 + c);
        if (!namesake.empty()) t.Players[17] = MakePlayer(namesake, "Z", 25);
        UpdateCachedTeam(t);
        low.Teams[c].Key = t.Key;
        low.Teams[c].Name = t.Name;
    }
    // The other teams' pseudo-league closes the list, empty here.
    Tliga other;
    other.Key = "jine";
    g.Leagues.setLength(4);
    g.Leagues[2] = low;
    g.Leagues[3] = other;
    g.LeagueCount = 3;
    g.CurrentLeague.LowerLeague = "tst2";
}

TTransferNegotiation& ListModest(int club, int slot) {
    Ttym& t = Game().LeagueTeams[club];
    TTransferNegotiation& e = t.SaleList[1];
    e = TTransferNegotiation{};
    e.Player = t.Players[slot].Name.str();
    e.Amount = int(0.9 * t.Players[slot].Value);
    e.Status = 1;
    return e;
}

}  // namespace

// Rule A with a league below of three teams: the drawn ranking place stays
// within the three (a place beyond them would name no bidder).
TEST(OutsideBids, PlacesWithinASmallLeagueBelow) {
    std::set<std::string> bidders;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        tlvtest::BusinessLeague();
        LeagueBelow(3);
        const TTransferNegotiation& e = ListModest(2, 6);
        FixedSeedScope fixed(seed);
        OutsideBids();
        if (e.Status != 2) continue;
        EXPECT_EQ(e.League.str(), "tst2") << seed;
        EXPECT_TRUE(e.Club.str() == "low1" || e.Club.str() == "low2" || e.Club.str() == "low3") << seed << ": " << e.Club.str();
        bidders.insert(e.Club.str());
    }
    EXPECT_FALSE(bidders.empty());
}

// No bidder takes in a stored name it already holds.
TEST(OutsideBids, NoBidFromAClubHoldingTheName) {
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        tlvtest::BusinessLeague();
        LeagueBelow(3, tlvtest::PlayerOf(2, 6));
        const TTransferNegotiation& e = ListModest(2, 6);
        FixedSeedScope fixed(seed);
        OutsideBids();
        EXPECT_EQ(int(e.Status), 1) << seed << ": bid from " << e.Club.str();
    }
}

// Draws that wait for a fitting league, club or player give up when the
// world has none: no bid, no offer, no world transfer, and the day ends.
TEST(OutsideBids, DrawsWithoutAFitGiveUp) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        tlvtest::BusinessLeague();
        auto& g = Game();
        Tliga other;
        other.Key = "jine";
        g.Leagues.setLength(3);
        g.Leagues[2] = other;
        g.LeagueCount = 2;
        RebuildAllClubs();
        // Every user's player good enough for a bid from abroad; no league abroad.
        for (int s = 2; s <= 22; ++s) g.LeagueTeams[1].Players[s].FS = g.LeagueTeams[1].Players[s].TS = 48;
        for (int c = 2; c <= 5; ++c) ListModest(c, 6).Amount = 1;
        g.LeagueTeams[3].Players[6].FS = g.LeagueTeams[3].Players[6].TS = 49;
        g.LeagueRound = 6;
        FixedSeedScope fixed(seed);
        UnsolicitedBid();
        OutsideBids();
        ForeignMarketUpkeep();
        WorldTransfers();
        EXPECT_TRUE(g.ForeignMarket[1].PlayerName.empty()) << seed;
        for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c)
            for (int k = 1; k <= 10; ++k) EXPECT_LT(int(g.LeagueTeams[c].SaleList[k].Status), 2) << seed << " club " << c;
        tlvtest::ExpectSoundLeague();
    }
}

// The plans command prints one line per computer club and phase, none for
// the user's club, and repeats with the seed.
TEST(BusinessCommand, PlansOfOneTradeRound) {
    auto run = [] {
        QProcess p;
        p.start(TALVORA_DEV, {"business", "--plans", "--root", TALVORA_PROGRAM_FOLDER, "--league", "cze1", "--club", "3",
                              "--seed", "4"});
        p.waitForFinished(300000);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return p.readAllStandardOutput().toStdString();
    };
    const std::string out = run();
    ASSERT_NE(out.find("trade round "), std::string::npos) << out;
    const auto user = out.find("user slot ");
    ASSERT_NE(user, std::string::npos);
    const int slot = std::stoi(out.substr(user + 10));
    int lines = 0;
    for (const char* phase : {"t ", "o "})
        for (int c = 1; c <= 16; ++c) {
            const bool shown = out.find("\n" + std::string(phase) + std::to_string(c) + " ") != std::string::npos;
            EXPECT_EQ(shown, c != slot) << phase << c;
            lines += shown;
        }
    EXPECT_EQ(lines, 30);
    EXPECT_NE(out.find("strategy \""), std::string::npos);
    EXPECT_NE(out.find("closing calls:"), std::string::npos);
    EXPECT_EQ(run(), out);
}

namespace {

RoundPlanReport PlanAfterRound(int club, const char* phase, int played) {
    RoundPlanReport got;
    got.club = -1;
    Business().PlanReport = [&](const RoundPlanReport& r) {
        if (r.club == club) got = r;
    };
    Business().BusinessPhase = phase;
    Game().LeagueRound = played + 1;
    PlanClubBusiness(club);
    Business().PlanReport = nullptr;
    Business().BusinessPhase.clear();
    return got;
}

}  // namespace

// A rich club near the top grows its stadium after round 4 (on the fifth
// league day), now and then, paying the fund at once; never from lower
// down the table nor on another trade round.
TEST(RoundPlan, RichClubsNearTheTopGrowTheirStadium) {
    const auto rounds = BusinessRounds("data\\obchody.tlv");
    ASSERT_NE(std::find(rounds.begin(), rounds.end(), 4), rounds.end()) << "the world trades after round 4";
    struct Case {
        int position, played;
        bool grows;
    } cases[] = {{3, 4, true}, {5, 4, true}, {6, 4, false}, {3, 7, false}};
    for (const auto& c : cases) {
        int grown = 0;
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            tlvtest::BusinessLeague();
            Ttym& t = Game().LeagueTeams[2];
            t.Position = c.position;
            t.Capacity = 20000;
            const int64_t money = t.Money;
            FixedSeedScope fixed(seed);
            PlanAfterRound(2, "o", c.played);
            if (t.StadiumFund == 0) continue;
            ++grown;
            EXPECT_EQ(t.StadiumFund, 800000);
            EXPECT_LE(t.Money, money - LeagueMoneyScale(800000));
        }
        if (c.grows) EXPECT_GT(grown, 0) << c.position << "/" << c.played;
        else EXPECT_EQ(grown, 0) << c.position << "/" << c.played;
    }
}
