/*
 * Drives the transfer market screen Ttrhf and the deals overview Tobchodyf on a fixture league and
 * checks their grids, their buttons and the negotiations they write. List puts sale entries into
 * the clubs, MenuList then builds the DomesticMarket index over them, and Offer fills
 * ForeignMarket. MarketMode picks the face of the market, while TeamScreenMode and WorkTeam decide
 * whose deals the overview shows; they are set before the screen is shown. The overview edits the
 * copy in WorkTeam, and closing it writes the lists back when the club is the user's.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "business/market.h"
#include "business/overview.h"
#include "business/screens/obchodyf.h"
#include "business/screens/trhf.h"
#include "business_fixture.h"
#include "common/screenshots.h"
#include "platform/core/asker.h"
#include "platform/core/folders.h"
#include "platform/core/paths.h"
#include "world/gamestate.h"
#include "world/names_format.h"
#include "world/pictures.h"

using namespace tlv;
using tlvtest::PlayerOf;

namespace {

// The archive paths are built from ProgramFolder(), so the program folder has to be set first.
void GeneratedPictures() {
    SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    SetArchivePaths(ProgramFolder(), TempFolder());
}

// Club c lists its player in slot s at `amount`; returns the sale entry.
TTransferNegotiation& List(int c, int s, int amount) {
    Ttym& t = Game().LeagueTeams[c];
    // Entries count from 1 and Status 0 marks a free one. The search has no upper bound, so the
    // club must still have a free entry among its ten.
    int k = 1;
    while (t.SaleList[k].Status != 0) ++k;
    TTransferNegotiation& e = t.SaleList[k];
    // Clears the whole entry first, so no bidder from an earlier use remains. Callers add a bidder
    // through the returned reference, which points into the game state.
    e = TTransferNegotiation{};
    e.Player = t.Players[s].Name.str();
    e.Amount = amount;
    e.Status = 1;
    return e;
}

// The menu's list: every sale entry of the league in club order.
void MenuList() {
    auto& g = Game();
    // The inner loop stops at the first entry with Status 0, so a club's sale list must have no
    // gaps. List fills it that way.
    int n = 0;
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c)
        for (int k = 1; k <= 10 && g.LeagueTeams[c].SaleList[k].Status != 0; ++k) {
            // Raised before use: the market rows start at 1, in step with the grid, where row 0 is
            // the header.
            ++n;
            g.DomesticMarket[n].ClubSlot = c;
            g.DomesticMarket[n].SaleIndex = k;
            // The player's slot is looked up by name and stored, so the index has to be built
            // again if the players of a club move.
            g.DomesticMarket[n].PlayerSlot = FindPlayerSlot(g.LeagueTeams[c], g.LeagueTeams[c].SaleList[k].Player.str());
        }
    g.DomesticMarketCount = n;
}

// The grids show the full name made from the stored one, so expected texts go through the same
// conversion.
QString Name(int c, int s) { return QString::fromStdString(PlayerFullName(PlayerOf(c, s))); }

// The offers name league 1, whose clubs are the fixture's own. That is why PlayerOf supplies the
// names and why skills set on LeagueTeams decide how the world face sorts.
void Offer(int k, int club, int slot, int price) {
    TMarketOffer& o = Game().ForeignMarket[k];
    o.LeagueIndex = 1;
    o.ClubIndex = club;
    o.PlayerName = PlayerOf(club, slot);
    o.Price = price;
}

}  // namespace

// The domestic face: starts sorted by price, other sorts keep ties in order,
// the bid button only for other clubs' players without a bidder, and a bid
// at the asking price without a purchase entry.
TEST(MarketScreen, DomesticSortsAndBids) {
    tlvtest::BusinessLeague();
    GeneratedPictures();
    ScriptedAnswerer answers;
    auto& g = Game();
    List(2, 3, 400000);
    List(2, 5, 900000);
    List(1, 4, 700000);                                // the user's own player
    TTransferNegotiation& bid = List(3, 7, 600000);  // already has a bidder
    bid.Status = 2;
    bid.Club = g.LeagueTeams[4].Key.str();
    bid.League = g.CurrentLeague.Key.str();
    TTransferNegotiation& foreign = List(5, 8, 500000);
    // A bidder from outside the current league: the grid shows Club as it is stored, while for a
    // bidder of this league it turns the key into the club's name, here "Klub 4".
    foreign.Status = 2;
    foreign.Club = "Dynamo Zahraničí";
    foreign.League = "rtymy";
    MenuList();
    g.LeagueTeams[2].Players[3].Age = 25;
    g.LeagueTeams[2].Players[5].Age = 30;
    g.LeagueTeams[1].Players[4].Age = 25;
    g.LeagueTeams[3].Players[7].Age = 22;
    g.LeagueTeams[5].Players[8].Age = 30;

    Ttrhf screen;
    screen.show();
    QApplication::processEvents();
    auto* grid = screen.hraci;
    ASSERT_EQ(grid->rowCount(), 6);
    EXPECT_EQ(grid->cellText(0, 9), QStringLiteral("Zájemce"));
    EXPECT_TRUE(screen.seradb->isVisible());
    // In order: 900,000, 700,000, 600,000, 500,000 and 400,000, so the dearest player comes first.
    const QString byPrice[] = {Name(2, 5), Name(1, 4), Name(3, 7), Name(5, 8), Name(2, 3)};
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(grid->cellText(r, 0), byPrice[r - 1]) << r;
    EXPECT_EQ(grid->cellText(1, 8), QStringLiteral("900,000€"));
    EXPECT_EQ(grid->cellText(1, 7), QStringLiteral("K2"));
    EXPECT_EQ(grid->cellText(3, 9), QStringLiteral("Klub 4"));
    EXPECT_EQ(grid->cellText(4, 9), QStringLiteral("Dynamo Zahraničí"));
    EXPECT_EQ(grid->cellText(5, 9), QString());
    tlvtest::SaveScreenshot(&screen, "market_domestic");

    // Ages 25, 30, 25, 22, 30 in price order: equal ages keep it.
    screen.vrb->setChecked(true);
    screen.seradbClick();
    // Read from the top of the grid, the ages are 30, 25, 22, 30, 25. The youngest comes first; of
    // the two aged 25, club 1's player stays ahead of club 2's because he stood higher by price.
    const QString byAge[] = {Name(3, 7), Name(1, 4), Name(2, 3), Name(2, 5), Name(5, 8)};
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(grid->cellText(r, 0), byAge[r - 1]) << r;
    // Sorts by club, starting from the order the age sort left. Club 2's player in slot 3 is 25
    // and the one in slot 5 is 30, so slot 3 comes first although slot 5 costs more.
    screen.trb->setChecked(true);
    screen.seradbClick();
    EXPECT_EQ(grid->cellText(1, 0), Name(1, 4));
    EXPECT_EQ(grid->cellText(2, 0), Name(2, 3));  // club 2's two players in their age order
    EXPECT_EQ(grid->cellText(3, 0), Name(2, 5));

    // After the club sort, row 1 is the user's own player, rows 2 and 3 are club 2's listings
    // without a bidder, and rows 4 and 5 already have one.
    struct Row {
        int row;
        bool button;
    } rows[] = {{1, false}, {2, true}, {3, true}, {4, false}, {5, false}};
    for (const auto& r : rows) {
        grid->selectRow(r.row);
        screen.hraciClick();
        EXPECT_EQ(screen.podatn->isVisible(), r.button) << r.row;
    }
    grid->selectRow(2);
    screen.hraciClick();
    screen.podatnClick();
    // Row 2 is the player in slot 3, the first one club 2 listed, so his entry is number 1.
    // Sorting rearranges the market rows and leaves the clubs' sale lists as they were.
    const TTransferNegotiation& e = g.LeagueTeams[2].SaleList[1];
    EXPECT_EQ(int(e.Status), 2);
    EXPECT_EQ(e.Club.str(), g.LeagueTeams[1].Key.str());
    EXPECT_EQ(e.League.str(), g.CurrentLeague.Key.str());
    EXPECT_EQ(e.Amount, 400000);
    EXPECT_EQ(int(g.LeagueTeams[1].Purchases[1].Status), 0);
    EXPECT_EQ(grid->cellText(2, 9), QStringLiteral("Klub 1"));
    EXPECT_FALSE(screen.podatn->isVisible());
    ASSERT_EQ(answers.messages().size(), 1u);
    EXPECT_EQ(answers.messages()[0].text, "Skutečně chcete podat nabídku na tohoto hráče?");
    screen.zpetbClick();
    // Closing the screen empties the list, so MenuList has to run again before the market can be
    // shown once more.
    EXPECT_EQ(int(g.DomesticMarketCount), 0);
}

// The world face: a vanished player's offer dropped (also the last one),
// offers sorted by FS + TS, an offer made into the first free purchase
// entry with "*", refused while entry 10 is open, and the grid hidden after
// the last offer.
TEST(MarketScreen, WorldOffersAndPurchases) {
    tlvtest::BusinessLeague();
    GeneratedPictures();
    ScriptedAnswerer answers;
    auto& g = Game();
    // Sets the two values the world face sorts by. The sums become 60 for club 3's player, 71 for
    // club 4's and 60 for club 5's.
    auto skills = [&](int c, int s, int fs, int ts) {
        g.LeagueTeams[c].Players[s].FS = fs;
        g.LeagueTeams[c].Players[s].TS = ts;
    };
    skills(3, 2, 30, 30);
    skills(4, 6, 35, 36);
    skills(5, 9, 40, 20);
    Offer(1, 3, 2, 1000000);
    Offer(2, 4, 6, 2000000);
    Offer(3, 6, 2, 1500000);
    Offer(4, 5, 9, 1200000);
    Offer(5, 7, 3, 900000);
    // Offer 3 goes from the middle, so offer 4 has to move up; offer 5 goes from the end, with
    // nothing behind it. Offers 1, 2 and 4 remain, with sums 60, 71 and 60.
    g.ForeignMarket[3].PlayerName = "Nikdo ,Neznámý";  // no longer at club 6
    g.ForeignMarket[5].PlayerName = "Také ,Pryč";      // the last offer, gone too
    g.MarketMode = "e";
    // With entry 1 taken, the first offer made below must land in entry 2.
    g.LeagueTeams[1].Purchases[1].Status = 1;  // entry 1 in use
    g.LeagueTeams[1].Purchases[1].Player = "Jiný ,Hráč";

    Ttrhf screen;
    screen.show();
    QApplication::processEvents();
    EXPECT_FALSE(screen.seradb->isVisible());
    EXPECT_FALSE(screen.crb->isVisible());
    EXPECT_TRUE(screen.hraci->isColumnHidden(9));
    EXPECT_EQ(screen.hraci->x(), 104);
    EXPECT_EQ(screen.hraci->width(), 434);
    ASSERT_EQ(CountForeignOffers(), 3);
    // The world face keeps its number of rows in the same counter as the domestic one.
    EXPECT_EQ(int(g.DomesticMarketCount), 3);
    ASSERT_EQ(screen.hraci->rowCount(), 4);
    // FS + TS 71, 60, 60: the two of 60 keep their order.
    EXPECT_EQ(g.ForeignMarket[1].PlayerName.str(), PlayerOf(4, 6));
    EXPECT_EQ(g.ForeignMarket[2].PlayerName.str(), PlayerOf(3, 2));
    EXPECT_EQ(g.ForeignMarket[3].PlayerName.str(), PlayerOf(5, 9));
    EXPECT_EQ(screen.hraci->cellText(1, 0), Name(4, 6));
    EXPECT_EQ(screen.hraci->cellText(1, 8), QStringLiteral("2,000,000€"));
    // Column 4 is the price worked out from the player's FS of 35 and TS of 36. It is separate
    // from the asking price of 2,000,000 in column 8.
    EXPECT_EQ(screen.hraci->cellText(1, 4),
              QString::fromStdString(FormatMoney64(PlayerPrice(35, 36, 1, 1)) + "€"));
    // Element 0 is not an offer. Dropping and sorting offers must leave it at its default.
    EXPECT_TRUE(g.ForeignMarket[0] == TMarketOffer{});
    tlvtest::SaveScreenshot(&screen, "market_world");

    screen.hraci->selectRow(1);
    screen.hraciClick();
    EXPECT_TRUE(screen.podatn->isVisible());
    screen.podatnClick();
    const TTransferNegotiation& p = g.LeagueTeams[1].Purchases[2];
    EXPECT_EQ(int(p.Status), 1);
    EXPECT_EQ(p.Player.str(), PlayerOf(4, 6));
    EXPECT_EQ(p.Club.str(), g.LeagueTeams[4].Key.str());
    // The star after the league key marks a deal made on the world market. Without it, the entry
    // would look like a purchase inside the league.
    EXPECT_EQ(p.League.str(), g.Leagues[1].Key.str() + "*");
    EXPECT_EQ(p.Amount, 2000000);
    EXPECT_EQ(answers.messages().back().text, "Nabídka na hráče byla podána.");
    // An offer that was taken up leaves the world list, so the grid shrinks from three offers to
    // two.
    EXPECT_EQ(CountForeignOffers(), 2);
    EXPECT_EQ(screen.hraci->rowCount(), 3);

    // Entry 10 open: refused even with a free entry before it.
    g.LeagueTeams[1].Purchases[10].Status = 1;
    // Forgets the messages of the first offer, so that the count below covers this attempt alone.
    answers.clear();
    screen.hraci->selectRow(1);
    screen.podatnClick();
    // The refusal is the second message, so the limit is applied only after a first message has
    // been answered.
    ASSERT_EQ(answers.messages().size(), 2u);
    EXPECT_EQ(answers.messages()[1].text, "Nemůžete najednou kupovat více jak deset hráčů.");
    EXPECT_EQ(CountForeignOffers(), 2);
    // Frees entry 10 again, so the two remaining offers can go through. They take entries 3 and 4.
    g.LeagueTeams[1].Purchases[10].Status = 0;

    screen.hraci->selectRow(1);
    screen.podatnClick();
    screen.hraci->selectRow(1);
    screen.podatnClick();
    EXPECT_EQ(CountForeignOffers(), 0);
    EXPECT_FALSE(screen.hraci->isVisible());
    EXPECT_FALSE(screen.podatn->isVisible());
    EXPECT_EQ(int(g.LeagueTeams[1].Purchases[4].Status), 1);
    screen.zpetbClick();
    // The domestic tests do not set the mode themselves, so it goes back to empty here.
    g.MarketMode = "";
}

// The user's overview: the button per row, removals closing up the list
// (entry 10 keeps its WaitUsed), a refused bid keeping the listing, a "*"
// negotiation removed whole, and the lists stored on closing.
TEST(OverviewScreen, OwnClubButtonsAndRemovals) {
    tlvtest::BusinessLeague();
    GeneratedPictures();
    ScriptedAnswerer answers;
    auto& g = Game();
    Ttym& user = g.LeagueTeams[1];
    // Entry k buys slot k + 2 of club k + 1 for k times 100,000. Entry 2, for example, is slot 4
    // of club 3 for 200,000, which makes it easy to see which entry moved where after a removal.
    for (int k = 1; k <= 3; ++k) {
        TTransferNegotiation& e = user.Purchases[k];
        e.Club = g.LeagueTeams[k + 1].Key.str();
        e.League = g.CurrentLeague.Key.str();
        e.Player = PlayerOf(k + 1, k + 2);
        e.Amount = 100000 * k;
        e.Status = 1;
    }
    // Entry 10 is otherwise unused. When a removal shifts the entries up and empties the last one,
    // this counter must neither move to entry 9 nor be cleared.
    user.Purchases[10].WaitUsed = 1;
    List(1, 12, 300000);  // no bidder
    TTransferNegotiation& bid = List(1, 13, 400000);
    bid.Status = 2;
    bid.Club = g.LeagueTeams[6].Key.str();
    bid.League = g.CurrentLeague.Key.str();
    TTransferNegotiation& star = List(1, 14, 500000);
    star.Status = 2;
    star.Club = g.LeagueTeams[7].Key.str();
    star.League = g.CurrentLeague.Key.str() + "*";
    TExchangeNegotiation& x = user.Exchanges[1];
    x.Club = g.LeagueTeams[8].Key.str();
    x.League = g.CurrentLeague.Key.str();
    x.OwnPlayer = PlayerOf(1, 15);
    x.TheirPlayer = PlayerOf(8, 15);
    x.OwnerCash = 250000;
    x.Status = 1;
    g.TeamScreenMode = "vastym";
    // Copied once all the lists are filled. From here on the screen changes WorkTeam, and user
    // keeps the old lists until closing.
    g.WorkTeam = user;

    Tobchodyf screen;
    screen.show();
    QApplication::processEvents();
    EXPECT_EQ(screen.tyml->text(), QStringLiteral("Klub 1 - Obchody"));
    EXPECT_EQ(screen.koupitg->cellText(1, 0), Name(2, 3));
    EXPECT_EQ(screen.koupitg->cellText(1, 1), QStringLiteral("100,000€"));
    EXPECT_EQ(screen.koupitg->cellText(1, 6), QStringLiteral("Klub 2"));
    EXPECT_EQ(screen.prodatg->cellText(2, 6), QStringLiteral("Klub 6"));
    // Only the offer carries thousands separators.
    EXPECT_EQ(screen.prodatg->cellText(1, 1), QStringLiteral("300000€"));
    EXPECT_EQ(screen.vymenitg->cellText(1, 1), QStringLiteral("250000€"));
    EXPECT_EQ(screen.vymenitg->cellText(1, 4), QStringLiteral("Klub 8"));
    EXPECT_TRUE(screen.zruskb->isVisible());
    EXPECT_TRUE(screen.zruspb->isVisible());
    EXPECT_FALSE(screen.podatnb->isVisible());
    EXPECT_TRUE(screen.zrusvb->isVisible());
    tlvtest::SaveScreenshot(&screen, "overview_own");

    // Rows 2 and 3 offer the same action under the same title. The star in row 3's league key only
    // changes what the cancel does to the entry, as the clicks below show.
    struct SaleRow {
        int row;
        OverviewAction action;
        const char* title;
    } sales[] = {{1, OverviewAction::TakeOffMarket, "Vzít z trhu"},
                 {2, OverviewAction::CancelSale, "Zrušit jednání"},
                 {3, OverviewAction::CancelSale, "Zrušit jednání"}};
    for (const auto& s : sales) {
        EXPECT_EQ(SaleAction(s.row), s.action) << s.row;
        EXPECT_EQ(SaleQuestion(s.row).title, s.title) << s.row;
    }

    screen.koupitg->selectRow(1);
    screen.zruskbClick();
    // Entry 1 is gone, so the purchases from clubs 3 and 4 move up to entries 1 and 2, and entry 3
    // becomes free.
    EXPECT_EQ(g.WorkTeam.Purchases[1].Player.str(), PlayerOf(3, 4));
    EXPECT_EQ(g.WorkTeam.Purchases[2].Player.str(), PlayerOf(4, 5));
    EXPECT_EQ(int(g.WorkTeam.Purchases[3].Status), 0);
    EXPECT_EQ(g.WorkTeam.Purchases[10].WaitUsed, 1);
    EXPECT_TRUE(g.WorkTeam.Purchases[10].Player.empty());
    EXPECT_EQ(screen.koupitg->cellText(1, 0), Name(3, 4));
    EXPECT_EQ(screen.koupitg->cellText(3, 0), QString());

    // The refused bid: still listed, no bidder, and the row stays selected
    // with the button of a listing without a bidder.
    screen.prodatg->selectRow(2);
    // Cancelling here turns down the bidder, not the listing: Status falls from 2 to 1, and the
    // bidder's club and league are emptied.
    screen.zruspbClick();
    EXPECT_EQ(int(g.WorkTeam.SaleList[2].Status), 1);
    EXPECT_TRUE(g.WorkTeam.SaleList[2].Club.empty());
    EXPECT_TRUE(g.WorkTeam.SaleList[2].League.empty());
    EXPECT_EQ(screen.prodatg->cellText(2, 6), QString());
    EXPECT_EQ(screen.prodatg->cellText(2, 0), Name(1, 13));
    EXPECT_EQ(screen.prodatg->selectedRowIndex(), 2);
    EXPECT_TRUE(screen.zruspb->isVisible());
    EXPECT_EQ(SaleAction(2), OverviewAction::TakeOffMarket);
    // The "*" negotiation goes whole although it has a bidder.
    screen.prodatg->selectRow(3);
    screen.zruspbClick();
    EXPECT_EQ(int(g.WorkTeam.SaleList[3].Status), 0);
    // Off the market.
    screen.prodatg->selectRow(1);
    answers.clear();
    screen.zruspbClick();
    EXPECT_EQ(answers.messages().at(0).text, "Opravdu chcete vzít tohoto hráče z trhu?");
    // The listing whose bid was refused moves up from entry 2 to entry 1. Entry 3 was removed a
    // step earlier, so nothing follows it.
    EXPECT_EQ(g.WorkTeam.SaleList[1].Player.str(), PlayerOf(1, 13));
    EXPECT_EQ(int(g.WorkTeam.SaleList[2].Status), 0);

    // "Ne" changes nothing.
    answers.answer("Ne");
    screen.vymenitg->selectRow(1);
    screen.zrusvbClick();
    EXPECT_EQ(int(g.WorkTeam.Exchanges[1].Status), 1);
    // The "Ne" answered the first question only. This second one has no scripted reply and is
    // accepted, so the exchange is removed.
    screen.zrusvbClick();
    EXPECT_EQ(int(g.WorkTeam.Exchanges[1].Status), 0);
    EXPECT_FALSE(screen.zrusvb->isVisible());

    // Closing writes the edited lists to the user's club; user refers to that club in the league,
    // so the checks below read the stored result.
    screen.zpetbClick();
    EXPECT_EQ(user.Purchases[1].Player.str(), PlayerOf(3, 4));
    EXPECT_EQ(user.SaleList[1].Player.str(), PlayerOf(1, 13));
    EXPECT_EQ(int(user.SaleList[2].Status), 0);
    EXPECT_EQ(int(user.Exchanges[1].Status), 0);
    tlvtest::ExpectSoundLeague();
}

// Another club's overview: only the bid for its listed players without a
// bidder and the end of negotiations with the user's club; nothing is
// copied into the user's club on closing.
TEST(OverviewScreen, AnotherClubOffersOnlyTheUsersDeals) {
    tlvtest::BusinessLeague();
    GeneratedPictures();
    ScriptedAnswerer answers;
    auto& g = Game();
    Ttym& other = g.LeagueTeams[3];
    const std::string user = g.LeagueTeams[1].Key.str();
    // Three listings for the three cases: no bidder yet, a bid by the user's club and a bid by
    // club 6. They give Bid, CancelSale and None.
    List(3, 12, 300000);
    TTransferNegotiation& mine = List(3, 13, 400000);
    mine.Status = 2;
    mine.Club = user;
    mine.League = g.CurrentLeague.Key.str();
    TTransferNegotiation& theirs = List(3, 14, 400000);
    theirs.Status = 2;
    theirs.Club = g.LeagueTeams[6].Key.str();
    theirs.League = g.CurrentLeague.Key.str();
    for (int k = 1; k <= 2; ++k) {
        TTransferNegotiation& e = other.Purchases[k];
        e.Club = g.LeagueTeams[k].Key.str();  // from the user's club, then from club 2
        e.League = g.CurrentLeague.Key.str();
        e.Player = PlayerOf(k, 20);
        e.Amount = 50000;
        e.Status = 1;
    }
    // An exchange between clubs 3 and 9. The user's club has no part in it, so no action is
    // offered.
    TExchangeNegotiation& x = other.Exchanges[1];
    x.Club = g.LeagueTeams[9].Key.str();
    x.League = g.CurrentLeague.Key.str();
    x.OwnPlayer = PlayerOf(3, 15);
    x.TheirPlayer = PlayerOf(9, 15);
    x.Status = 1;
    g.TeamScreenMode = "jinytymd";
    g.WorkTeam = other;
    // A full copy to compare with after closing. The bid made below is recorded at the seller, so
    // the user's club must come out unchanged.
    const Ttym userBefore = g.LeagueTeams[1];

    // These functions work from the game state without a screen, so TeamScreenMode and WorkTeam
    // must already be set.
    EXPECT_EQ(PurchaseAction(1), OverviewAction::CancelPurchase);
    EXPECT_EQ(PurchaseAction(2), OverviewAction::None);
    EXPECT_EQ(SaleAction(1), OverviewAction::Bid);
    EXPECT_EQ(SaleAction(2), OverviewAction::CancelSale);
    EXPECT_EQ(SaleAction(3), OverviewAction::None);
    EXPECT_EQ(ExchangeAction(1), OverviewAction::None);

    Tobchodyf screen;
    screen.show();
    QApplication::processEvents();
    // No row has been selected by the test yet: the screen opens on the first listing, which has
    // no bidder and so gets the bid button.
    EXPECT_TRUE(screen.podatnb->isVisible());
    EXPECT_FALSE(screen.zruspb->isVisible());
    EXPECT_FALSE(screen.zrusvb->isVisible());
    tlvtest::SaveScreenshot(&screen, "overview_other");
    screen.podatnbClick();
    // The bid fills in the existing sale entry, with Status going from 1 to 2 and the user's club
    // as bidder. The amount stays at the asking price of 300,000, and the bid button disappears
    // because the listing now has a bidder.
    EXPECT_EQ(int(g.WorkTeam.SaleList[1].Status), 2);
    EXPECT_EQ(g.WorkTeam.SaleList[1].Club.str(), user);
    EXPECT_EQ(g.WorkTeam.SaleList[1].Amount, 300000);
    EXPECT_EQ(screen.prodatg->cellText(1, 6), QStringLiteral("Klub 1"));
    EXPECT_FALSE(screen.podatnb->isVisible());
    screen.prodatg->selectRow(2);
    screen.prodatgClick();
    EXPECT_TRUE(screen.zruspb->isVisible());
    screen.zruspbClick();
    // Withdrawing the user's bid leaves the player on the market: Status is back at 1 with no
    // bidder, as it was before the bid.
    EXPECT_EQ(int(g.WorkTeam.SaleList[2].Status), 1);
    EXPECT_TRUE(g.WorkTeam.SaleList[2].Club.empty());
    screen.zpetbClick();
    EXPECT_TRUE(g.LeagueTeams[1] == userBefore);
}

// With nothing to show, each grid has only its header and no button.
TEST(OverviewScreen, EmptyListsShowNoButton) {
    tlvtest::BusinessLeague();
    GeneratedPictures();
    auto& g = Game();
    g.TeamScreenMode = "vastym";
    g.WorkTeam = g.LeagueTeams[1];
    Tobchodyf screen;
    screen.show();
    EXPECT_EQ(screen.koupitg->cellText(1, 0), QString());
    EXPECT_EQ(screen.koupitg->cellText(0, 0), QStringLiteral("Jméno hráče"));
    // The braces need a single element type to loop over, so each button is cast to QWidget*.
    for (QWidget* b : {static_cast<QWidget*>(screen.zruskb), static_cast<QWidget*>(screen.zruspb),
                       static_cast<QWidget*>(screen.zrusvb), static_cast<QWidget*>(screen.podatnb)})
        EXPECT_FALSE(b->isVisible());
    screen.zpetbClick();
}

// A long domestic list scrolls in a wider grid of 25 rows, and more than
// 127 entries are all listed (the rows are counted in an int).
TEST(MarketScreen, LongDomesticListScrolls) {
    tlvtest::BusinessLeague();
    GeneratedPictures();
    ScriptedAnswerer answers;
    auto& g = Game();
    // Fifteen clubs with ten listings each make 150 and fill every sale entry of those clubs. No
    // two prices are equal: they run from 111,000 for club 1's first listing to 260,000 for club
    // 15's last.
    for (int c = 1; c <= 15; ++c)
        for (int s = 1; s <= 10; ++s) List(c, s + 10, 100000 + 1000 * (c * 10 + s));
    MenuList();
    ASSERT_EQ(int(g.DomesticMarketCount), 150);
    Ttrhf screen;
    screen.show();
    // The 150 players and the header row.
    EXPECT_EQ(screen.hraci->rowCount(), 151);
    EXPECT_EQ(screen.hraci->x(), 21);
    EXPECT_EQ(screen.hraci->width(), 599);
    // 25 rows of 15 pixels and one more pixel make 376, so the rest of the 151 rows are reached by
    // scrolling.
    EXPECT_EQ(screen.hraci->height(), 25 * 15 + 1);
    EXPECT_EQ(screen.hraci->cellText(1, 8), QStringLiteral("260,000€"));  // dearest first
    EXPECT_EQ(screen.hraci->cellText(150, 8), QStringLiteral("111,000€"));
    screen.zpetbClick();
}
