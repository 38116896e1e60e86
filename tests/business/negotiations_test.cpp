/*
 * Drives the club-to-club dealings through whole days and single steps: purchases, sale listings
 * and player exchanges. A test builds a fresh league in the global Game(), sets up a
 * ScriptedAnswerer that answers and records the dialogs, and writes a negotiation entry straight
 * into a club's list. It then calls RunTransferBusiness for a full day, or
 * AdvancePurchaseNegotiation or AdvanceExchangeNegotiation for one entry, and checks status,
 * squads, money and messages. An entry's Status climbs 1, 2, 3 and falls to 0 when it ends,
 * whether the deal was done or dropped. The league must be built before anything is read from
 * Game(), since all tests share that state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "business/businessday.h"
#include "business/negotiations.h"
#include "business/pricing.h"
#include "business/state.h"
#include "business_fixture.h"
#include "platform/core/asker.h"
#include "platform/core/random.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/rules.h"

using namespace tlv;
using tlvtest::PlayerOf;

namespace {

// Contract years and salary keep their defaults, so a test that starts an entry at status 3 fills
// them in itself. The league is fixed to the test league; tests about outside clubs overwrite it
// afterwards.
TTransferNegotiation Offer(const std::string& club, const std::string& player, int amount, int status = 1) {
    TTransferNegotiation e;
    e.Club = club;
    e.League = "tst1";
    e.Player = player;
    e.Amount = amount;
    e.Status = status;
    return e;
}

// Makes slot s of club c a modest player every buyer's eleven accepts.
void Modest(int c, int s) {
    Thrac& p = Game().LeagueTeams[c].Players[s];
    p.FS = 32;
    p.TS = 32;
    p.Age = 28;
    // The price is worked out from the same 32 and 32 set above, so the stored Value fits the
    // changed player instead of keeping the fixture's figure.
    p.Value = PlayerPrice(32, 32, 1);
    p.Wage = 20000;
}

// Sums slots 1 to TeamCount and leaves out slot 0, which is no club. A deal inside the league must
// leave this sum unchanged. It is 64-bit because 22 clubs with 100,000,000 each would already
// overflow an int.
int64_t TotalMoney() {
    int64_t sum = 0;
    for (int c = 1; c <= Game().CurrentLeague.TeamCount; ++c) sum += Game().LeagueTeams[c].Money;
    return sum;
}

// Matches a fragment anywhere in a recorded message, so callers need not spell out the whole text.
// With no messages it returns false.
bool Said(const ScriptedAnswerer& a, const std::string& text) {
    for (const auto& m : a.messages())
        if (m.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(PurchaseNegotiation, ComputerClubsGoOneTwoThreeDone) {
    tlvtest::BusinessLeague();
    ScriptedAnswerer answers;
    auto& g = Game();
    Modest(4, 13);
    const std::string name = PlayerOf(4, 13);
    g.LeagueTeams[3].Purchases[1] = Offer("club4", name, 1000);
    const int64_t before = TotalMoney();
    // Fixes the random draws for all three days, so the run repeats exactly; it has to stay alive
    // until the loop has finished.
    FixedSeedScope seed(11);
    std::vector<int> statuses;
    for (int day = 0; day < 3; ++day) {
        RunTransferBusiness();
        statuses.push_back(g.LeagueTeams[3].Purchases[1].Status);
    }
    // One step a day: 1 to 2, 2 to 3, then completion empties the entry. Two steps in one day
    // would shorten the sequence.
    EXPECT_EQ(statuses, (std::vector<int>{2, 3, 0}));
    EXPECT_EQ(FindPlayerSlot(g.LeagueTeams[4], name), 0);
    const int slot = FindPlayerSlot(g.LeagueTeams[3], name);
    // A bought player joins behind the first eleven, so his slot is 12 or higher. FindPlayerSlot
    // gives 0 for a missing player, which fails here too.
    ASSERT_GE(slot, 12);
    // The buyer books the fee as a negative amount in Finance[2] and the seller books the same sum
    // as a positive one in Finance[3].
    const int fee = int(-g.LeagueTeams[3].Finance[2]);
    // Rounding an already rounded number changes nothing, so equality shows that a fee between
    // computer clubs is rounded. The user's own purchase, tested further down, keeps its exact
    // amount.
    EXPECT_EQ(fee, RoundTo3Digits(fee));
    EXPECT_GT(fee, 0);
    EXPECT_EQ(g.LeagueTeams[4].Finance[3], fee);
    EXPECT_EQ(TotalMoney(), before);
    EXPECT_EQ(g.Career.TransferNews[1].Kind.str(), "p");
    EXPECT_EQ(g.Career.TransferNews[1].Amount, fee);
    EXPECT_TRUE(answers.messages().empty());  // silent between computer clubs
    tlvtest::ExpectSoundLeague();
}

TEST(PurchaseNegotiation, UserSellsWithOneWait) {
    tlvtest::BusinessLeague();
    ScriptedAnswerer answers;
    auto& g = Game();
    Modest(1, 13);
    const std::string name = PlayerOf(1, 13);
    g.LeagueTeams[5].Purchases[1] = Offer("club1", name, 500000);
    // The answer is queued first because the dialog opens and closes inside RunTransferBusiness.
    answers.answer("Počkat");
    RunTransferBusiness();
    // Asked once that day; the entry waits in status 1.
    ASSERT_EQ(answers.messages().size(), 1u);
    EXPECT_EQ(answers.messages()[0].title, "Nabídka na hráče");
    EXPECT_EQ(answers.messages()[0].buttons, (std::vector<std::string>{"Ano", "Počkat", "Ne"}));
    EXPECT_EQ(g.LeagueTeams[5].Purchases[1].Status, 1);
    // Waiting keeps the entry in status 1 and marks the one allowed wait as used; this mark is
    // what removes "Počkat" from the next day's buttons.
    EXPECT_EQ(g.LeagueTeams[5].Purchases[1].WaitUsed, 1);
    // Drops the first day's message so that index 0 below means the second day's dialog.
    answers.clear();
    answers.answer("Ano");
    RunTransferBusiness();
    EXPECT_EQ(answers.messages()[0].buttons, (std::vector<std::string>{"Ano", "Ne"}));
    EXPECT_EQ(g.LeagueTeams[5].Purchases[1].Status, 2);
    // Moving on to status 2 resets the mark.
    EXPECT_EQ(g.LeagueTeams[5].Purchases[1].WaitUsed, 0);
}

TEST(PurchaseNegotiation, RefusedUserOfferShowsTheMinimumAndRaises) {
    tlvtest::BusinessLeague();
    ScriptedAnswerer answers;
    auto& g = Game();
    Modest(6, 13);
    // A copy, not a reference, so the name and price used below stay as they were before the
    // negotiation ran.
    const Thrac p = g.LeagueTeams[6].Players[13];
    g.LeagueTeams[1].Purchases[1] = Offer("club6", p.Name.str(), 1000);
    answers.answer("Nabídnout");
    AdvancePurchaseNegotiation(1, 1);
    const double f = AskingPriceFactor(g.LeagueTeams[6], 13);
    // Rebuilds the expected minimum the way the seller sets it: asking factor times value,
    // rounded, then passed through MinimumAbove together with the plain value.
    const int minimum = MinimumAbove(RoundToInt(f * p.Value), p.Value);
    ASSERT_EQ(answers.messages().size(), 1u);
    EXPECT_EQ(answers.messages()[0].buttons, (std::vector<std::string>{"Nabídnout", "Zrušit"}));
    EXPECT_NE(answers.messages()[0].text.find(FormatThousands(std::to_string(minimum)) + "€."), std::string::npos);
    // Agreeing to raise only rewrites the amount; the entry stays in status 1 and is judged again
    // on the next call.
    EXPECT_EQ(g.LeagueTeams[1].Purchases[1].Amount, minimum);
    EXPECT_EQ(g.LeagueTeams[1].Purchases[1].Status, 1);
    AdvancePurchaseNegotiation(1, 1);
    // The amount now equals the minimum exactly and passes, so the seller's limit is inclusive.
    EXPECT_EQ(g.LeagueTeams[1].Purchases[1].Status, 2);
}

TEST(PurchaseNegotiation, RemovedEntryLetsTheNextOneMoveTheSameDay) {
    tlvtest::BusinessLeague();
    ScriptedAnswerer answers;
    auto& g = Game();
    Modest(4, 13);
    Modest(5, 13);
    g.LeagueTeams[3].Money = 0;  // cannot raise: refused and removed
    g.LeagueTeams[3].Purchases[1] = Offer("club4", PlayerOf(4, 13), 1);
    // Club 3 has no money at all, yet this bid still reaches status 2 below: the first step judges
    // the offer, not the buyer's funds.
    g.LeagueTeams[3].Purchases[2] = Offer("club5", PlayerOf(5, 13), 100000000);
    RunTransferBusiness();
    // Removing entry 1 moves entry 2 down into its place. The day's loop must look at index 1
    // again; if it went on to index 2, this bid would still be in status 1.
    EXPECT_EQ(g.LeagueTeams[3].Purchases[1].Player.str(), PlayerOf(5, 13));
    EXPECT_EQ(g.LeagueTeams[3].Purchases[1].Status, 2);
    EXPECT_EQ(g.LeagueTeams[3].Purchases[2].Status, 0);
}

// Even 90,000,000 for the user's player is turned down in simulation mode, since no dialog may
// open there to ask him.
TEST(PurchaseNegotiation, SimulationDeclinesSilently) {
    tlvtest::BusinessLeague();
    ScriptedAnswerer answers;
    auto& g = Game();
    g.SimulationMode = true;
    g.LeagueTeams[5].Purchases[1] = Offer("club1", PlayerOf(1, 13), 90000000);
    RunTransferBusiness();
    EXPECT_TRUE(answers.messages().empty());
    EXPECT_EQ(g.LeagueTeams[5].Purchases[1].Status, 0);
}

TEST(PurchaseNegotiation, AClubNobodyKnowsEndsTheEntryNotTheDay) {
    tlvtest::BusinessLeague();
    ScriptedAnswerer answers;
    auto& g = Game();
    g.LeagueTeams[1].Purchases[1] = Offer("nikdo", "Nikdo ,Nikde", 1000);
    g.LeagueTeams[1].Purchases[1].League = "xxx1";
    EXPECT_NO_THROW(RunTransferBusiness());
    EXPECT_EQ(g.LeagueTeams[1].Purchases[1].Status, 0);
    EXPECT_TRUE(Said(answers, "Přestup je zrušen."));
    // Clubs start at slot 1, so slot 0 must still equal the blank team: a club that cannot be
    // found must not lead to a write there.
    EXPECT_TRUE(g.LeagueTeams[0] == g.BlankTeam);
    // A player gone from his club ends the same way.
    answers.clear();
    // This time the club exists and only the player is missing.
    g.LeagueTeams[1].Purchases[1] = Offer("club4", "Odešel ,Dávno", 1000);
    RunTransferBusiness();
    EXPECT_EQ(g.LeagueTeams[1].Purchases[1].Status, 0);
    EXPECT_TRUE(Said(answers, "Přestup je zrušen."));
}

TEST(TransferCompletion, AllChecksAreReported) {
    tlvtest::BusinessLeague();
    ScriptedAnswerer answers;
    auto& g = Game();
    // The user buys a forward ("U": only two in 12..30 at the seller) with no
    // money and a full squad from a seller of 16 counted players.
    Ttym& user = g.LeagueTeams[1];
    // Slots 23 to 30 fill the squad to its last place, leaving no room for the newcomer.
    for (int s = 23; s <= 30; ++s) user.Players[s] = tlv::testing::MakePlayer("Navíc" + std::to_string(s) + " ,X", "Z", 30);
    user.Money = 0;
    Ttym& seller = g.LeagueTeams[2];
    for (int s = 17; s <= 22; ++s) seller.Players[s].Value = 40;  // on trial: not counted
    TTransferNegotiation e = Offer("club2", PlayerOf(2, 16), 1000, 3);
    e.ContractYears = 2;
    e.Salary = 1000;
    user.Purchases[1] = e;
    answers.answer("Ano");
    AdvancePurchaseNegotiation(1, 1);
    // All four texts must come from the single call above, so the checks run to the end and do not
    // stop at the first failure.
    for (const char* text : {"Nemáte dostatek peněz. Přestup je zrušen.", "Nemáte volné místo mezi náhradníky. Přestup je zrušen.",
                             "Váš tým má příliš málo hráčů a žádný hráč momentálně nemůže odejít.",
                             "nemá dostatek náhradníků na tomto postu"})
        EXPECT_TRUE(Said(answers, text)) << text;
    EXPECT_EQ(user.Purchases[1].Status, 0);
    EXPECT_EQ(FindPlayerSlot(seller, e.Player.str()), 16);
}

TEST(TransferCompletion, ExactFeeStarterSoldAndTheCareerList) {
    tlvtest::BusinessLeague();
    ScriptedAnswerer answers;
    auto& g = Game();
    Ttym& user = g.LeagueTeams[1];
    const std::string name = PlayerOf(2, 3);  // a starting "O"
    TTransferNegotiation e = Offer("club2", name, 1234567, 3);
    e.ContractYears = 3;
    e.Salary = 15000;
    // Exactly the fee and not a unit more: 1,234,567 minus 1,234,567 leaves 0, and the purchase
    // must still go through.
    user.Money = 1234567;
    // Fills all 20 places of the season's purchase list, so that this deal would be the 21st.
    for (int k = 1; k <= 20; ++k) g.Career.Seasons[1].Purchases[k].Player = "Plno";
    user.Purchases[1] = e;
    AdvancePurchaseNegotiation(1, 1);  // "Ano" by default
    EXPECT_EQ(user.Money, 0);          // the user pays the exact fee
    EXPECT_EQ(g.LeagueTeams[2].Money, 100000000 + 1234567);
    const int slot = FindPlayerSlot(user, name);
    ASSERT_GE(slot, 12);
    EXPECT_EQ(user.Players[slot].Wage, 15000);
    EXPECT_EQ(int(user.Players[slot].ContractYears), 3);
    EXPECT_EQ(g.LeagueTeams[2].Players[3].Position.str(), "O");  // the substitute moved up
    EXPECT_EQ(g.Career.Seasons[1].Purchases[20].Player.str(), "Plno");  // the 21st is not listed
    EXPECT_TRUE(Said(answers, "byl koupen klubem"));
    tlvtest::ExpectSoundLeague();
}

// A buyer who already holds a player of the moving player's stored name
// cannot take him: the purchase fails and the user, buying or selling, is
// told why, not only that the player stays.
TEST(TransferCompletion, ANamesakeAtTheBuyerStopsTheDealAndTheUserHearsWhy) {
    struct Case {
        const char* what;
        int buyer, seller;
        bool userBuys;
    };
    // User and computer club swap roles because the message is worded differently: "your team"
    // when the user buys, the club's name when he sells.
    for (const Case c : {Case{"the user buys", 1, 2, true}, Case{"the user sells", 3, 1, false}}) {
        SCOPED_TRACE(c.what);
        tlvtest::BusinessLeague();
        ScriptedAnswerer answers;
        auto& g = Game();
        const std::string name = PlayerOf(c.seller, 13);
        // Renames a player the buyer already has, so the squad size stays at 22 and the count
        // below would reveal an arrival.
        g.LeagueTeams[c.buyer].Players[20].Name = name;
        TTransferNegotiation e = Offer("club" + std::to_string(c.seller), name, 1000, 3);
        e.ContractYears = 2;
        e.Salary = 1000;
        g.LeagueTeams[c.buyer].Purchases[1] = e;
        const int64_t money = g.LeagueTeams[c.buyer].Money;
        AdvancePurchaseNegotiation(c.buyer, 1);
        EXPECT_EQ(g.LeagueTeams[c.buyer].Purchases[1].Status, 0);
        EXPECT_EQ(FindPlayerSlot(g.LeagueTeams[c.seller], name), 13);
        EXPECT_EQ(PlayerCount(g.LeagueTeams[c.buyer]), 22);
        EXPECT_EQ(g.LeagueTeams[c.buyer].Money, money);
        const std::string why = c.userBuys ? "Ve Vašem týmu už hraje hráč jménem " + PlayerFullName(name) + "."
                                           : "V týmu Klub 3 už hraje hráč jménem " + PlayerFullName(name) + ".";
        // Reason and cancellation must stand together in one message, as Said searches each
        // message separately.
        EXPECT_TRUE(Said(answers, why + " Přestup je zrušen.")) << why;
    }
}

// An exchange whose arriving player has a namesake in the club he joins is
// refused before the user is asked to confirm: neither club ends with two
// players of one name, no money moves, and the user hears why. Between two
// computer clubs it fails the same way, silently.
TEST(ExchangeNegotiation, ANamesakeOnEitherSideStopsTheSwap) {
    struct Case {
        const char* what;
        int owner, partner;
        bool atOwner;  // the namesake stands at the owner (of the partner's player), else at the partner
        const char* told;  // "" when nobody is told
    };
    const std::vector<Case> cases = {
        {"the user's club holds the arriving player's namesake", 1, 4, true, "Ve Vašem týmu už hraje hráč jménem "},
        {"the partner holds the user's player's namesake", 1, 4, false, "V týmu Klub 4 už hraje hráč jménem "},
        {"the user is the partner and holds the namesake", 4, 1, false, "Ve Vašem týmu už hraje hráč jménem "},
        {"two computer clubs", 2, 4, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tlvtest::BusinessLeague();
        ScriptedAnswerer answers;
        auto& g = Game();
        TExchangeNegotiation& e = g.LeagueTeams[c.owner].Exchanges[1];
        // Both names are read before slot 20 is renamed below and kept as copies, since the entry
        // may be emptied by the call.
        const std::string mine = PlayerOf(c.owner, 13), theirs = PlayerOf(c.partner, 13);
        e.Club = "club" + std::to_string(c.partner);
        e.League = "tst1";
        e.OwnPlayer = mine;
        e.TheirPlayer = theirs;
        e.OwnerCash = 300000;
        e.Status = 3;
        e.OwnPlayerYears = e.TheirPlayerYears = 2;
        e.OwnPlayerSalary = e.TheirPlayerSalary = 9000;
        // The twin carries the name of whoever would arrive: the partner's player when it stands
        // at the owner, the owner's player when it stands at the partner.
        const std::string twin = c.atOwner ? theirs : mine;
        g.LeagueTeams[c.atOwner ? c.owner : c.partner].Players[20].Name = twin;
        const int64_t before = g.LeagueTeams[c.owner].Money;
        AdvanceExchangeNegotiation(c.owner, 1);
        EXPECT_EQ(g.LeagueTeams[c.owner].Exchanges[1].Status, 0);
        EXPECT_EQ(FindPlayerSlot(g.LeagueTeams[c.owner], mine), 13);
        EXPECT_EQ(FindPlayerSlot(g.LeagueTeams[c.partner], theirs), 13);
        EXPECT_EQ(g.LeagueTeams[c.owner].Money, before);
        if (*c.told) {
            EXPECT_TRUE(Said(answers, std::string(c.told) + PlayerFullName(twin) + ".")) << c.told;
            EXPECT_TRUE(Said(answers, "Výměna se neuskuteční."));
            // The confirmation question must not appear, which shows that the name check comes
            // before it.
            EXPECT_FALSE(Said(answers, "Chcete uskutečnit výměnu?"));
        } else {
            EXPECT_TRUE(answers.messages().empty());
        }
    }
}

TEST(SaleNegotiation, ForeignListTeamTakesThePlayerOutOfTheGame) {
    tlvtest::BusinessLeague();
    ScriptedAnswerer answers;
    auto& g = Game();
    const std::string name = PlayerOf(3, 13);
    TTransferNegotiation& s = g.LeagueTeams[3].SaleList[1];
    s = Offer("FC Daleko", name, 800000, 2);
    // Replaces the test league set by Offer, so the buyer is looked up outside the clubs being
    // played.
    s.League = "rtymy";
    FixedSeedScope seed(3);
    // Allows up to three days and stops as soon as the entry is gone, because the number of days
    // is not what is tested.
    for (int day = 0; day < 3 && g.LeagueTeams[3].SaleList[1].Status != 0; ++day) RunTransferBusiness();
    EXPECT_EQ(g.LeagueTeams[3].SaleList[1].Status, 0);
    EXPECT_EQ(FindPlayerSlot(g.LeagueTeams[3], name), 0);
    for (int c = 1; c <= 16; ++c) EXPECT_EQ(FindPlayerSlot(g.LeagueTeams[c], name), 0);
    // The seller receives the full 800,000 from outside, so here the league's total money grows.
    EXPECT_EQ(g.LeagueTeams[3].Money, 100000000 + 800000);
    EXPECT_TRUE(g.LeagueTeams[0] == g.BlankTeam);
    tlvtest::ExpectSoundLeague();
}

TEST(SaleNegotiation, ListingsWithoutABidAreNeverPassed) {
    tlvtest::BusinessLeague();
    ScriptedAnswerer answers;
    auto& g = Game();
    g.LeagueTeams[1].SaleList[1] = Offer("", PlayerOf(1, 13), 500000);
    g.LeagueTeams[1].SaleList[1].League = "";
    // The copy is taken after the listing is written, so the comparison covers the whole club,
    // listing included. A listing in status 1 has no bid yet, and the day must leave it alone.
    const Ttym before = g.LeagueTeams[1];
    RunTransferBusiness();
    EXPECT_TRUE(g.LeagueTeams[1] == before);
    EXPECT_TRUE(answers.messages().empty());
}

TEST(ExchangeNegotiation, InterestAgeAndEquality) {
    tlvtest::BusinessLeague();
    ScriptedAnswerer answers;
    auto& g = Game();
    Modest(4, 13);
    Modest(3, 13);
    // Good enough for the partner's eleven (not more than 2 below its strength).
    g.LeagueTeams[3].Players[13].FS = g.LeagueTeams[3].Players[13].TS = ClubStrength(g.LeagueTeams[4]) - 2;
    // Starts from an empty entry on each call, because the previous proposal has already advanced
    // or been removed. Returns the status after one step: 2 for accepted, 0 for refused.
    auto propose = [&](int age, int cash) {
        g.LeagueTeams[3].Players[13].Age = age;
        TExchangeNegotiation& e = g.LeagueTeams[3].Exchanges[1];
        e = TExchangeNegotiation{};
        e.Club = "club4";
        e.League = "tst1";
        e.OwnPlayer = PlayerOf(3, 13);
        e.TheirPlayer = PlayerOf(4, 13);
        e.OwnerCash = cash;
        e.Status = 1;
        AdvanceExchangeNegotiation(3, 1);
        return int(g.LeagueTeams[3].Exchanges[1].Status);
    };
    const double f = AskingPriceFactor(g.LeagueTeams[4], 13);
    // The cash that makes both sides equal. With a value of 1,000,000, a factor of 1.2 and an own
    // player worth 900,000, the gap is 300,000: that sum is accepted and 299,999 is refused.
    const double gap = double(g.LeagueTeams[4].Players[13].Value) * f - g.LeagueTeams[3].Players[13].Value;
    // Cash is an int, so a fractional gap would be cut down by the cast and the "equal" offer
    // would really fall short.
    ASSERT_EQ(gap, std::floor(gap)) << "the test needs a whole gap";
    EXPECT_EQ(propose(30, int(gap)), 2);      // equality accepted
    EXPECT_EQ(propose(30, int(gap) - 1), 0);  // one short
    // Another 1,000,000 does not make up for age 32, while 31 passes below at the bare gap, so the
    // limit lies between the two.
    EXPECT_EQ(propose(32, int(gap) + 1000000), 0);  // too old
    EXPECT_EQ(propose(31, int(gap)), 2);
}

TEST(ExchangeNegotiation, CashOnBothBooksAndTheNews) {
    tlvtest::BusinessLeague();
    ScriptedAnswerer answers;
    auto& g = Game();
    TExchangeNegotiation& e = g.LeagueTeams[1].Exchanges[1];
    const std::string mine = PlayerOf(1, 13), theirs = PlayerOf(4, 13);
    e.Club = "club4";
    e.League = "tst1";
    e.OwnPlayer = mine;
    e.TheirPlayer = theirs;
    e.OwnerCash = 300000;
    e.PartnerCash = 100000;
    e.Status = 3;
    e.OwnPlayerYears = e.TheirPlayerYears = 2;
    e.OwnPlayerSalary = e.TheirPlayerSalary = 9000;
    const int64_t before = TotalMoney();
    AdvanceExchangeNegotiation(1, 1);
    EXPECT_EQ(FindPlayerSlot(g.LeagueTeams[1], theirs), 13);
    EXPECT_EQ(FindPlayerSlot(g.LeagueTeams[4], mine), 13);
    // Only the difference moves: 300,000 minus 100,000 is 200,000 from owner to partner, and the
    // career list records that net sum as well.
    EXPECT_EQ(g.LeagueTeams[1].Money, 100000000 - 200000);
    EXPECT_EQ(g.LeagueTeams[4].Money, 100000000 + 200000);
    EXPECT_EQ(TotalMoney(), before);
    EXPECT_EQ(g.Career.TransferNews[1].Kind.str(), "v");
    EXPECT_EQ(g.Career.Seasons[1].Exchanges[1].Amount, 200000);
    EXPECT_EQ(g.LeagueTeams[1].Exchanges[1].Status, 0);
    tlvtest::ExpectSoundLeague();
}

TEST(ExchangeNegotiation, EachClubMustHoldWhatItPays) {
    tlvtest::BusinessLeague();
    ScriptedAnswerer answers;
    auto& g = Game();
    TExchangeNegotiation& e = g.LeagueTeams[2].Exchanges[1];
    e.Club = "club4";
    e.League = "tst1";
    e.OwnPlayer = PlayerOf(2, 13);
    e.TheirPlayer = PlayerOf(4, 13);
    e.PartnerCash = -5000000;  // the owner pays 5,000,000
    e.Status = 3;
    e.OwnPlayerYears = e.TheirPlayerYears = 2;
    // One unit below the 5,000,000 owed, so the swap must fail with no money moved.
    g.LeagueTeams[2].Money = 4999999;
    const int64_t before = TotalMoney();
    // Copied out first, because e refers to the entry itself, which is emptied when the
    // negotiation ends.
    const std::string own = e.OwnPlayer.str();
    AdvanceExchangeNegotiation(2, 1);
    EXPECT_EQ(g.LeagueTeams[2].Exchanges[1].Status, 0);
    EXPECT_EQ(TotalMoney(), before);
    EXPECT_EQ(FindPlayerSlot(g.LeagueTeams[2], own), 13);
}
