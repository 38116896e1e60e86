#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "business/ledger.h"
#include "business/plan.h"
#include "business/pricing.h"
#include "business/state.h"
#include "business_fixture.h"
#include "integration/play_fixture.h"
#include "platform/core/random.h"
#include "world/allclubs.h"
#include "world/gamestate.h"
#include "world/rules.h"
#include "world/teamcache.h"

using namespace tlv;

TEST(BusinessPlan, StrategyTable) {
    struct Row {
        int squad, money;
        bool weaker;
        const char* strategy;
    } rows[] = {{0, 0, false, "vl"}, {0, 1, true, "kh"},  {0, 1, false, ""},   {0, 2, false, "kl"},
                {1, 0, false, "pl"}, {1, 1, false, "ph"}, {1, 2, false, "klph"}, {2, 0, false, "pl"},
                {2, 1, false, "ph"}, {2, 2, true, "vhph"}, {3, 0, false, ""}};
    for (const auto& r : rows) EXPECT_EQ(StrategyFor(r.squad, r.money, r.weaker), r.strategy) << r.squad << "," << r.money;
}

namespace {

// Club 2 of the synthetic league with distinct skills: slot s has FS = TS =
// 20 + s, so a higher slot is stronger; every player valued at his level.
void DistinctSkills(int c) {
    Ttym& t = Game().LeagueTeams[c];
    for (int s = 1; s <= 22; ++s) {
        Thrac& p = t.Players[s];
        p.FS = 20 + s;
        p.TS = 20 + s;
        p.PriceLevel = 1;
        p.Value = PlayerPrice(p.FS, p.TS, 1, 0);
        p.LevelShiftCount = 0;
        p.LevelShiftStep = 0;
    }
}

std::vector<int> ListedSlots(int c) {
    const Ttym& t = Game().LeagueTeams[c];
    std::vector<int> out;
    for (int k = 1; k <= 10 && t.SaleList[k].Status != 0; ++k) {
        for (int s = 1; s <= 30; ++s)
            if (t.Players[s].Name.str() == t.SaleList[k].Player.str()) out.push_back(s);
    }
    return out;
}

}  // namespace

// "pl" lists only the five strongest candidates, "ph" never the three
// weakest; both ask 85..95 % of the price; a short position and goalkeepers
// are never listed.
TEST(BusinessPlan, ListingsPickTheirCandidatesAndAsk85To95Percent) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        tlvtest::BusinessLeague();
        DistinctSkills(2);
        FixedSeedScope fixed(seed);
        const Ttym& t = Game().LeagueTeams[2];
        // Candidates: outfield players of positions with three reserves.
        std::vector<int> candidates;
        for (int s = 1; s <= 22; ++s) {
            const std::string pos = t.Players[s].Position.str();
            int reserves = 0;
            for (int r = 12; r <= 30; ++r) reserves += t.Players[r].Position.str() == pos && t.Players[r].Value > 50;
            if (pos != "B" && reserves >= 3) candidates.push_back(s);
        }
        ASSERT_GE(candidates.size(), 4u);
        ListPlayersForSale(2, "pl");
        const auto strong = ListedSlots(2);
        ASSERT_GE(strong.size(), 1u);
        ASSERT_LE(strong.size(), 3u);
        std::vector<int> top(candidates.end() - std::min<std::size_t>(5, candidates.size()), candidates.end());
        for (int s : strong) {
            EXPECT_NE(std::find(top.begin(), top.end(), s), top.end()) << "seed " << seed << " slot " << s;
            const Thrac& p = t.Players[s];
            int amount = 0;
            for (int k = 1; k <= 10; ++k)
                if (t.SaleList[k].Player.str() == p.Name.str()) amount = t.SaleList[k].Amount;
            EXPECT_GE(amount, int(0.85 * PlayerPrice(p.FS, p.TS, 1, 0)) - 1);
            EXPECT_LE(amount, int(0.95 * PlayerPrice(p.FS, p.TS, 1, 0)) + 1);
        }
        // "ph" on a fresh list.
        for (int k = 10; k >= 1; --k) Game().LeagueTeams[2].SaleList[k] = TTransferNegotiation{};
        ListPlayersForSale(2, "ph");
        const auto weak = ListedSlots(2);
        ASSERT_GE(weak.size(), 1u);
        ASSERT_LE(weak.size(), 2u);
        for (int s : weak)
            for (int w = 0; w < 3; ++w) EXPECT_NE(s, candidates[std::size_t(w)]) << "seed " << seed;
        tlvtest::ExpectSoundLeague();
    }
}

// "vl" offers only real candidates (a listed or borrowed player never),
// never to the user's club, with cash 0.8 of the price difference.
TEST(BusinessPlan, OwnBestExchangeOffersOnlyCandidates) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        tlvtest::BusinessLeague();
        auto& g = Game();
        g.UserTeamSlot = 3;
        for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c) DistinctSkills(c);
        Ttym& t = g.LeagueTeams[2];
        t.Money = 8000000;
        // Slots 2..6 are taken out: listed, borrowed or valueless.
        for (int s = 2; s <= 4; ++s) {
            t.SaleList[s - 1].Player = t.Players[s].Name.str();
            t.SaleList[s - 1].Status = 1;
        }
        t.Players[5].LoanMatchesLeft = 3;
        t.Players[6].Value = 30;
        FixedSeedScope fixed(seed);
        PlanExchange(2, "vl");
        const TExchangeNegotiation& e = t.Exchanges[1];
        if (e.Status == 0) continue;
        const int own = FindPlayerSlot(t, e.OwnPlayer.str());
        EXPECT_TRUE(own < 2 || own > 6) << "seed " << seed << " offered slot " << own;
        EXPECT_NE(e.Club.str(), g.LeagueTeams[3].Key.str());
        const int m = LeagueTeamIndex(e.Club.str());
        ASSERT_GE(m, 1);
        const Thrac& X = t.Players[own];
        const Thrac& Y = g.LeagueTeams[m].Players[FindPlayerSlot(g.LeagueTeams[m], e.TheirPlayer.str())];
        EXPECT_EQ(e.OwnerCash, 0);
        EXPECT_EQ(e.PartnerCash, int(0.8 * (double(PlayerPrice(X.FS, X.TS, 1, 0)) - PlayerPrice(Y.FS, Y.TS, 1, 0))));
    }
}

// On the generated world: the foreign market is renewed compact with offers of
// leagues of level 1 or 2 (or the other teams) at 80 % of the price, the
// world transfers write news "z" and move no league money, and the books
// stay right.
TEST(BusinessPlan, ForeignMarketAndWorldTransfersOnTheGeneratedWorld) {
    FixedSeedScope fixed(11);
    tlvtest::NewGame("cze1", 2);
    ASSERT_FALSE(HasFatalFailure());
    auto& g = Game();
    RebuildAllClubs();
    TransferLog().clear();
    const LedgerSnapshot before = TakeLedgerSnapshot();
    g.LeagueRound = 6;  // round 5 just played: a renewal round
    ForeignMarketUpkeep();
    int offers = 0;
    for (int k = 1; k <= 25; ++k) {
        const TMarketOffer& o = g.ForeignMarket[k];
        if (o.PlayerName.empty()) continue;
        ++offers;
        EXPECT_EQ(k, offers) << "compact";
        const Tliga& l = g.Leagues[o.LeagueIndex];
        EXPECT_NE(l.Key, g.CurrentLeague.Key);
        if (int(o.LeagueIndex) != int(g.LeagueCount)) EXPECT_LT(int(l.EconomyLevel), 3);
        Ttym club;
        GetTeam(l.Teams[o.ClubIndex].Key.str(), club);
        const int s = FindPlayerSlot(club, o.PlayerName.str());
        ASSERT_GE(s, 1) << o.PlayerName.str();
        EXPECT_NE(club.Players[s].Position.str(), "B");
        const int lv = int(o.LeagueIndex) == int(g.LeagueCount) ? int(club.Level) : int(l.EconomyLevel);
        EXPECT_EQ(o.Price, int(0.8 * PlayerPrice(club.Players[s].FS, club.Players[s].TS, lv, 1)));
    }
    EXPECT_GE(offers, 1);

    WorldTransfers();
    int news = 0;
    for (int k = 1; k <= 25; ++k) news += g.Career.TransferNews[k].Kind.str() == "z";
    EXPECT_GT(news, 0);
    for (const auto& row : TransferLog()) {
        if (row.kind != "z") continue;
        Ttym buyer, seller;
        GetTeam(row.payer, buyer);
        GetTeam(row.payee, seller);
        EXPECT_NE(FindPlayerSlot(buyer, row.player), 0) << row.player;
        EXPECT_EQ(FindPlayerSlot(seller, row.player), 0) << row.player;
        EXPECT_EQ(row.fee, RoundTo3Digits(int(row.fee))) << "three digits";
        bool holes = false, gap = false;
        for (int s = 1; s <= 30; ++s) {
            if (seller.Players[s].Name.empty()) gap = true;
            else holes = holes || gap;
        }
        EXPECT_FALSE(holes) << row.payee;
    }
    EXPECT_TRUE(LedgerFaults(before).empty());
}
