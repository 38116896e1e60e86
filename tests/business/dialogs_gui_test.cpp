/*
 * Drives the contract, exchange and loan dialogs as a user would, through their widgets and button
 * handlers, and checks what they leave in the shared game state. Each test starts with
 * BusinessLeague, which rebuilds the clubs and clears Contract() and Business(). A
 * ScriptedAnswerer stands in for message boxes: it hands back queued answers and records each
 * message with its title. Where a click opens a second window that blocks, a zero-delay timer is
 * queued first, so that its handler runs inside that window's event loop and closes it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "business/dialogs.h"
#include "business/screens/hostf.h"
#include "business/screens/smlouvaf.h"
#include "business/screens/vymenf.h"
#include "business/state.h"
#include "business_fixture.h"
#include "common/screenshots.h"
#include "platform/core/asker.h"
#include "platform/core/folders.h"
#include "platform/core/paths.h"
#include "ui/castkaf.h"
#include "world/gamestate.h"
#include "world/pictures.h"

using namespace tlv;

namespace {

// Sets the folders the dialogs take their pictures from, so it has to run before a dialog is
// built. RefusalsAreAllShown builds none and does without it.
void GeneratedPictures() {
    SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    SetArchivePaths(ProgramFolder(), TempFolder());
}

// Fills Contract() as the opener of the contract dialog would. The clear comes first: it puts the
// resulting salary and years back to 0, which the tests rely on to tell a cancelled dialog from a
// confirmed one.
void Demand(const std::string& mode, int years, int salary) {
    auto& c = Contract();
    c.clear();
    c.ContractMode = mode;
    c.ContractPlayerName = "Novák Jan ";
    c.ContractPlayerPosition = "Z";
    c.ContractInfoA = 55;
    c.ContractInfoB = 61;
    c.ContractDemandYears = years;
    c.ContractDemandSalary = salary;
}

}  // namespace

// Salary limits and the two-way link between edit and scroll bar. The first dialogs are only
// opened and cancelled; the last one is used from typing through a refusal to a confirmed
// contract.
TEST(ContractDialog, SalaryEditScrollBarConfirmAndCancel) {
    tlvtest::BusinessLeague();
    GeneratedPictures();
    ScriptedAnswerer answers;
    struct PageCase {
        int demand, step;
    } pages[] = {{100000, 100}, {100001, 1000}, {10000, 10}, {10001, 100}, {100, 1}, {101, 10}};
    // Each pair of demands straddles a limit where the page step grows tenfold: 100 still gives 1
    // and 101 gives 10, 10000 gives 10 and 10001 gives 100, 100000 gives 100 and 100001 gives
    // 1000.
    for (const auto& pc : pages) {
        Demand("koupe", 3, pc.demand);
        Tsmlouvaf d;
        d.show();
        EXPECT_EQ(d.penize->pageStep(), pc.step) << pc.demand;
        EXPECT_EQ(d.penize->value(), pc.demand);
        d.zrubClick();
    }

    // Demanded again because the label and limit checks below need a known demand: 3 years are
    // shown as the rest of this season plus 2, and 10000 is the base of the salary limit.
    Demand("koupe", 3, 10000);
    Tsmlouvaf d;
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.proku->text(), QStringLiteral("Roků: 3 (do konce sezóny + 2)"));
    EXPECT_EQ(d.pplat->text(), QStringLiteral("Plat: 10000 € / měsíc"));
    EXPECT_EQ(d.prachy->text(), QStringLiteral("10000"));
    EXPECT_EQ(d.roky->value(), 3);
    tlvtest::SaveScreenshot(&d, "contract_dialog");

    // Typing mirrors into the scroll bar; too much is capped, letters are 0.
    d.prachy->clear();
    QTest::keyClicks(d.prachy, "500000");
    EXPECT_EQ(d.penize->value(), kMaxContractSalary);
    EXPECT_EQ(d.prachy->text(), QStringLiteral("350000"));
    d.prachy->clear();
    QTest::keyClicks(d.prachy, "abc");
    EXPECT_EQ(d.penize->value(), 0);
    // The other direction: moving the scroll bar rewrites the text. The value is one above the
    // 13000 accepted further down, so the two confirmations pin the limit to exactly 1.3 times
    // this demand.
    d.penize->setValue(13001);
    EXPECT_EQ(d.prachy->text(), QStringLiteral("13001"));

    // 13,001 for a demand of 10,000 is refused and the dialog stays open.
    d.potbClick();
    ASSERT_EQ(answers.messages().size(), 1u);
    EXPECT_EQ(answers.messages()[0].title, "Kontrakt");
    EXPECT_EQ(answers.messages()[0].text,
              "Plat hráče je moc vysoký, vedení klubu jej odmítlo akceptovat. Musíte navrhovaný plat snížit.");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(Contract().ContractSalary, 0);

    // Enter confirms 13,000 with the years of the spin edit.
    d.prachy->clear();
    QTest::keyClicks(d.prachy, "13000");
    // The spin edit started at the demanded 3, so two steps give the 5 years expected below. It
    // must be stepped before Return, which confirms and closes the dialog.
    d.roky->stepBy(2);
    QTest::keyClick(d.prachy, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(Contract().ContractSalary, 13000);
    EXPECT_EQ(Contract().ContractYears, 5);
}

// The spin edit starts at the demand forced into 1..6, while the label shows the demand as it is:
// 0 starts at 1 but reads "0" and "+ -1", 9 starts at 6 but reads "9" and "+ 8". In "prodl" mode
// the label leaves out the part about the season's end.
TEST(ContractDialog, YearsStartWithinOneToSixAndExtensionLine) {
    tlvtest::BusinessLeague();
    GeneratedPictures();
    struct Case {
        const char* mode;
        int demand, start;
        const char* line;
    } cases[] = {{"koupe", 0, 1, "Roků: 0 (do konce sezóny + -1)"},
                 {"koupe", 9, 6, "Roků: 9 (do konce sezóny + 8)"},
                 {"prodl", 4, 4, "Roků: 4"},
                 {"prodl", 1, 1, "Roků: 1"}};
    for (const auto& c : cases) {
        Demand(c.mode, c.demand, 5000);
        Tsmlouvaf d;
        d.show();
        EXPECT_EQ(d.roky->value(), c.start) << c.mode << c.demand;
        EXPECT_EQ(d.proku->text().toStdString(), c.line);
        if (std::string(c.mode) == "prodl") tlvtest::SaveScreenshot(&d, "contract_dialog_prodl");
        // A close not asked for by a button is refused.
        d.close();
        EXPECT_TRUE(d.isVisible());
        d.zrubClick();
        EXPECT_EQ(Contract().ContractYears, 0);
        EXPECT_EQ(Contract().ContractSalary, 0);
    }
}

// Opens the dialog through the screen registry, as other code does by name, and confirms the
// demand unchanged. The registry outlives a test, so it is emptied before the registration and
// again at the end.
TEST(ContractDialog, OpenedByNameWritesTheResults) {
    tlvtest::BusinessLeague();
    GeneratedPictures();
    UnregisterScreens();
    RegisterScreen("Tsmlouvaf", [] { RunContractDialog(); });
    Demand("koupe", 2, 20000);
    // Queued before OpenScreen, which returns only when the dialog has closed. The handler finds
    // the visible dialog among the top-level windows, since the test holds no pointer to it.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<Tsmlouvaf*>(w); d && d->isVisible()) d->potbClick();
    });
    OpenScreen("Tsmlouvaf");
    EXPECT_EQ(Contract().ContractSalary, 20000);
    EXPECT_EQ(Contract().ContractYears, 2);
    UnregisterScreens();
}

namespace {

// WorkTeam is club 5; the user (club 1) has players of the wanted position.
int ExchangeSetUp() {
    auto& g = Game();
    g.UserTeamSlot = 1;
    g.WorkTeam = g.LeagueTeams[5];
    g.TeamScreenLeague = "tst1";
    const int wanted = 3;
    const std::string pos = g.WorkTeam.Players[wanted].Position.str();
    // Raises every own player of the wanted position to 400000, well above the value of 50 needed
    // to be listed, so that a test starts with all of them as candidates and lowers single ones
    // itself.
    Ttym& u = g.LeagueTeams[1];
    for (int s = 1; s <= 30; ++s)
        if (!u.Players[s].Name.empty() && u.Players[s].Position.str() == pos) u.Players[s].Value = 400000;
    return wanted;
}

// Keeps the order of the rows, so comparing the result also checks that the list runs by ascending
// slot.
std::vector<int> SlotsOf(const std::vector<ExchangeRow>& rows) {
    std::vector<int> out;
    for (const auto& r : rows) out.push_back(r.slot);
    return out;
}

}  // namespace

// Filters the list, then tries the proposal three times on the same dialog: amount cancelled,
// question declined, and accepted. Only the last may write u.Exchanges[1] and close the dialog.
TEST(ExchangeDialog, ListsOwnPlayersOfThePositionAndProposes) {
    tlvtest::BusinessLeague();
    GeneratedPictures();
    ScriptedAnswerer answers;
    auto& g = Game();
    const int wanted = ExchangeSetUp();
    Ttym& u = g.LeagueTeams[1];
    const std::string pos = g.WorkTeam.Players[wanted].Position.str();
    std::vector<int> same;
    for (int s = 1; s <= 30; ++s)
        if (!u.Players[s].Name.empty() && u.Players[s].Position.str() == pos) same.push_back(s);
    ASSERT_GE(same.size(), 3u);
    // Value 50 listed, 49 not, a borrowed player not.
    u.Players[same[0]].Value = 50;
    u.Players[same[1]].Value = 49;
    u.Players[same[2]].LoanMatchesLeft = 4;
    std::vector<int> expected(same.begin(), same.end());
    // Drops the second and third candidates, the ones just made too cheap and borrowed: slots a,
    // b, c, d become a, d.
    expected.erase(expected.begin() + 1, expected.begin() + 3);

    Tvymenf d(wanted);
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(SlotsOf(d.rows()), expected);
    EXPECT_EQ(d.nabidka->rowCount(), int(expected.size()) + 1);
    // Rows are 15 high with one more for the border, the header counted as a row: two players give
    // 3 * 15 + 1 = 46. Row 0 is the header, so grid row n shows expected[n - 1].
    EXPECT_EQ(d.nabidka->height(), (int(expected.size()) + 1) * 15 + 1);
    EXPECT_EQ(d.nabidka->cellText(0, 12), QStringLiteral("Kontrakt"));
    EXPECT_EQ(d.nabidka->selectedRowIndex(), 1);
    const Thrac& first = u.Players[expected[0]];
    EXPECT_EQ(d.nabidka->cellText(1, 12).toStdString(),
              std::to_string(first.ContractYears) + "r/" + std::to_string(first.Wage) + "€/m");
    tlvtest::SaveScreenshot(&d, "exchange_dialog");

    // Cancelling the amount leaves the dialog open and writes nothing.
    QTimer::singleShot(0, [] { ActiveAmountDialog()->Zrusit(); });
    d.vymenbClick();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(u.Exchanges[1].Status, 0);
    // "Ne" to the question likewise.
    answers.answer("OK");
    answers.answer("Ne");
    QTimer::singleShot(0, [] {
        ActiveAmountDialog()->suma->setText("0");
        ActiveAmountDialog()->Potvrdit();
    });
    d.vymenbClick();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(u.Exchanges[1].Status, 0);

    // The second row with 250,000 in cash.
    d.nabidka->selectRow(2);
    QTimer::singleShot(0, [] {
        tlvtest::SaveScreenshot(ActiveAmountDialog(), "exchange_amount");
        ActiveAmountDialog()->suma->setText("250000");
        ActiveAmountDialog()->Potvrdit();
    });
    // Forgets the messages of the two failed attempts, so that the indexes below count from this
    // one. With no answer queued the question counts as accepted.
    answers.clear();
    d.vymenbClick();
    EXPECT_FALSE(d.isVisible());
    const TExchangeNegotiation& e = u.Exchanges[1];
    EXPECT_EQ(e.Status, 1);
    EXPECT_EQ(e.OwnPlayer.str(), u.Players[expected[1]].Name.str());
    EXPECT_EQ(e.TheirPlayer.str(), g.WorkTeam.Players[wanted].Name.str());
    EXPECT_EQ(e.Club.str(), g.WorkTeam.Key.str());
    EXPECT_EQ(e.League.str(), "tst1");
    // The amount typed is what the user pays on top, so it lands in OwnerCash and the partner's
    // side stays 0.
    EXPECT_EQ(e.OwnerCash, 250000);
    EXPECT_EQ(e.PartnerCash, 0);
    ASSERT_EQ(answers.messages().size(), 3u);
    EXPECT_EQ(answers.messages()[0].text, "Teď zadáte, kolik chcete týmu doplatit.");
    EXPECT_EQ(answers.messages()[1].text, "Chcete podat návrh na výměnu?");
    EXPECT_EQ(answers.messages()[2].text, "Nabídka na výměnu byla podána.");
    for (const auto& m : answers.messages()) EXPECT_EQ(m.title, "Vyměnit hráče");
}

TEST(ExchangeDialog, NamesakesKeepTheirSlotAndAnEmptyListProposesNothing) {
    tlvtest::BusinessLeague();
    GeneratedPictures();
    ScriptedAnswerer answers;
    auto& g = Game();
    const int wanted = ExchangeSetUp();
    Ttym& u = g.LeagueTeams[1];
    const std::string pos = g.WorkTeam.Players[wanted].Position.str();
    std::vector<int> same;
    for (int s = 1; s <= 30; ++s)
        if (!u.Players[s].Name.empty() && u.Players[s].Position.str() == pos) same.push_back(s);
    ASSERT_GE(same.size(), 2u);
    // Two players shown alike: the row chosen is the player proposed.
    u.Players[same[1]].Name = "Dvořák Petr ";
    u.Players[same[0]].Name = "Dvořák Petr";
    {
        Tvymenf d(wanted);
        d.show();
        d.nabidka->selectRow(2);
        QTimer::singleShot(0, [] { ActiveAmountDialog()->Potvrdit(); });
        d.vymenbClick();
        EXPECT_EQ(u.Exchanges[1].OwnPlayer.str(), "Dvořák Petr ");
    }
    // No player of the position: only the header, and the button does nothing.
    for (int s = 1; s <= 30; ++s)
        if (u.Players[s].Position.str() == pos) u.Players[s].Position = pos == "U" ? "O" : "U";
    answers.clear();
    Tvymenf d(wanted);
    d.show();
    EXPECT_EQ(d.nabidka->rowCount(), 1);
    tlvtest::SaveScreenshot(&d, "exchange_dialog_empty");
    d.vymenbClick();
    EXPECT_TRUE(answers.messages().empty());
    // Slot 1 holds the proposal made above, so a wrongly written second one would show up here.
    EXPECT_EQ(u.Exchanges[2].Status, 0);
    d.zrusitbClick();
    EXPECT_FALSE(d.isVisible());
}

// Calls ProposeExchange directly, without a dialog, for a player who is already part of other
// deals. The third case has two obstacles and expects both messages, in that order: the check does
// not stop at the first one found.
TEST(ExchangeDialog, RefusalsAreAllShown) {
    tlvtest::BusinessLeague();
    ScriptedAnswerer answers;
    auto& g = Game();
    const int wanted = ExchangeSetUp();
    Ttym& u = g.LeagueTeams[1];
    const int own = ExchangeCandidates(wanted).at(0).slot;
    const std::string name = u.Players[own].Name.str();
    struct Case {
        const char* league;  // of the sale-list entry
        bool purchase, exchange;
        std::vector<std::string> texts;
    } cases[] = {
        {"tst1", false, false, {"Tento hráč je na trhu, nemůžete ho tedy vyměnit."}},
        {"tst1*", false, false, {"O prodeji tohoto hráče již jednáte s některým týmem."}},
        {"", true, true,
         {"O prodeji tohoto hráče již jednáte s některým týmem.",
          "Tento hráč je již součástí výměnné transakce s některým týmem."}},
    };
    for (const auto& c : cases) {
        // A new league replaces the game state: it is taken again after each.
        tlvtest::BusinessLeague();
        auto& state = Game();
        ExchangeSetUp();
        Ttym& user = state.LeagueTeams[1];
        // An empty league means no sale-list entry. A plain "tst1" reads as a player on the
        // market, while "tst1*" gives the same refusal as another club's open purchase.
        if (*c.league) {
            user.SaleList[1].Player = name;
            user.SaleList[1].League = c.league;
            user.SaleList[1].Status = 1;
        }
        if (c.purchase) {
            state.LeagueTeams[7].Purchases[1].Club = user.Key.str();
            state.LeagueTeams[7].Purchases[1].Player = name;
            state.LeagueTeams[7].Purchases[1].Status = 1;
        }
        if (c.exchange) {
            state.LeagueTeams[8].Exchanges[1].TheirPlayer = name;
            state.LeagueTeams[8].Exchanges[1].Status = 1;
        }
        answers.clear();
        // The callback supplies the cash in place of the amount dialog. The slot and name were
        // taken from the first league, so this relies on each rebuilt league having the same
        // player there.
        EXPECT_FALSE(ProposeExchange(own, wanted, [] { return 0LL; }));
        std::vector<std::string> shown;
        for (const auto& m : answers.messages()) shown.push_back(m.text);
        EXPECT_EQ(shown, c.texts) << c.league;
        EXPECT_EQ(user.Exchanges[1].Status, 0);
    }
}

TEST(LoanDialogs, TermsNeedBothChoicesAndCancelClearsThem) {
    tlvtest::BusinessLeague();
    GeneratedPictures();
    ScriptedAnswerer answers;
    Thostf d;
    d.platNyni->setText("12000");
    for (int n : {5, 10, 15}) d.CBdelka->addItem(QString::number(n));
    // A combo box selects its first item when it is filled, so the choice has to be taken back for
    // the dialog to open with no length chosen.
    d.CBdelka->setCurrentIndex(-1);
    d.show();
    EXPECT_EQ(d.CBplat->count(), 11);
    EXPECT_EQ(d.CBplat->itemText(0), QStringLiteral("0%"));
    EXPECT_EQ(d.CBplat->itemText(10), QStringLiteral("100%"));
    EXPECT_EQ(d.CBplat->currentIndex(), -1);
    tlvtest::SaveScreenshot(&d, "loan_terms");
    // Index 0 is "0%", a real choice, and only the length is still missing; "nothing chosen" is
    // -1, never 0.
    d.CBplat->setCurrentIndex(0);
    d.potbClick();
    ASSERT_EQ(answers.messages().size(), 1u);
    EXPECT_EQ(answers.messages()[0].title, "Hostování");
    EXPECT_EQ(answers.messages()[0].text, "Musíte vybrat procento platu i délku hostování.");
    EXPECT_TRUE(d.isVisible());
    // "0%" with a length is a choice.
    d.CBdelka->setCurrentIndex(1);
    d.potbClick();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.CBplat->currentIndex(), 0);
    EXPECT_EQ(d.CBdelka->currentText(), QStringLiteral("10"));
    // Shown again and cancelled: no choice in both lists.
    d.show();
    EXPECT_EQ(d.CBplat->currentIndex(), 0);
    d.zrusbClick();
    EXPECT_EQ(d.CBplat->currentIndex(), -1);
    EXPECT_EQ(d.CBdelka->currentIndex(), -1);
}

// Covers the offers list, whose tag tells the caller whether it was confirmed (0) or cancelled
// (1), and the squad popup, first on its own and then opened from the offers.
TEST(LoanDialogs, OffersTagAndSquadPopup) {
    tlvtest::BusinessLeague();
    GeneratedPictures();
    auto& g = Game();
    // Offer i names club i + 1, so row 2 of the grid stands for club 3, which the last part of the
    // test depends on.
    auto offers = [&](int n) {
        std::vector<std::array<QString, 3>> rows;
        for (int i = 1; i <= n; ++i)
            rows.push_back({Q(g.LeagueTeams[i + 1].Name.str()), QString::number(10 * i) + "%", "8 záp."});
        return rows;
    };
    for (int n : {1, 5, 6}) {
        Thostnabf d;
        d.setOffers(offers(n));
        d.show();
        const GridBox box = LoanOffersGridBox(n);
        EXPECT_EQ(d.nabidka->geometry(), QRect(box.left, 22, box.width, box.height)) << n;
        EXPECT_EQ(d.nabidka->rowCount(), n + 1);
        EXPECT_EQ(d.nabidka->selectedRowIndex(), 1);
        EXPECT_EQ(d.nabidka->cellText(0, 0), QStringLiteral("Název týmu"));
        if (n == 6) tlvtest::SaveScreenshot(&d, "loan_offers");
        d.nabidka->selectRow(n);
        if (n == 5) {
            d.zrusitbClick();
            EXPECT_EQ(d.tag, 1);
        } else {
            d.potbClick();
            EXPECT_EQ(d.tag, 0);
            EXPECT_EQ(d.nabidka->selectedRowIndex(), n);
        }
        EXPECT_FALSE(d.isVisible());
    }
    // The same row rule as in the exchange list: (1 + 1) * 15 + 1 = 31 and (5 + 1) * 15 + 1 = 91.
    EXPECT_EQ(LoanOffersGridBox(1).height, 31);
    EXPECT_EQ(LoanOffersGridBox(5).height, 91);

    // The squad popup: exactly slots 1..16; an empty slot shows nothing and 0.
    Ttym& club = g.LeagueTeams[3];
    club.Players[16] = Thrac{};
    Thostsestf s(3);
    s.show();
    EXPECT_EQ(s.nadpis->text().toStdString(), club.ShortName.str());
    EXPECT_EQ(s.hraci->rowCount(), 17);
    EXPECT_EQ(s.hraci->cellText(0, 0), QStringLiteral("Jméno hráče"));
    EXPECT_EQ(s.hraci->cellText(1, 0).toStdString(), PlayerFullName(club.Players[1].Name.str()));
    EXPECT_EQ(s.hraci->cellText(1, 2).toInt(), int(club.Players[1].FS));
    EXPECT_EQ(s.hraci->cellText(16, 0), QString());
    EXPECT_EQ(s.hraci->cellText(16, 2), QStringLiteral("0"));
    EXPECT_FALSE(s.hraci->isEnabled());
    EXPECT_FALSE(s.krizek->pixmap().isNull());
    tlvtest::SaveScreenshot(&s, "loan_squad");
    QTest::mouseClick(s.krizek, Qt::LeftButton);
    EXPECT_FALSE(s.isVisible());

    // The offers' squad button finds the club by its name.
    Thostnabf d;
    d.setOffers(offers(2));
    d.show();
    d.nabidka->selectRow(2);
    // The popup blocks ukazatbClick until it is closed, so the check and the closing click both
    // happen in this handler. The offers dialog must still be open afterwards.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<Thostsestf*>(w); p && p->isVisible()) {
                EXPECT_EQ(p->nadpis->text().toStdString(), g.LeagueTeams[3].ShortName.str());
                p->krizekClick();
            }
    });
    d.ukazatbClick();
    EXPECT_TRUE(d.isVisible());
    d.potbClick();
}
