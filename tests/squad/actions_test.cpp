// The team screen's check chains and their effects: exchange proposal,
// listing and offer, new contract and release. Each table row is a fixture
// change, the messages in order and a check of the entries after.
#include <gtest/gtest.h>

#include <functional>

#include "business/state.h"
#include "platform/core/random.h"
#include "squad/actions.h"
#include "squad_fixture.h"
#include "world/names_format.h"
#include "world/rules.h"

using namespace tlv;
using namespace squadtest;

namespace {

// One row of a check table. RunCases applies setup, queues answers and amounts for the dialogs,
// runs the action and compares the complete message list with messages. A null setup leaves the
// fixture as it is, and a null after means the messages alone decide the row.
struct Case {
    const char* label;
    std::function<void()> setup;
    std::vector<std::string> answers;
    std::vector<long long> amounts;
    std::vector<std::string> messages;
    std::function<void()> after;
};

const char* kHost = "Tento hráč je na hostování.";
const char* kStarOther = "O prodeji tohoto hráče již tým jedná s jiným týmem.";
const char* kSwapDeal = "Tento hráč je již součástí výměnné transakce s některým týmem.";

// Every row starts from a newly built league and its own answerer, so neither changed players nor
// unused answers reach the next row. Setup has to come before the action, because the action
// itself calls Show and must find the changed league. The action's return value is dropped; a row
// that cares about the outcome checks it in after.
void RunCases(const std::vector<Case>& cases, const std::function<bool()>& action) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SquadLeague();
        ScriptedAnswerer a;
        for (const auto& s : c.answers) a.answer(s);
        for (long long v : c.amounts) a.amount(v);
        if (c.setup) c.setup();
        action();
        // The whole list is compared, so a missing, extra, repeated or misplaced message fails the
        // row. An amount dialog appears in the list as "#amount".
        EXPECT_EQ(Texts(a), c.messages);
        if (c.after) c.after();
    }
}

// Called from inside the setup and after lambdas, not while the table is built: the league of a
// row exists only once RunCases has called SquadLeague.
std::string NameOf(int club, int slot) { return Player(club, slot).Name.str(); }

// Writes an open offer straight into the buyer's list without running the action's checks, so a
// row can create states the screen would refuse. Amount stays untouched. The checks match on club
// key and player name together, so clubKey must be the key of the club that owns the player.
void Purchase(int buyer, int k, const std::string& clubKey, const std::string& player, const char* league = "tst1") {
    auto& e = Game().LeagueTeams[buyer].Purchases[k];
    e.Club = clubKey;
    e.Player = player;
    e.League = league;
    e.Status = 1;
}

// The league text decides which message a listing causes: "tst1*" gives the one about talks with
// another team, an empty text the one about the market. It therefore has no default, unlike in
// Purchase.
void Sale(int club, int k, const std::string& player, const char* league) {
    auto& e = Game().LeagueTeams[club].SaleList[k];
    e.Player = player;
    e.League = league;
    e.Status = 1;
}

// The player under test may stand on either side, own or their; the checks look at both names. The
// partner club is the same in all rows.
void ExchangeOf(int club, int k, const std::string& own, const std::string& their) {
    auto& e = Game().LeagueTeams[club].Exchanges[k];
    e.OwnPlayer = own;
    e.TheirPlayer = their;
    e.Club = "club9";
    e.Status = 1;
}

}  // namespace

// strvymb on another club: every failing check its message, once per
// matching entry; only a clean chain opens Tvymenf with the wanted slot.
TEST(ExchangeProposal, ChecksAndDialog) {
    // It must stay const with a constant value: the action lambda below uses it without a capture,
    // which the language allows only for such a constant. TransferOffer changes its slot and so
    // captures it by reference.
    const int slot = 3;
    std::vector<Case> cases = {
        {"a clean chain opens the dialog", nullptr, {}, {}, {}, [] {
             EXPECT_EQ(OpenedScreens(), std::vector<std::string>{"Tvymenf"});
             EXPECT_EQ(Business().ExchangeWantedSlot, 3);
         }},
        {"an empty row shows and opens nothing", [] { Player(2, 3) = Thrac{}; }, {}, {}, {},
         [] { EXPECT_TRUE(OpenedScreens().empty()); }},
        {"five exchanges open, then the youth check still runs",
         [] {
             // Only entry 5 is marked as used, and that alone must bring the limit message. The
             // second expected message shows that the chain goes on after a failed check instead
             // of stopping at the first.
             Game().LeagueTeams[1].Exchanges[5].Status = 1;
             // A small value such as 30 marks a youth player, and so does 0 in the next row. A
             // negative value means lent out and does not bring the youth message.
             Player(2, 3).Value = 30;
         },
         {}, {}, {"Můžete najednou vyměňovat jen pět hráčů.", "Nemůžete získat dorostence z jiného týmu."},
         [] { EXPECT_TRUE(OpenedScreens().empty()); }},
        {"a value of 0 is a youth player", [] { Player(2, 3).Value = 0; }, {}, {},
         {"Nemůžete získat dorostence z jiného týmu."}, nullptr},
        {"lent out and borrowed: both loan checks", [] {
             // Value below zero and LoanMatchesLeft above zero are two separate checks with the
             // same text, so kHost is expected twice. Merging them into one condition would break
             // this row.
             Player(2, 3).Value = -4;
             Player(2, 3).LoanMatchesLeft = 5;
         }, {}, {}, {kHost, kHost}, nullptr},
        {"the user already buys him", [] { Purchase(1, 1, "club2", NameOf(2, 3)); }, {}, {},
         {"Tohoto hráče již kupujete."}, nullptr},
        {"two other clubs buy him: the message twice",
         [] {
             // The two offers sit in different clubs and at different entries, 1 and 2, so the
             // scan has to walk all lists to the end and report each match.
             Purchase(4, 1, "club2", NameOf(2, 3));
             Purchase(7, 2, "club2", NameOf(2, 3));
         },
         {}, {}, {kStarOther, kStarOther}, nullptr},
        {"listed with a bidder (*)", [] { Sale(2, 1, NameOf(2, 3), "tst1*"); }, {}, {}, {kStarOther}, nullptr},
        {"listed on the market", [] { Sale(2, 1, NameOf(2, 3), ""); }, {}, {},
         {"Tento hráč je nyní na trhu, lze ho získat jen tam."}, nullptr},
        {"in an exchange of any club, the user's too",
         [] {
             // The player is wanted in the first exchange and given away in the second. Each entry
             // brings its own message, and the user's list is not skipped here.
             ExchangeOf(1, 1, "x", NameOf(2, 3));
             ExchangeOf(5, 1, NameOf(2, 3), "y");
         },
         {}, {}, {kSwapDeal, kSwapDeal}, nullptr},
        {"offered on the world market", [] { Game().ForeignMarket[7].PlayerName = NameOf(2, 3); }, {}, {},
         {"Tento hráč je k dispozici na světovém trhu a lze ho nyní získat pouze tam."}, nullptr},
    };
    RunCases(cases, [] {
        Show(2, "jinytymd");
        return ProposeExchangeFor(slot);
    });
}

// prokoub on the user's club: the listing at the amount typed.
TEST(TransferListing, ChecksAmountAndEntry) {
    const int slot = 4;
    // Reads the entry from WorkTeam at the moment of the call and returns a copy, so it must be
    // called after the action. The setups write to LeagueTeams[1] instead, before Show is called.
    auto listed = [](int k) { return Game().WorkTeam.SaleList[k]; };
    // The queued amount steers the dialog: a number is typed in, -1 cancels, and an empty queue
    // keeps the preset, which must be the player's value. An amount of 0 is not a cancel: it still
    // leads to the question and to an entry with Status 1.
    std::vector<Case> cases = {
        {"listed at the amount typed", nullptr, {"Ano"}, {1234567},
         {"#amount", "Opravdu chcete prodat tohoto hrace?", "Hráč byl umístěn na trh."},
         [&] {
             EXPECT_EQ(listed(1).Player.str(), Game().WorkTeam.Players[4].Name.str());
             EXPECT_EQ(listed(1).Amount, 1234567);
             EXPECT_EQ(int(listed(1).Status), 1);
             EXPECT_TRUE(listed(1).Club.empty());
         }},
        {"the amount dialog is preset with the value",
         nullptr, {"Ano"}, {},
         {"#amount", "Opravdu chcete prodat tohoto hrace?", "Hráč byl umístěn na trh."},
         [&] { EXPECT_EQ(listed(1).Amount, Game().WorkTeam.Players[4].Value); }},
        {"an amount of 0 is an asking price", nullptr, {"Ano"}, {0},
         {"#amount", "Opravdu chcete prodat tohoto hrace?", "Hráč byl umístěn na trh."},
         [&] { EXPECT_EQ(int(listed(1).Status), 1); EXPECT_EQ(listed(1).Amount, 0); }},
        {"nine in use: entry 10 is filled",
         [] { for (int k = 1; k <= 9; ++k) Sale(1, k, "other" + std::to_string(k), ""); },
         {"Ano"}, {500000},
         {"#amount", "Opravdu chcete prodat tohoto hrace?", "Hráč byl umístěn na trh."},
         [&] { EXPECT_EQ(int(listed(10).Status), 1); }},
        {"ten in use: refused",
         [] { for (int k = 1; k <= 10; ++k) Sale(1, k, "other" + std::to_string(k), ""); },
         {}, {}, {"Můžete mít na trhu jen deset hráčů."}, nullptr},
        {"cancelling the amount changes nothing and says nothing more", nullptr, {}, {-1}, {"#amount"},
         [&] { EXPECT_EQ(int(listed(1).Status), 0); }},
        {"\"Ne\" changes nothing", nullptr, {"Ne"}, {100}, {"#amount", "Opravdu chcete prodat tohoto hrace?"},
         [&] { EXPECT_EQ(int(listed(1).Status), 0); }},
        {"a youth player, lent out and borrowed",
         [] {
             // Value 20 is positive, so it brings only the youth message, and kHost comes once,
             // from LoanMatchesLeft. With a negative value the loan text would come from the value
             // as well.
             Player(1, 4).Value = 20;
             Player(1, 4).LoanMatchesLeft = 3;
         },
         {}, {}, {"Nemůžete prodat dorostence.", kHost}, nullptr},
        {"already listed: with a bidder (*) and without",
         [] {
             // Both entries name the same player, and both must be told: the scan does not stop at
             // the first match, and the League text picks the message for each entry.
             Sale(1, 1, NameOf(1, 4), "tst1*");
             Sale(1, 2, NameOf(1, 4), "");
         },
         {}, {}, {"O prodeji tohoto hráče již jednáte s některým týmem.", "Tento hráč již na trhu je."}, nullptr},
        {"the purchase lists are scanned with the user's key, his own list included",
         [] {
             Purchase(1, 1, "club1", NameOf(1, 4));
             Purchase(3, 1, "club1", NameOf(1, 4));
         },
         {}, {},
         {"O prodeji tohoto hráče již jednáte s některým týmem.", "O prodeji tohoto hráče již jednáte s některým týmem."},
         nullptr},
    };
    // ListOrBidForPlayer serves both transfer tests. What it does depends on the club that Show
    // put on the screen: with the user's club 1 it lists the player, with club 2 it makes an offer
    // for him.
    RunCases(cases, [] {
        Show(1, "vastym");
        return ListOrBidForPlayer(slot);
    });
}

// prokoub on another club: the offer, its two warnings and the entry.
TEST(TransferOffer, WarningsChecksAndEntry) {
    // The offer is stored with the buyer, club 1 in LeagueTeams, although club 2 is the one on the
    // screen. Reading WorkTeam here would look at the wrong club.
    auto entry = [] { return Game().LeagueTeams[1].Purchases[1]; };
    const std::vector<std::string> made = {"#amount", "Opravdu chcete podat nabídku na tohoto hráče?",
                                           "Nabídka na hráče byla podána."};
    const std::string cover =
        "Tento tým nemá v současné době dostatek náhradníků na tomto postu. Pokud by do týmu nepřišel žádný nový "
        "hráč, hrající na tomto postu, transakce by se nemohla uskutečnit.";
    // Not const, because the goalkeeper rows further down run the same action with slot 12. The
    // lambdas capture it by reference and see the value it has when RunCases runs.
    int slot = 3;
    // The money rows pin the limit from both sides. With 700000 in hand an offer of 700000 passes
    // silently; with 699999 the warning names the missing 1. The warning does not block: after
    // "OK" the question still follows and the offer is written, which is why those rows queue two
    // answers.
    std::vector<Case> cases = {
        {"the offer is written with club and league", nullptr, {"Ano"}, {700000}, made,
         [&] {
             EXPECT_EQ(entry().Player.str(), NameOf(2, 3));
             EXPECT_EQ(entry().Club.str(), "club2");
             EXPECT_EQ(entry().League.str(), "tst1");
             EXPECT_EQ(entry().Amount, 700000);
             EXPECT_EQ(int(entry().Status), 1);
         }},
        {"an offer equal to the money: no warning", [] { Game().LeagueTeams[1].Money = 700000; }, {"Ano"}, {700000},
         made, nullptr},
        {"one euro more: the warning names 1",
         [] { Game().LeagueTeams[1].Money = 699999; }, {"OK", "Ano"}, {700000},
         {"#amount",
          "V současné době nemáte na hráče dostatek peněz. Pro dokončení transakce bude třeba sehnat ještě 1€.",
          "Opravdu chcete podat nabídku na tohoto hráče?", "Nabídka na hráče byla podána."},
         [&] { EXPECT_EQ(int(entry().Status), 1); }},
        {"the user's own purchase is check 5, the other clubs check 6 without him",
         [] {
             // Two messages are expected, not three. The user's own entry belongs to the first
             // check only, and the scan of the other clubs has to leave club 1 out, or kStarOther
             // would appear twice.
             Purchase(1, 1, "club2", NameOf(2, 3));
             Purchase(6, 1, "club2", NameOf(2, 3));
         },
         {}, {}, {"Tohoto hráče již kupujete.", kStarOther}, nullptr},
        {"ten offers open", [] { for (int k = 1; k <= 10; ++k) Purchase(1, k, "club5", "x" + std::to_string(k)); }, {}, {},
         {"Můžete najednou nakupovat jen deset hráčů."}, nullptr},
        {"the world market comes before the exchanges",
         [] {
             // The player is in both places so that the order of the two messages is fixed. The
             // exchange uses entry 2 of club 8, so a scan that looked only at first entries would
             // miss it.
             Game().ForeignMarket[1].PlayerName = NameOf(2, 3);
             ExchangeOf(8, 2, NameOf(2, 3), "z");
         },
         {}, {}, {"Tento hráč je k dispozici na světovém trhu a lze ho nyní získat pouze tam.", kSwapDeal}, nullptr},
    };
    RunCases(cases, [&slot] {
        Show(2, "jinytymd");
        return ListOrBidForPlayer(slot);
    });

    // The cover warning for a goalkeeper: the seller's reserves 12 and 17
    // hold two; with one only (or a youth goalkeeper in goal) it warns.
    slot = 12;
    // Both warning rows need "OK" in front of "Ano": the cover warning is a dialog of its own,
    // shown after the amount and before the question. The rows without a warning queue only "Ano",
    // so an unexpected warning shows up as a wrong message list.
    std::vector<Case> keepers = {
        {"two reserve goalkeepers: no warning", nullptr, {"Ano"}, {100}, made, nullptr},
        {"one reserve goalkeeper: the warning", [] { Player(2, 17).Position = "O"; }, {"OK", "Ano"}, {100},
         {"#amount", cover, "Opravdu chcete podat nabídku na tohoto hráče?", "Nabídka na hráče byla podána."}, nullptr},
        {"a youth goalkeeper in goal lowers the count", [] { Player(2, 1).Value = 12; }, {"OK", "Ano"}, {100},
         {"#amount", cover, "Opravdu chcete podat nabídku na tohoto hráče?", "Nabídka na hráče byla podána."}, nullptr},
        {"a borrowed goalkeeper in goal does not", [] {
             // The same youth value as in the row above, but a borrowed player is not treated as a
             // youth goalkeeper by the count, so the two reserves still suffice.
             Player(2, 1).Value = 12;
             Player(2, 1).LoanMatchesLeft = 4;
         }, {"Ano"}, {100}, made, nullptr},
    };
    RunCases(keepers, [&slot] {
        Show(2, "jinytymd");
        return ListOrBidForPlayer(slot);
    });
}

// The cover counters: the release counts a borrowed starter, the offer and
// the loans do not.
TEST(SubstituteCover, BorrowedStartersOnlyForTheRelease) {
    SquadLeague();
    // A reference into the league, so the changes below add up: at the last count both the starter
    // in slot 2 and the reserve in slot 13 are borrowed. The lines cannot be reordered without new
    // expected numbers.
    Ttym& t = Game().LeagueTeams[1];
    // Index 0 counts goalkeepers ("B") and index 1 defenders ("O"), as the CoverShort calls below
    // show. The fixture's own squad gives 2, 3, 4 and 2.
    EXPECT_EQ(SubstituteCover(t, false), (std::array<int, 4>{2, 3, 4, 2}));
    t.Players[2].LoanMatchesLeft = 3;  // a borrowed defender in the eleven
    EXPECT_EQ(SubstituteCover(t, false)[1], 3);
    // With true the borrowed starter takes one from his position's cover, 3 - 1 = 2; with false
    // the count stays at 3.
    EXPECT_EQ(SubstituteCover(t, true)[1], 2);
    t.Players[13].LoanMatchesLeft = 3;  // a borrowed reserve never counts
    EXPECT_EQ(SubstituteCover(t, false)[1], 2);
    // The limit depends on the position: two are enough for a goalkeeper but too few for a
    // defender. An empty position is never short, even when all counts are 0.
    EXPECT_TRUE(CoverShort({1, 3, 3, 3}, "B"));
    EXPECT_FALSE(CoverShort({2, 3, 3, 3}, "B"));
    EXPECT_TRUE(CoverShort({2, 2, 3, 3}, "O"));
    EXPECT_FALSE(CoverShort({0, 0, 0, 0}, ""));
}

// kont: the checks, the demand and the talk: a cancelled offer is told and
// the dialog opens again, so the talk ends only with a contract or with an
// offer of the years the player still has.
TEST(ContractOffer, ChecksDemandAndTalk) {
    const int slot = 6;
    const char* noNeed = "Tomuto hráči nekončí v této sezóně smlouva, není mu tedy třeba nabízet novou.";
    const char* onLoan = "Nelze uzavřít smlouvu s hráčem, který je na hostování.";
    const char* question = "Opravdu chcete nabídnout tomuto hráči novou smlouvu?";
    const char* refused = "Hráč vaši nabídku nepřijal. Musíte mu nabídnout novou.";
    const char* cancelled = "Nabídka smlouvy byla zrušena. Musíte hráči nabídnout novou.";
    // The dialog answers from a queue relative to the demand: {dyears, salary factor}.
    static std::vector<std::pair<int, double>> offers;
    // Static, like the queue above, because the dialog lambda has no captures. Statics keep their
    // contents from row to row, so the loop has to reset both before each talk.
    static int shown = 0;
    // Plays the contract screen: it reads the demand that OfferNewContract has put into Contract()
    // and writes the offer back there. With an empty queue it only counts the call and leaves the
    // fields alone.
    auto dialog = [] {
        ++shown;
        if (offers.empty()) return;
        const auto [dy, factor] = offers.front();
        offers.erase(offers.begin());
        // -99 marks a cancel and is stored as 0 years. Other numbers are added to the years
        // demanded, so a row needs no knowledge of the demand itself.
        Contract().ContractYears = dy == -99 ? 0 : Contract().ContractDemandYears + dy;
        // The conversion to int cuts off the fraction, so one euro is added above the 97 % limit
        // to stay clear of it. A demand of 10000 at factor 1.0 gives 10001, while factor 0.97 gets
        // no extra euro and must be refused.
        Contract().ContractSalary = int(Contract().ContractDemandSalary * factor) + (factor > 0.97 ? 1 : 0);
    };
    struct Talk {
        const char* label;
        std::vector<std::pair<int, double>> offers;
        std::vector<std::string> messages;
        bool signed_;
        int dialogs;
        // Rows that leave this out get a player with one year left, who keeps the talk going after
        // a cancel. Only the last row sets 0, where a cancel ends it without a contract.
        int yearsLeft = 1;
    } talks[] = {
        {"accepted at once", {{0, 1.0}}, {question}, true, 1},
        {"97 % is refused, one euro above accepted", {{0, 0.97}, {1, 0.971}}, {question, refused}, true, 2},
        {"two years off is refused", {{2, 1.0}, {-1, 1.0}}, {question, refused}, true, 2},
        {"a cancel is told and the dialog opens again", {{-99, 0.0}, {0, 1.0}}, {question, cancelled}, true, 2},
        {"refused, then cancelled, then accepted",
         {{2, 1.0}, {-99, 0.0}, {0, 1.0}},
         {question, refused, cancelled},
         true,
         3},
        {"with no years left a cancel is told and ends the talk", {{-99, 0.0}}, {question, cancelled}, false, 1, 0},
    };
    for (const Talk& t : talks) {
        SCOPED_TRACE(t.label);
        SquadLeague();
        ScriptedAnswerer a;
        // One answer is enough for any number of dialogs, since the question is asked once, before
        // the first one.
        a.answer("Ano");
        RegisterScreen("Tsmlouvaf", dialog);
        offers = t.offers;
        shown = 0;
        Player(1, slot).ContractYears = t.yearsLeft;
        Show(1, "vastym");
        // A copy, taken after Show and before the talk, so that an unsigned talk can be checked
        // for leaving every compared field of the player as it was.
        const Thrac before = Game().WorkTeam.Players[slot];
        EXPECT_EQ(OfferNewContract(slot), t.signed_);
        EXPECT_EQ(Texts(a), t.messages);
        EXPECT_EQ(shown, t.dialogs);
        const Thrac& p = Game().WorkTeam.Players[slot];
        if (!t.signed_) EXPECT_EQ(p, before);
        else EXPECT_GE(p.ContractYears, 2);
        // Contract() is shared state. The player name and the mode must be empty again after each
        // talk, signed or not, or the next user of the contract screen would find the old ones.
        EXPECT_TRUE(Contract().ContractPlayerName.empty());
        EXPECT_TRUE(Contract().ContractMode.empty());
    }

    std::vector<Case> checks = {
        {"two years left: only the no-need message", [] { Player(1, 6).ContractYears = 2; }, {}, {},
         {noNeed}, nullptr},
        {"listed with two years left: only the listing message",
         [] {
             Player(1, 6).ContractYears = 2;
             // Only the name is filled in and Status is left alone: this check finds the listing
             // by name. The listing message also replaces the one about the years, although two
             // years are left.
             Game().LeagueTeams[1].SaleList[1].Player = Player(1, 6).Name;
         },
         {}, {}, {"Nelze nabídnout novou smlouvu hráči, který byl umístěn na trh."}, nullptr},
        {"borrowed: once", [] { Player(1, 6).LoanMatchesLeft = 4; }, {}, {}, {onLoan}, nullptr},
        {"lent out: once, by the value", [] { Player(1, 6).Value = -3; }, {}, {}, {onLoan}, nullptr},
        {"an empty slot is a youth player",
         [] { Player(1, 6) = Thrac{}; }, {}, {},
         {"Nelze uzavřít smlouvu s dorostencem vypůjčeným na zkoušku."}, nullptr},
        {"in a purchase and an exchange",
         [] {
             // The offer is in another club's list under the user's key and the exchange in the
             // user's own list. Each match brings the same text once.
             Purchase(4, 1, "club1", NameOf(1, 6));
             ExchangeOf(1, 1, NameOf(1, 6), "q");
         },
         {}, {},
         {"Nelze nabídnout novou smlouvu hráči, jestliže jednáte o jeho prodeji či výměně.",
          "Nelze nabídnout novou smlouvu hráči, jestliže jednáte o jeho prodeji či výměně."},
         nullptr},
        {"\"Ne\" to the question", [] { Player(1, 6).ContractYears = 1; }, {"Ne"}, {}, {question},
         [] { EXPECT_TRUE(OpenedScreens().empty()); }},
    };
    RunCases(checks, [] {
        Show(1, "vastym");
        return OfferNewContract(slot);
    });
}

TEST(ContractOffer, DemandAndColumn) {
    SquadLeague();
    Thrac p = Player(1, 6);
    // The last argument 0 gives the fixed wage for these skills, while 1, used below, gives a
    // random one. At a wage equal to the level, 1.4 times the wage is above it, so a level of
    // 10000 would lead to a demand of 12000.
    const int level = PlayerWage(p.FS, p.TS, p.PriceLevel, 0);
    // His wage x 1.4 reaches the level: he asks 1.2 times his wage.
    p.Wage = level;
    EXPECT_EQ(ContractDemandSalary(p), int(level * 1.2));
    // Below: the random wage of his level.
    p.Wage = level / 2;
    int expected = 0;
    {
        // Both scopes use seed 5, so the expected wage and the demand see the same draws. A
        // further draw in ContractDemandSalary before the wage would break the comparison.
        FixedSeedScope seed(5);
        expected = PlayerWage(p.FS, p.TS, p.PriceLevel, 1);
    }
    {
        FixedSeedScope seed(5);
        EXPECT_EQ(ContractDemandSalary(p), expected);
    }
    // Above 350,000: 345,000..350,000.
    p.Wage = 400000;
    for (uint32_t s = 1; s <= 20; ++s) {
        FixedSeedScope seed(s);
        const int d = ContractDemandSalary(p);
        EXPECT_GE(d, 345000);
        EXPECT_LE(d, 350000);
    }
    p.ContractYears = 3;
    p.Wage = 25000;
    EXPECT_EQ(ContractColumnText(p), "3r, 25,000€/m");
}

namespace {

// Every player of club c at skill s (FS and TS), so its eleven average is s.
void Skill(int c, int s) {
    // Slots 1 to 22 only; the places from 23 up, which the release tests fill to make a club full,
    // keep what they hold.
    for (int k = 1; k <= 22; ++k) {
        Player(c, k).FS = s;
        Player(c, k).TS = s;
    }
}

}  // namespace

// The destination of a release: an average p - 3 .. p + 5 by the draws,
// never the user's club or one with slot 28 taken.
TEST(Release, DestinationByAverage) {
    SquadLeague(6);
    // For a player of 30 the range is 27 to 35. Clubs 2 and 3 lie one outside it, at 26 and 36,
    // clubs 4 and 5 exactly on its ends. Club 6 would fit at 30 but is filled up below, so only 4
    // and 5 may come out, whatever the seed.
    Skill(2, 26);
    Skill(3, 36);
    Skill(4, 27);
    Skill(5, 35);
    Skill(6, 30);
    for (int k = 23; k <= 28; ++k) Player(6, k) = tlv::testing::MakePlayer("Plný ,Klub" + std::to_string(k), "U", 30);
    for (uint32_t s = 1; s <= 40; ++s) {
        FixedSeedScope seed(s);
        const int d = ReleaseDestination(30);
        EXPECT_TRUE(d == 4 || d == 5) << "seed " << s << " gave " << d;
    }
    // No club fits: the fallback still picks a club with room, never the user's.
    Skill(4, 60);
    Skill(5, 60);
    for (uint32_t s = 1; s <= 20; ++s) {
        FixedSeedScope seed(s);
        const int d = ReleaseDestination(30);
        EXPECT_TRUE(d >= 2 && d <= 5) << "seed " << s << " gave " << d;
    }
    // Every other club full: none, and the search ends.
    for (int c = 2; c <= 5; ++c)
        for (int k = 23; k <= 28; ++k) Player(c, k) = tlv::testing::MakePlayer("Plný ,K" + std::to_string(c * 100 + k), "U", 30);
    // 0 means that no club has room. No seed is set, because the answer must not depend on the
    // draws.
    EXPECT_EQ(ReleaseDestination(30), 0);
}

TEST(Release, ChecksAndEffects) {
    const char* notLast = "Hráč musí být na posledním místě v sestavě.";
    const char* question = "Opravdu chcete uvolnit tohoto hráče?";
    const char* noRoom = "Žádný tým nemá pro hráče volné místo.";
    int slot = 22;
    std::vector<Case> cases = {
        {"released to a club of the league, without money",
         [] {
             Skill(1, 30);
             // A wage 1000 above his level's, so that the raise can be told from a newly computed
             // wage. The new club must pay 1.1 times the old wage: 11000 would become 12100.
             Player(1, 22).Wage = PlayerWage(30, 30, 1, 0) + 1000;
         },
         {"Ano"}, {}, {question, "#taken"},
         [] {
             auto& g = Game();
             EXPECT_TRUE(g.WorkTeam.Players[22].Name.empty());
             int found = 0;
             for (int c = 2; c <= 16; ++c) {
                 // FindPlayerSlot gives 0 when the name is not in the squad. Counting over all
                 // other clubs proves that he arrived exactly once, neither lost nor doubled.
                 const int s = FindPlayerSlot(g.LeagueTeams[c], "Hráč22 ,Klub1");
                 if (s == 0) continue;
                 ++found;
                 const Thrac& p = g.LeagueTeams[c].Players[s];
                 EXPECT_GE(p.ContractYears, 2);
                 EXPECT_LE(p.ContractYears, 4);
                 EXPECT_EQ(p.Wage, int((PlayerWage(30, 30, 1, 0) + 1000) * 1.1));
                 EXPECT_EQ(g.LeagueTeams[c].Money, 100000000);
             }
             EXPECT_EQ(found, 1);
             EXPECT_EQ(g.WorkTeam.Money, 100000000);
         }},
        {"not the last of the squad", nullptr, {}, {}, {notLast}, nullptr},
        {"\"Ne\" keeps him", nullptr, {"Ne"}, {}, {question},
         [] { EXPECT_FALSE(Game().WorkTeam.Players[22].Name.empty()); }},
        {"no other club has room: refused before anything changes",
         [] {
             // All clubs but the user's are full, so no destination is found. The expected list
             // has no question in it: the destination is looked for before the user is asked.
             for (int c = 2; c <= 16; ++c)
                 for (int k = 23; k <= 28; ++k)
                     Player(c, k) = tlv::testing::MakePlayer("Plný ,K" + std::to_string(c * 100 + k), "U", 30);
         },
         {}, {}, {noRoom}, [] { EXPECT_FALSE(Game().WorkTeam.Players[22].Name.empty()); }},
        {"too few players", [] {
             for (int k : {12, 13, 16, 17, 18, 19}) Player(1, k).Value = 20;
         }, {}, {}, {"Váš tým má příliš málo hráčů a žádný hráč momentálně nemůže odejít."}, nullptr},
        {"lent out and borrowed", [] {
             Player(1, 22).Value = -5;
             Player(1, 22).LoanMatchesLeft = 2;
         }, {}, {}, {"Nemůžete uvolnit hráče, který je na hostování.", "Nemůžete uvolnit hráče, který je na hostování."},
         nullptr},
        {"listed, in a purchase and in an exchange",
         [] {
             Sale(1, 1, NameOf(1, 22), "");
             Sale(1, 2, NameOf(1, 22), "tst1*");
             Purchase(9, 1, "club1", NameOf(1, 22));
             ExchangeOf(3, 1, "a", NameOf(1, 22));
         },
         {}, {},
         {"Tento hráč je na trhu, nemůže být uvolněn.", "Nemůžete hráče uvolnit, když již jednáte o jeho prodeji.",
          "Nemůžete hráče uvolnit, když již jednáte o jeho prodeji.",
          "Nemůžete tohoto hráče uvolnit, je již součástí výměnné transakce s některým týmem."},
         nullptr},
        {"the only other senior reserve goalkeeper",
         [] {
             // Moving 12 and 17 to defence leaves slot 22 as the only reserve goalkeeper. This
             // works only because setup runs after the loop has made him a midfielder.
             Player(1, 22).Position = "B";
             Player(1, 17).Position = "O";
             Player(1, 12).Position = "O";
         },
         {}, {}, {"Váš tým si nemůže dovolit hráče uvolnit, nemá dostatek náhradníků na tomto postu."}, nullptr},
    };
    // A loop of its own instead of RunCases, because the slot changes by row, the result is
    // checked, and the text about the new club cannot be compared whole.
    for (Case& c : cases) {
        // "#taken" is a mark of this table, not a message. The club's name depends on the draw, so
        // only the beginning of that text is compared.
        const bool taken = !c.messages.empty() && c.messages.back() == "#taken";
        const std::string label = c.label;
        // The label picks the slot, and labels are compared again for clearSwapMark below. Whoever
        // rewords one of them has to change these comparisons too.
        if (label == "not the last of the squad") slot = 21;
        else slot = 22;
        SCOPED_TRACE(label);
        SquadLeague();
        ScriptedAnswerer a;
        for (const auto& s : c.answers) a.answer(s);
        // A midfielder, so that the cover lets him go.
        Player(1, 22).Position = "Z";
        if (c.setup) c.setup();
        Show(1, "vastym");
        const ReleaseResult r = ReleasePlayer(slot);
        auto texts = Texts(a);
        if (taken) {
            // ASSERT rather than EXPECT, since texts[1] is read next. A failure here ends the
            // whole test, including the rows that follow.
            ASSERT_EQ(texts.size(), 2u);
            EXPECT_EQ(texts[0], question);
            EXPECT_EQ(texts[1].rfind("Vašeho hráče angažoval tým Klub ", 0), 0u) << texts[1];
            EXPECT_TRUE(r.released);
        } else {
            EXPECT_EQ(texts, c.messages);
            EXPECT_FALSE(r.released);
        }
        // The mark is to be cleared when he is released, when the user says no, when no club has
        // room and when he is not last. A refusal by any other check in the table leaves it.
        EXPECT_EQ(r.clearSwapMark, taken || label == "not the last of the squad" || label == "\"Ne\" keeps him" ||
                                       label == "no other club has room: refused before anything changes");
        if (c.after) c.after();
    }
}

// The destination's squad after a release: the best available player of each
// position moves into the eleven, then onto the bench.
TEST(Release, Rearrangement) {
    SquadLeague(2);
    Ttym& t = Game().LeagueTeams[2];
    t.Players[23] = tlv::testing::MakePlayer("Nový ,Hráč", "O", 49);
    t.Players[18].FS = 48;  // a reserve defender, better than the bench's
    t.Players[18].TS = 48;
    t.Players[19].MatchesUnavailable = 2;
    t.Players[19].FS = 50;
    RearrangeAfterRelease(t);
    EXPECT_EQ(t.Players[2].Name.str(), "Nový ,Hráč");
    // The unavailable reserve stays where he is.
    EXPECT_EQ(t.Players[19].FS, 50);
    // No available defender behind is better than one in front of him.
    auto score = [](const Thrac& p) { return int(p.FS) + int(p.TS) + 2 * FormToTrend(p.Form); };
    // A starter is compared with everyone behind the eleven, from slot 12, and a bench player only
    // with those from 17 up. The order within the eleven or within the bench is not checked.
    for (int s = 1; s <= 16; ++s)
        for (int r = s <= 11 ? 12 : 17; r <= 30; ++r)
            if (t.Players[s].Position.str() == "O" && t.Players[r].Position.str() == "O" && t.Players[r].MatchesUnavailable == 0)
                EXPECT_GE(score(t.Players[s]), score(t.Players[r])) << s << " before " << r;
    // Squad slots count from 1. Slot 0 is no place for a player, so the moves must leave nothing
    // in it.
    EXPECT_TRUE(t.Players[0].Name.empty());
}
