// The computer clubs' trade rules on small worlds built in code: what a
// buying club looks for and which listings and squad players it may take,
// the exchange proposals, the bids of clubs from outside the league, the
// transfers between clubs abroad and the foreign market's upkeep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "business/plan.h"
#include "business/state.h"
#include "business_fixture.h"
#include "platform/core/random.h"
#include "world/allclubs.h"
#include "world/datafile.h"
#include "world/deals.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/rules.h"
#include "world/teamcache.h"

using namespace tlv;

namespace {

// The current league's economy level, in the world's list as well, with
// every player of the league priced at it.
void LeagueLevel(int level) {
    auto& g = Game();
    g.CurrentLeague.EconomyLevel = level;
    g.Leagues[1].EconomyLevel = level;
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c)
        for (int s = 1; s <= 30; ++s) {
            Thrac& p = g.LeagueTeams[c].Players[s];
            if (p.Name.empty()) continue;
            p.PriceLevel = level;
            p.Value = PlayerPrice(p.FS, p.TS, level, 0);
        }
}

void Skill(Thrac& p, int fs, int ts) {
    p.FS = fs;
    p.TS = ts;
    p.Value = PlayerPrice(fs, ts, p.PriceLevel, 0);
}

// Every player of club c rated `skill`.
void EvenClub(int c, int skill) {
    for (int s = 1; s <= 30; ++s) {
        Thrac& p = Game().LeagueTeams[c].Players[s];
        if (!p.Name.empty()) Skill(p, skill, skill);
    }
}

// A listing of club c's slot s at `share` of the player's value.
TTransferNegotiation& List(int c, int s, double share) {
    Ttym& t = Game().LeagueTeams[c];
    const int k = FirstFreeDeal(t.SaleList);
    TTransferNegotiation& e = t.SaleList[k];
    e = TTransferNegotiation{};
    e.Player = t.Players[s].Name.str();
    e.Amount = int(std::trunc(share * t.Players[s].Value));
    e.Status = 1;
    return e;
}

// Every cached club abroad changed by `f`.
template <typename F>
void ChangeClubsAbroad(F f) {
    auto& g = Game();
    for (int l = 2; l <= int(g.LeagueCount); ++l)
        for (int c = 1; c <= int(g.Leagues[l].TeamCount); ++c) {
            Ttym t = GetTeam(g.Leagues[l].Teams[c].Key.str());
            f(t);
            UpdateCachedTeam(t);
        }
}

// The club's number in its league from a key "abc1_7".
int ClubNumber(const std::string& key) {
    const auto at = key.find('_');
    return at == std::string::npos ? 0 : std::stoi(key.substr(at + 1));
}

}  // namespace

// ---- buying ----

// The weakest outfield position by the averages of the valued players of
// slots 1..16 not on loan (ties go to "Z"), the floor by the variant and the
// ceiling by the money, capped at the strength + 2.
TEST(Purchase, TargetFloorAndCeiling) {
    const int64_t W = 22 * 1000;
    auto money = [&](int s) { return int64_t(1.1 * PlayerPrice(s, s, 1, 0) + 1.2 * W) + 1; };
    struct Case {
        const char* what;
        int weakSlot1, weakSlot2;  // reserves of slots 13..16 rated 30
        int64_t money;
        const char* variant;
        const char* position;
        int floor, ceiling;
        bool loan = false, valueless = false;
    } cases[] = {
        {"even squad", 0, 0, 100000000, "kl", "Z", 40, 42},
        {"a weak defender", 13, 0, 100000000, "kl", "O", 40, 42},
        {"two weak midfielders", 14, 15, 100000000, "kh", "Z", 38, 42},
        {"a weak forward", 16, 0, 100000000, "kh", "U", 38, 42},
        {"the weak defender on loan", 13, 0, 100000000, "kl", "Z", 40, 42, true},
        {"the weak defender valueless", 13, 0, 100000000, "kl", "Z", 40, 42, false, true},
        {"money for 35", 0, 0, money(35), "kl", "Z", 40, 35},
        {"money for 41", 0, 0, money(41), "kl", "Z", 40, 41},
        {"no money", 0, 0, 0, "kh", "Z", 38, LevelSkillFloor(1) - 1},
    };
    for (const auto& c : cases) {
        tlvtest::BusinessLeague();
        EvenClub(2, 40);
        Ttym& t = Game().LeagueTeams[2];
        for (int s : {c.weakSlot1, c.weakSlot2})
            if (s) {
                Skill(t.Players[s], 30, 30);
                if (c.loan) t.Players[s].LoanMatchesLeft = 3;
                if (c.valueless) t.Players[s].Value = 40;
            }
        t.Money = c.money;
        const PurchaseTarget tg = PurchaseTargetOf(2, c.variant);
        EXPECT_EQ(tg.position, c.position) << c.what;
        EXPECT_EQ(tg.floor, c.floor) << c.what;
        EXPECT_EQ(tg.ceiling, c.ceiling) << c.what;
    }
}

// A listing is bid on only at status 1, within the target, asking at most
// 0.95 of the value, at the league's price level and with no namesake at the
// buyer; the user's listing stands twice. The bid then lands on it.
TEST(Purchase, ListingsWorthABid) {
    struct Case {
        const char* what;
        int seller;
        int fs, ts;
        double share;
        int priceLevel, status;
        bool namesake;
        int entries;
    } cases[] = {
        {"fits", 3, 41, 41, 0.95, 1, 1, false, 1},
        {"asks 0.96 of the value", 3, 41, 41, 0.96, 1, 1, false, 0},
        {"priced at level 2", 3, 41, 41, 0.9, 2, 1, false, 0},
        {"a bid already on it", 3, 41, 41, 0.9, 1, 2, false, 0},
        {"rated 42.5", 3, 42, 43, 0.9, 1, 1, false, 0},
        {"rated 39.5", 3, 39, 40, 0.9, 1, 1, false, 0},
        {"rated 42", 3, 42, 42, 0.9, 1, 1, false, 1},
        {"the buyer holds the name", 3, 41, 41, 0.9, 1, 1, true, 0},
        {"the user's listing", 1, 41, 41, 0.9, 1, 1, false, 2},
    };
    for (const auto& c : cases) {
        tlvtest::BusinessLeague();
        auto& g = Game();
        EvenClub(2, 40);
        for (int s = 21; s <= 22; ++s) g.LeagueTeams[2].Players[s] = Thrac{};  // 20 players: the club always acts
        Thrac& p = g.LeagueTeams[c.seller].Players[6];  // a midfielder
        p.PriceLevel = c.priceLevel;
        Skill(p, c.fs, c.ts);
        if (c.priceLevel != 1) p.Value = PlayerPrice(c.fs, c.ts, 1, 0);
        TTransferNegotiation& e = List(c.seller, 6, c.share);
        e.Status = c.status;
        if (c.namesake) g.LeagueTeams[2].Players[30] = p;
        const PurchaseTarget tg = PurchaseTargetOf(2, "kl");
        ASSERT_EQ(tg.position, "Z");
        ASSERT_EQ(tg.floor, 40);
        ASSERT_EQ(tg.ceiling, 42);
        EXPECT_EQ(ListingBidCandidates(2, tg), c.entries) << c.what;
        for (int k = 1; k <= int(g.DomesticMarketCount); ++k) {
            EXPECT_EQ(int(g.DomesticMarket[k].ClubSlot), c.seller) << c.what;
            EXPECT_EQ(int(g.DomesticMarket[k].SaleIndex), 1) << c.what;
            EXPECT_EQ(int(g.DomesticMarket[k].PlayerSlot), 6) << c.what;
        }
        Business().StrategyString = "kl";
        FixedSeedScope seed(3);
        PlanPurchase(2);
        Business().StrategyString.clear();
        if (c.entries > 0) {
            EXPECT_EQ(int(e.Status), 2) << c.what;
            EXPECT_EQ(e.Club.str(), g.LeagueTeams[2].Key.str()) << c.what;
            EXPECT_EQ(e.League.str(), g.CurrentLeague.Key.str()) << c.what;
        } else {
            EXPECT_EQ(int(e.Status), c.status) << c.what;
            EXPECT_NE(e.Club.str(), g.LeagueTeams[2].Key.str()) << c.what;
        }
    }
}

// Squad players of the league enter once, the user's four times; listed
// players, players priced at another level and the buyer's namesakes not.
TEST(Purchase, SquadPlayersAndTheUsersFourTimes) {
    tlvtest::BusinessLeague();
    auto& g = Game();
    LeagueLevel(2);  // every club looked at
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c) EvenClub(c, 30);
    const PurchaseTarget tg{"Z", 40, 41};
    Skill(g.LeagueTeams[3].Players[6], 41, 41);
    Skill(g.LeagueTeams[1].Players[7], 40, 40);
    Skill(g.LeagueTeams[4].Players[8], 41, 41);  // listed
    List(4, 8, 0.9);
    Skill(g.LeagueTeams[5].Players[9], 41, 41);  // priced at level 1
    g.LeagueTeams[5].Players[9].PriceLevel = 1;
    Skill(g.LeagueTeams[6].Players[14], 40, 40);  // the buyer's namesake
    g.LeagueTeams[2].Players[22] = g.LeagueTeams[6].Players[14];
    Skill(g.LeagueTeams[7].Players[2], 41, 41);  // a defender
    EXPECT_EQ(SquadOfferCandidates(2, tg), 5);
    int user = 0, club3 = 0;
    for (int k = 1; k <= 5; ++k) {
        user += g.DomesticMarket[k].ClubSlot == 1 && g.DomesticMarket[k].PlayerSlot == 7;
        club3 += g.DomesticMarket[k].ClubSlot == 3 && g.DomesticMarket[k].PlayerSlot == 6;
    }
    EXPECT_EQ(user, 4);
    EXPECT_EQ(club3, 1);
}

// In a level-2 league a club that finds only four players looks one level
// up (and offers 1.12 of the value there); with five it offers at home.
TEST(Purchase, FourCandidatesAtLevelTwoLookOneLevelUp) {
    for (int found : {4, 5}) {
        int offers = 0;
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            tlvtest::BusinessLeague();
            tlvtest::OuterWorld({{"abc1", 1, 16, 30}});
            auto& g = Game();
            LeagueLevel(2);
            for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c) EvenClub(c, 30);
            EvenClub(2, 40);
            for (int s = 21; s <= 22; ++s) g.LeagueTeams[2].Players[s] = Thrac{};
            for (int k = 0; k < found; ++k) Skill(g.LeagueTeams[3 + k].Players[6], 41, 41);
            Business().StrategyString = "kl";
            FixedSeedScope fixed(seed);
            PlanPurchase(2);
            Business().StrategyString.clear();
            const TTransferNegotiation& e = g.LeagueTeams[2].Purchases[1];
            if (e.Status == 0) continue;
            ++offers;
            if (found == 4) {
                ASSERT_EQ(e.League.str(), "abc1") << seed;
                const Ttym seller = GetTeam(e.Club.str());
                const int s = FindPlayerSlot(seller, e.Player.str());
                ASSERT_GE(s, 1) << e.Player.str();
                EXPECT_EQ(seller.Players[s].Position.str(), "Z");
                EXPECT_GE((seller.Players[s].FS + seller.Players[s].TS) / 2.0, 40.0);
                // A cached player's value is 0: his price at the league's level.
                const Thrac& q = seller.Players[s];
                const int value = q.Value == 0 ? PlayerPrice(q.FS, q.TS, 1, 0) : q.Value;
                EXPECT_EQ(e.Amount, int(std::trunc(value * 1.12)));
            } else {
                EXPECT_EQ(e.League.str(), "tst1") << seed;
                EXPECT_EQ(e.Player.str(), tlvtest::PlayerOf(LeagueTeamIndex(e.Club.str()), 6)) << seed;
            }
        }
        if (found == 4) EXPECT_GT(offers, 0);
        else EXPECT_EQ(offers, 30);
    }
}

// ---- exchanges ----

// "vl" with 8,000,000 in cash, offering a player worth 3,000,000 on a wage
// bill of 1,000,000, looks for the highest rating priced below 9,800,000
// and the two below it (and with 1,000,000 less than a rating-40 player's
// price plus 200,000 for rating 40), never at the user's club, asking 0.8
// of the difference of the prices.
TEST(Exchange, OwnBestLooksForWhatTheCashAffords) {
    struct Case {
        int64_t money;
        int value, below;  // the wanted player's price stays below `below`
    } cases[] = {
        {8000000, 3000000, 9800000},
        {PlayerPrice(40, 40, 1, 0) + 200001, 1000000, PlayerPrice(40, 40, 1, 0) + 1},
    };
    for (const auto& c : cases) {
        int ceiling = 0;
        for (int s = 50; s >= LevelSkillFloor(1) && ceiling == 0; --s)
            if (PlayerPrice(s, s, 1, 0) < c.below) ceiling = s;
        ASSERT_GE(ceiling, LevelSkillFloor(1) + 2);
        ASSERT_LE(ceiling + 1, 50);
        std::set<int> wanted;
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            tlvtest::BusinessLeague();
            auto& g = Game();
            g.UserTeamSlot = 3;
            for (int m = 1; m <= g.CurrentLeague.TeamCount; ++m) EvenClub(m, 30);
            Ttym& t = g.LeagueTeams[2];
            for (int s = 1; s <= 22; ++s) {
                t.Players[s].Wage = s == 1 ? 1000000 : 0;
                t.Players[s].Value = 100000;
            }
            for (int s : {6, 7, 8, 9, 14}) t.Players[s].Value = c.value;  // the five most valuable, midfielders
            t.Money = c.money;
            for (int r = ceiling - 3; r <= ceiling + 1; ++r) Skill(g.LeagueTeams[4 + r - ceiling + 3].Players[6], r, r);
            Skill(g.LeagueTeams[3].Players[6], ceiling, ceiling);  // the user's
            FixedSeedScope fixed(seed);
            PlanExchange(2, "vl");
            const TExchangeNegotiation& e = t.Exchanges[1];
            ASSERT_EQ(int(e.Status), 1) << seed;
            const int m = LeagueTeamIndex(e.Club.str());
            ASSERT_NE(m, 3) << "the user's club";
            const Thrac& X = t.Players[FindPlayerSlot(t, e.OwnPlayer.str())];
            const Thrac& Y = g.LeagueTeams[m].Players[FindPlayerSlot(g.LeagueTeams[m], e.TheirPlayer.str())];
            EXPECT_EQ(X.Value, c.value);
            EXPECT_EQ(Y.Position.str(), "Z");
            EXPECT_GE(int(Y.FS), ceiling - 2) << seed;
            EXPECT_LE(int(Y.FS), ceiling) << seed;
            wanted.insert(Y.FS);
            EXPECT_EQ(e.OwnerCash, 0);
            EXPECT_EQ(e.PartnerCash,
                      int(std::trunc(0.8 * (double(PlayerPrice(X.FS, X.TS, 1, 0)) - PlayerPrice(Y.FS, Y.TS, 1, 0)))));
        }
        EXPECT_EQ(wanted.size(), 3u) << c.below;
    }
}

// "vh" offers a reserve of its weakest position rated below its strength + 1
// with 1.2 of the price difference in cash (a reserve priced 500,000 for a
// player priced 2,000,000: 1,800,000) for a player rated strength + 1 or + 2,
// the user's too; without such a reserve, or when it holds the names
// already, it proposes nothing.
TEST(Exchange, ReservePlusCash) {
    EXPECT_EQ(int(std::trunc(1.2 * (2000000.0 - 500000.0))), 1800000);
    for (const char* mode : {"reserve", "none", "namesakes"}) {
        const bool reserve = std::string(mode) != "none";
        const bool namesakes = std::string(mode) == "namesakes";
        int users = 0, proposals = 0;
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            tlvtest::BusinessLeague();
            auto& g = Game();
            for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c) EvenClub(c, 30);
            EvenClub(2, 40);
            Ttym& t = g.LeagueTeams[2];
            if (!reserve) {
                // Midfield stays the weakest (strength 39), its reserves rated 41.
                for (int s : {6, 7, 8, 9}) Skill(t.Players[s], 38, 38);
                for (int s : {14, 15, 20, 21}) Skill(t.Players[s], 41, 41);
            }
            Skill(g.LeagueTeams[1].Players[6], 41, 41);  // the user's
            Skill(g.LeagueTeams[5].Players[7], 42, 42);
            Skill(g.LeagueTeams[6].Players[2], 41, 41);  // a defender
            if (namesakes) {
                // The club already holds players of the wanted names.
                t.Players[23] = g.LeagueTeams[1].Players[6];
                t.Players[24] = g.LeagueTeams[5].Players[7];
            }
            FixedSeedScope fixed(seed);
            PlanExchange(2, "vh");
            const TExchangeNegotiation& e = t.Exchanges[1];
            if (!reserve || namesakes) {
                EXPECT_EQ(int(e.Status), 0) << seed;
                continue;
            }
            ASSERT_EQ(int(e.Status), 1) << seed;
            ++proposals;
            const int own = FindPlayerSlot(t, e.OwnPlayer.str());
            const int m = LeagueTeamIndex(e.Club.str());
            users += m == g.UserTeamSlot;
            const Thrac& X = t.Players[own];
            const Thrac& Y = g.LeagueTeams[m].Players[FindPlayerSlot(g.LeagueTeams[m], e.TheirPlayer.str())];
            EXPECT_GE(own, 12);
            EXPECT_EQ(X.Position.str(), "Z");
            EXPECT_EQ(Y.Position.str(), "Z");
            EXPECT_TRUE(Y.FS == 41 || Y.FS == 42) << int(Y.FS);
            EXPECT_EQ(e.OwnerCash, int(std::trunc(1.2 * (double(PlayerPrice(Y.FS, Y.TS, 1, 0)) - PlayerPrice(X.FS, X.TS, 1, 0)))));
            EXPECT_EQ(e.PartnerCash, 0);
        }
        if (reserve && !namesakes) {
            EXPECT_EQ(proposals, 30);
            EXPECT_GT(users, 0) << "the user's club may be asked";
        }
    }
}

// ---- bids from outside the league ----

namespace {

// The country's foreign list: `n` teams of six lines each.
void ForeignList(int n) {
    std::vector<std::string> lines;
    for (int r = 1; r <= n; ++r) {
        lines.push_back("Cizí tým " + std::to_string(r));
        lines.push_back("x");
        for (int k = 0; k < 4; ++k) lines.push_back("40");
    }
    FileCache::Instance().Store("tstrtymy", lines);
}

}  // namespace

// Rule A: modest listings (up to 40, 35 or 31 by the level), asking at most
// 0.95 of the value and priced at the league's level, get bids from one of
// the eight strongest clubs of the league below, or in the lowest division
// from one of the first twenty teams of the foreign list ("rtymy").
TEST(OutsideBids, ModestListingsAndTheirBidders) {
    struct Case {
        const char* what;
        int level;
        bool below;
        int fs, ts;
        double share;
        int priceLevel;
        bool bids;
    } cases[] = {
        {"level 1, rated 40", 1, false, 40, 40, 0.9, 1, true},
        {"level 1, rated 40.5", 1, false, 40, 41, 0.9, 1, false},
        {"level 2, rated 35", 2, false, 35, 35, 0.9, 2, true},
        {"level 2, rated 35.5", 2, false, 35, 36, 0.9, 2, false},
        {"level 3, rated 31", 3, false, 31, 31, 0.9, 3, true},
        {"level 3, rated 31.5", 3, false, 31, 32, 0.9, 3, false},
        {"asking 0.96", 1, false, 38, 38, 0.96, 1, false},
        {"priced at another level", 1, false, 38, 38, 0.9, 2, false},
        {"level 3 with a league below", 3, true, 30, 30, 0.9, 3, true},
    };
    for (const auto& c : cases) {
        int bids = 0;
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            tlvtest::BusinessLeague();
            auto& g = Game();
            if (c.below) {
                tlvtest::OuterWorld({{"tst4", 3, 12, 20}});
                g.CurrentLeague.LowerLeague = "tst4";
            }
            ForeignList(25);
            LeagueLevel(c.level);
            Thrac& p = g.LeagueTeams[4].Players[13];  // a defender
            Skill(p, c.fs, c.ts);
            p.PriceLevel = c.priceLevel;
            const TTransferNegotiation& e = List(4, 13, c.share);
            FixedSeedScope fixed(seed);
            OutsideBids();
            if (e.Status != 2) continue;
            ++bids;
            if (c.below) {
                EXPECT_EQ(e.League.str(), "tst4") << c.what;
                EXPECT_GE(ClubNumber(e.Club.str()), 5) << c.what << ": " << e.Club.str() << " is not of the eight strongest";
            } else {
                EXPECT_EQ(e.League.str(), "rtymy") << c.what;
                const std::string club = e.Club.str();
                ASSERT_EQ(club.rfind("Cizí tým ", 0), 0u) << club;
                EXPECT_LE(std::stoi(club.substr(std::string("Cizí tým ").size())), 20) << c.what;
            }
        }
        if (c.bids) EXPECT_GT(bids, 0) << c.what;
        else EXPECT_EQ(bids, 0) << c.what;
    }
}

// Rule B: top listings (from 47, 42 or 36 by the level, at any price level)
// get a bid, one round in three, from one of the n div 2 - 2 strongest clubs
// of another level-1 league, or in a poorer league from one of the eight
// weakest of a league a level up; a small league's places stay within it,
// and a club holding the name does not bid.
TEST(OutsideBids, TopListingsAndRicherBidders) {
    struct Case {
        const char* what;
        int level;
        tlvtest::OuterLeague league;
        int fs, ts;
        int lowest, highest;  // the bidders' club numbers
        bool namesakes = false;  // every club there holds the listed player's name
    } cases[] = {
        {"level 1: the four strongest of twelve", 1, {"abc1", 1, 12, 30}, 47, 47, 9, 12},
        {"level 1 below 47", 1, {"abc1", 1, 12, 30}, 46, 47, 0, 0},
        {"level 2: the eight weakest of twelve", 2, {"abc1", 1, 12, 30}, 42, 42, 1, 8},
        {"level 3: the eight weakest of twelve", 3, {"abc2", 2, 12, 30}, 36, 36, 1, 8},
        {"level 1, a league of four", 1, {"abc1", 1, 4, 30}, 48, 48, 4, 4},
        {"level 2, a league of four", 2, {"abc1", 1, 4, 30}, 43, 43, 1, 4},
        {"the bidders hold the name", 1, {"abc1", 1, 12, 30}, 47, 47, 0, 0, true},
    };
    for (const auto& c : cases) {
        int bids = 0;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            tlvtest::BusinessLeague();
            tlvtest::OuterWorld({c.league}, 0, c.namesakes);
            auto& g = Game();
            LeagueLevel(c.level);
            Thrac& p = g.LeagueTeams[4].Players[6];
            if (c.namesakes) p.Name = "Hráč6 ,Venku";
            p.PriceLevel = 1;  // any price level
            Skill(p, c.fs, c.ts);
            const TTransferNegotiation& e = List(4, 6, 0.9);
            FixedSeedScope fixed(seed);
            OutsideBids();
            if (e.Status != 2) continue;
            ++bids;
            EXPECT_EQ(e.League.str(), c.league.key) << c.what;
            const int n = ClubNumber(e.Club.str());
            EXPECT_GE(n, c.lowest) << c.what << ": " << e.Club.str();
            EXPECT_LE(n, c.highest) << c.what << ": " << e.Club.str();
        }
        if (c.highest > 0) EXPECT_GT(bids, 0) << c.what;
        else EXPECT_EQ(bids, 0) << c.what;
    }
}

// Rule C: a club of a level-1 league abroad (no "2" in its key) now and then
// bids 1.12 (level 1) or 0.66 (level 2) of the player's level-1 price, at
// least 1.12 of his value; never in a level-3 league, with a full sale list
// or fewer than 21 players, nor from a club holding the name.
TEST(OutsideBids, UnsolicitedBidsForTheUsersPlayers) {
    struct Case {
        const char* what;
        int level;
        const char* abroad;
        bool fullList;
        int players;
        bool bids;
        bool namesakes = false;  // every club abroad holds the user's players' names
    } cases[] = {
        {"level 1", 1, "abc1", false, 22, true},
        {"level 2", 2, "abc1", false, 22, true},
        {"level 3", 3, "abc1", false, 22, false},
        {"a full sale list", 1, "abc1", true, 22, false},
        {"20 players", 1, "abc1", false, 20, false},
        {"only a second division abroad", 1, "ab2c", false, 22, false},
        {"the bidders hold the names", 1, "abc1", false, 22, false, true},
    };
    for (const auto& c : cases) {
        int bids = 0;
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            tlvtest::BusinessLeague();
            tlvtest::OuterWorld({{c.abroad, 1, 12, 30}}, 0, c.namesakes);
            auto& g = Game();
            LeagueLevel(c.level);
            Ttym& user = g.LeagueTeams[g.UserTeamSlot];
            for (int s = 1; s <= 22; ++s) Skill(user.Players[s], 49, 49);
            for (int s = 1; s <= 22 && c.namesakes; ++s) user.Players[s].Name = "Hráč" + std::to_string(s) + " ,Venku";
            for (int s = c.players + 1; s <= 30; ++s) user.Players[s] = Thrac{};
            for (int k = 1; k <= 10 && c.fullList; ++k) List(g.UserTeamSlot, k + 1, 0.9);
            FixedSeedScope fixed(seed);
            UnsolicitedBid();
            for (int k = 1; k <= 10; ++k) {
                const TTransferNegotiation& e = user.SaleList[k];
                if (e.Status != 2) continue;
                ++bids;
                EXPECT_EQ(e.League.str(), std::string(c.abroad) + "*") << c.what;
                EXPECT_GE(ClubNumber(e.Club.str()), 1) << c.what;
                const Thrac& p = user.Players[FindPlayerSlot(user, e.Player.str())];
                EXPECT_NE(p.Position.str(), "B");
                const double f = c.level == 1 ? 1.12 : 0.66;
                int want = int(std::trunc(PlayerPrice(p.FS, p.TS, 1, 1) * f));
                if (want < p.Value) want = RoundToInt(double(p.Value) * 1.12);
                EXPECT_EQ(e.Amount, want) << c.what;
            }
        }
        if (c.bids) EXPECT_GT(bids, 0) << c.what;
        else EXPECT_EQ(bids, 0) << c.what;
    }
}

// ---- transfers between clubs abroad ----

namespace {

// After a transfer: no starter of a position weaker than a fit reserve of it.
void ExpectOrdered(const Ttym& t) {
    for (int a = 1; a <= 11; ++a)
        for (int b = 12; b <= 30; ++b) {
            const Thrac& x = t.Players[a];
            const Thrac& y = t.Players[b];
            if (y.Name.empty() || y.Position != x.Position || y.MatchesUnavailable != 0) continue;
            EXPECT_LE(int(y.FS) + int(y.TS), int(x.FS) + int(x.TS)) << t.Key.str() << " slots " << a << " / " << b;
        }
}

void ExpectCompact(const Ttym& t) {
    bool gap = false;
    for (int s = 1; s <= 30; ++s) {
        if (t.Players[s].Name.empty()) gap = true;
        else EXPECT_FALSE(gap) << t.Key.str() << " has a hole before slot " << s;
    }
}

}  // namespace

// Rule D: a club abroad buys from another one on the spot: the news "z"
// with the fee rounded to three digits, no money of the league moved, the
// seller closed up and both line-ups in order. A club's players lent to the
// user's club are not its to sell, and no buyer takes a name it holds.
TEST(WorldTransfers, BetweenClubsAbroad) {
    const std::string lender = "abc1_8";
    struct Case {
        const char* what;
        bool lent, namesakes;
        bool any, fromLender;
    } cases[] = {
        {"own players", false, false, true, true},
        {"the lender's midfielders with the user", true, false, true, false},
        {"namesakes", false, true, false, false},
    };
    for (const auto& c : cases) {
        int moved = 0, fromLender = 0;
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            tlvtest::BusinessLeague();
            tlvtest::OuterWorld({{"abc1", 1, 16, 30}, {"def1", 1, 16, 30}}, 0, c.namesakes);
            auto& g = Game();
            ASSERT_EQ(AllClubs().size(), 48u);
            if (c.lent) {
                // Every buyer looks for a midfielder (the weakest position
                // abroad); the user's club has borrowed all of the lender's.
                const Ttym home = GetTeam(lender);
                Ttym& user = g.LeagueTeams[g.UserTeamSlot];
                int to = 23;
                for (int s = 1; s <= 30; ++s)
                    if (home.Players[s].Position.str() == "Z") {
                        ASSERT_LE(to, 30);
                        user.Players[to] = home.Players[s];
                        user.Players[to].LoanFromClub = lender;
                        user.Players[to].LoanMatchesLeft = 5;
                        ++to;
                    }
            }
            TransferLog().clear();
            FixedSeedScope fixed(seed);
            for (int day = 0; day < 25; ++day) {
                const std::size_t before = TransferLog().size();
                WorldTransfers();
                for (std::size_t r = before; r < TransferLog().size(); ++r) {
                    const TransferLogRow& row = TransferLog()[r];
                    if (row.kind != "z") continue;
                    ++moved;
                    fromLender += row.payee == lender;
                    const Ttym buyer = GetTeam(row.payer), seller = GetTeam(row.payee);
                    int named = 0;
                    for (int s = 1; s <= 30; ++s) named += buyer.Players[s].Name.str() == row.player;
                    EXPECT_EQ(named, 1) << c.what << ": " << row.player;
                    EXPECT_EQ(FindPlayerSlot(seller, row.player), 0) << row.player;
                    EXPECT_EQ(row.fee, RoundTo3Digits(int(row.fee)));
                    EXPECT_GT(row.fee, 0);
                    ExpectCompact(seller);
                    ExpectCompact(buyer);
                    for (int s = 1; s <= 11; ++s) EXPECT_FALSE(seller.Players[s].Name.empty()) << row.payee << " slot " << s;
                    ExpectOrdered(buyer);
                    ExpectOrdered(seller);
                    const TTransferNewsEntry& n = g.Career.TransferNews[1];
                    EXPECT_EQ(n.Kind.str(), "z");
                    EXPECT_EQ(n.Player.str(), ShortPlayerName(row.player));
                    EXPECT_EQ(n.FromClub.str(), seller.ShortName.str());
                    EXPECT_EQ(n.ToClub.str(), buyer.ShortName.str());
                    EXPECT_EQ(n.Amount, row.fee);
                }
            }
            for (int m = 1; m <= g.CurrentLeague.TeamCount; ++m) EXPECT_EQ(g.LeagueTeams[m].Money, 100000000);
        }
        if (c.any) EXPECT_GT(moved, 0) << c.what;
        else EXPECT_EQ(moved, 0) << c.what;
        if (c.fromLender) EXPECT_GT(fromLender, 0) << c.what;
        else EXPECT_EQ(fromLender, 0) << c.what;
    }
}

// ---- the foreign market ----

// A full market loses 1..24 offers and gains at least one; an empty one
// gains 1..25. The offers come from leagues of level 1 or 2 or the other
// teams, never level 3, at 0.8 of the price at the league's level, and
// never one of the team's five weakest candidates while it has six.
TEST(ForeignMarket, RenewalKeepsItsBounds) {
    std::set<int> lost, gained;
    std::set<std::string> leagues;
    for (bool full : {true, false})
        for (uint32_t seed = 1; seed <= 25; ++seed) {
            tlvtest::BusinessLeague();
            tlvtest::OuterWorld({{"abc1", 1, 8, 30}, {"def2", 2, 8, 30}, {"ghi3", 3, 8, 30}}, 8);
            auto& g = Game();
            for (int k = 1; k <= 25 && full; ++k) {
                g.ForeignMarket[k].PlayerName = "Staré ,Nabídka" + std::to_string(k);
                g.ForeignMarket[k].LeagueIndex = 2;
                g.ForeignMarket[k].ClubIndex = 1;
                g.ForeignMarket[k].Price = 1000;
            }
            g.LeagueRound = 6;  // the market is renewed after round 5
            FixedSeedScope fixed(seed);
            ForeignMarketUpkeep();
            int old = 0, fresh = 0;
            bool free = false;
            std::set<std::string> offered;  // an offered player is no candidate of a later offer
            for (int k = 1; k <= 25; ++k) {
                const TMarketOffer& o = g.ForeignMarket[k];
                if (o.PlayerName.empty()) {
                    free = true;
                    continue;
                }
                EXPECT_FALSE(free) << "compact";
                if (o.PlayerName.str().rfind("Staré", 0) == 0) {
                    ++old;
                    continue;
                }
                ++fresh;
                const Tliga& l = g.Leagues[o.LeagueIndex];
                leagues.insert(l.Key.str());
                EXPECT_NE(l.Key.str(), "ghi3");
                const Ttym team = GetTeam(l.Teams[o.ClubIndex].Key.str());
                const int s = FindPlayerSlot(team, o.PlayerName.str());
                ASSERT_GE(s, 1) << o.PlayerName.str();
                const Thrac& p = team.Players[s];
                const int lv = int(o.LeagueIndex) == int(g.LeagueCount) ? int(team.Level) : int(l.EconomyLevel);
                EXPECT_EQ(o.Price, int(std::trunc(0.8 * PlayerPrice(p.FS, p.TS, lv, 1))));
                // The candidates weakest first (positions with three reserves;
                // goalkeepers never); the offer is at place 6 or later.
                std::vector<int> order;
                for (int q = 1; q <= 30; ++q) {
                    const Thrac& x = team.Players[q];
                    if (x.Name.empty() || x.Position.str() == "B" || offered.count(x.Name.str())) continue;
                    int reserves = 0;
                    for (int r = 12; r <= 30; ++r) reserves += team.Players[r].Position == x.Position;
                    if (reserves < 3) continue;
                    auto at = std::find_if(order.begin(), order.end(), [&](int y) {
                        return int(team.Players[y].FS) + int(team.Players[y].TS) > int(x.FS) + int(x.TS);
                    });
                    order.insert(at, q);
                }
                ASSERT_GE(order.size(), 6u);
                const auto place = std::find(order.begin(), order.end(), s) - order.begin() + 1;
                EXPECT_GE(place, 6) << p.Name.str();
                EXPECT_LE(place, 13) << p.Name.str();
                offered.insert(p.Name.str());
            }
            if (full) {
                EXPECT_GE(old, 1);
                EXPECT_LE(old, 24);
                lost.insert(25 - old);
            } else {
                EXPECT_EQ(old, 0);
            }
            EXPECT_GE(fresh, 1);
            EXPECT_LE(old + fresh, 25);
            if (!full) gained.insert(fresh);
        }
    EXPECT_GT(lost.size(), 3u) << "losses vary";
    EXPECT_GT(gained.size(), 3u) << "gains vary";
    EXPECT_TRUE(leagues.count("jine")) << "the other teams offer too";
    EXPECT_TRUE(leagues.count("abc1") && leagues.count("def2"));
}

// A team with fewer than six candidates may offer any of them, its weakest
// too.
TEST(ForeignMarket, FewCandidatesMayOfferAny) {
    // Midfield is the only position with three reserves: five candidates.
    const char* pos[] = {"", "B", "O", "O", "O", "O", "O", "O", "Z", "Z", "U", "U",
                         "B", "O", "O", "Z", "Z", "Z", "U", "U", "B", "B", "B"};
    std::set<int> places;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        tlvtest::BusinessLeague();
        tlvtest::OuterWorld({{"abc1", 1, 4, 30}});
        ChangeClubsAbroad([&](Ttym& t) {
            for (int s = 1; s <= 22; ++s) t.Players[s].Position = pos[s];
        });
        auto& g = Game();
        g.LeagueRound = 6;
        FixedSeedScope fixed(seed);
        ForeignMarketUpkeep();
        // The first offer, made while all five were free.
        {
            const TMarketOffer& o = g.ForeignMarket[1];
            ASSERT_FALSE(o.PlayerName.empty());
            const Ttym team = GetTeam(g.Leagues[o.LeagueIndex].Teams[o.ClubIndex].Key.str());
            const Thrac& p = team.Players[FindPlayerSlot(team, o.PlayerName.str())];
            ASSERT_EQ(p.Position.str(), "Z") << p.Name.str();
            // The place among the team's midfielders, weakest first.
            int place = 1;
            for (int s : {8, 9, 15, 16, 17}) {
                const Thrac& q = team.Players[s];
                place += int(q.FS) + int(q.TS) < int(p.FS) + int(p.TS);
            }
            places.insert(place);
        }
    }
    EXPECT_TRUE(places.count(1)) << "the weakest is offered too";
    EXPECT_GT(places.size(), 2u);
}
