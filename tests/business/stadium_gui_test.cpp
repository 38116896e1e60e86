/*
 * Checks the stadium business from the rules up to the screens: capacity limits read from a data
 * file, seat orders, their payment, level purchases, proposed ticket prices, and then the popup
 * and the main menu driven by clicks. The tests share the global game and the global program
 * folder, so they set up the league first and point the folder at the generated files where limits
 * are needed. An order is kept on the club as a fund of 80 per seat, while the account pays that
 * amount scaled to the league's money. In the level-1 league used here the scale is 8.3, so 500
 * seats put 40,000 in the fund and cost 332,000.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "business/screens/stadionf.h"
#include "business/stadium.h"
#include "business_fixture.h"
#include "common/screenshots.h"
#include "common/tempdir.h"
#include "platform/core/asker.h"
#include "platform/core/errors.h"
#include "platform/core/folders.h"
#include "platform/core/paths.h"
#include "shell/mainmenu.h"
#include "shell/screens/mainmenu_screen.h"
#include "world/datafile.h"
#include "world/gamestate.h"
#include "world/names_format.h"
#include "world/pictures.h"

using namespace tlv;

namespace {

// The folders are global settings, so a test that redirects them calls this again at its end.
void GeneratedWorld() {
    SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    SetArchivePaths(ProgramFolder(), TempFolder());
}

// Returns a reference into the global game, so what a popup or a purchase changes can be read
// through it afterwards.
Ttym& User() { return Game().LeagueTeams[Game().UserTeamSlot]; }

}  // namespace

// The generated limits as the screens read them: 19 ascending capacities up
// to 150,000, line k - 1 for coefficient k, nothing below coefficient 2.
TEST(StadiumLimits, GeneratedFileReadByCoefficient) {
    GeneratedWorld();
    const std::vector<int> limits = StadiumLimits();
    ASSERT_EQ(limits.size(), 19u);
    for (std::size_t i = 1; i < limits.size(); ++i) EXPECT_LT(limits[i - 1], limits[i]);
    EXPECT_LE(limits.back(), kCapacityCeiling);
    EXPECT_EQ(StadiumLimit(2), limits.front());
    // Coefficient k stands at index k - 2, because the list begins with coefficient 2: 11 is at
    // index 9 and 20 at index 18.
    EXPECT_EQ(StadiumLimit(11), limits[9]);
    EXPECT_EQ(StadiumLimit(20), limits.back());
    EXPECT_EQ(StadiumLimit(1), 0);
}

// A damaged limits file is refused naming the file, and nothing is ordered.
TEST(StadiumLimits, DamagedFileNamed) {
    tlvtest::BusinessLeague();
    tlvtest::TempDir dir;
    std::filesystem::create_directories(dir.file("data"));
    SetProgramFolder(dir.path());
    struct Case {
        const char* what;
        LineList lines;
    } cases[] = {{"a word for a number", {"4000", "osm", "6000"}}, {"too few lines", {"4000", "5000"}}};
    for (const auto& c : cases) {
        DataFile::WriteFile(dir.file("data/stlimity.tlv"), c.lines);
        SeatOrder order;
        int limit = 0;
        try {
            // The call has to throw; reaching the next line is itself the failure.
            OrderMoreSeats(order, User(), 5, limit);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const GameError& e) {
            EXPECT_NE(std::string(e.what()).find("stlimity.tlv"), std::string::npos) << c.what << ": " << e.what();
        }
        // The limits are read before the order is touched, so a refused file leaves it at zero
        // seats.
        EXPECT_EQ(order.seats, 0) << c.what;
    }
    // A missing file raises the same kind of error as a damaged one.
    std::filesystem::remove(dir.file("data/stlimity.tlv"));
    EXPECT_THROW(StadiumLimits(), GameError);
    // The program folder still points at the temporary directory, and later tests need the
    // generated files.
    GeneratedWorld();
}

// Seats go in steps of 500 up to the coefficient's limit, counting the seats
// already ordered, and never past 150,000.
TEST(StadiumScreen, SeatOrderSteps) {
    tlvtest::BusinessLeague();
    GeneratedWorld();
    const int limit5 = StadiumLimit(5);
    Ttym& t = User();
    struct Case {
        int capacity, ordered;
        SeatStep step;
    } cases[] = {
        {limit5 - 500, 0, SeatStep::Added},       {limit5 - 1000, 500, SeatStep::Added},
        {limit5 - 500, 500, SeatStep::OverLimit}, {limit5, 0, SeatStep::OverLimit},
        {149500, 500, SeatStep::AtCeiling},       {150000, 0, SeatStep::AtCeiling},
    };
    // Reaching the limit exactly is allowed: limit - 1,000 with 500 ordered takes one more step,
    // while limit - 500 with 500 ordered is already full. At 150,000 the ceiling is reported
    // rather than the coefficient's limit, though that lower limit is passed as well.
    for (const auto& c : cases) {
        t.Capacity = c.capacity;
        SeatOrder o;
        o.seats = c.ordered;
        int limit = -1;
        EXPECT_EQ(OrderMoreSeats(o, t, 5, limit), c.step) << c.capacity << " + " << c.ordered;
        if (c.step == SeatStep::Added) {
            EXPECT_EQ(o.seats, c.ordered + 500);
            // The cost is worked out from the whole order and not added up step by step. The
            // second case starts with 500 seats and no cost set, and still ends at the cost of
            // 1,000 seats, 664,000, and two weeks.
            EXPECT_EQ(o.cost, LeagueMoneyScale(o.seats) * 80);  // 332,000 a step in a level-1 league
            EXPECT_EQ(o.weeks, o.seats / 500);
        } else {
            EXPECT_EQ(o.seats, c.ordered);
        }
        // The limit is handed back for the message shown to the user; the other results make no
        // promise about it here.
        if (c.step == SeatStep::OverLimit) EXPECT_EQ(limit, limit5);
    }
    SeatOrder o;
    o.seats = 500;
    OrderFewerSeats(o);
    EXPECT_EQ(o.seats, 0);
    EXPECT_EQ(o.cost, 0);
    // Taking seats from an empty order leaves it at zero instead of going negative.
    OrderFewerSeats(o);
    EXPECT_EQ(o.seats, 0);
}

// Confirming returns the running order's fund and pays the new order whole;
// short of money nothing changes.
TEST(StadiumScreen, ConfirmRefundsAndCharges) {
    tlvtest::BusinessLeague();
    Ttym& t = User();
    t.StadiumFund = 40000 * 4;  // 2,000 seats ordered
    t.Money = 1000000;
    // The running order is rebuilt from the fund alone: 160,000 / 80 is 2,000 seats, at 500 a week
    // four weeks, and 160,000 x 8.3 a cost of 1,328,000.
    SeatOrder running = RunningSeatOrder(t);
    EXPECT_EQ(running.seats, 2000);
    EXPECT_EQ(running.weeks, 4);
    EXPECT_EQ(running.cost, LeagueMoneyScale(160000));
    const TicketPrices prices{100, 110, 300, 150};

    // A smaller order gives the difference back.
    SeatOrder smaller;
    smaller.seats = 500;
    smaller.cost = LeagueMoneyScale(500) * 80;
    ASSERT_TRUE(ConfirmStadium(t, smaller, prices));
    EXPECT_EQ(t.StadiumFund, 40000);
    // The old order's 1,328,000 comes back and the new one's 332,000 is paid, so 1,000,000 becomes
    // 1,996,000. The fund holds the unscaled 40,000, which is why the two sides use different
    // figures.
    EXPECT_EQ(t.Money, 1000000 + LeagueMoneyScale(160000) - LeagueMoneyScale(40000));
    EXPECT_EQ(int(t.TicketPriceLeague), 100);
    EXPECT_EQ(int(t.TicketPriceEuropaLeague), 150);

    // Zero seats: the whole fund returns and no order is left.
    const int64_t before = t.Money;
    ASSERT_TRUE(ConfirmStadium(t, SeatOrder{}, prices));
    EXPECT_EQ(t.StadiumFund, 0);
    EXPECT_EQ(t.Money, before + LeagueMoneyScale(40000));

    // More than the account and the fund hold.
    t.Money = 100000;
    SeatOrder big;
    big.seats = 5000;
    big.cost = LeagueMoneyScale(5000) * 80;
    // 5,000 seats cost 3,320,000 against 100,000 on the account and an empty fund. The refusal
    // covers the whole confirmation, so the ticket prices of 1 are not stored either.
    EXPECT_FALSE(ConfirmStadium(t, big, {1, 1, 1, 1}));
    EXPECT_EQ(t.Money, 100000);
    EXPECT_EQ(t.StadiumFund, 0);
    EXPECT_EQ(int(t.TicketPriceLeague), 100);
}

TEST(StadiumScreen, LevelPricesAndSharedStadium) {
    tlvtest::BusinessLeague();
    const std::pair<int, int> prices[] = {{10000, 10000},     {30000, 20000},     {80000, 50000},
                                          {200000, 100000},   {500000, 300000},   {1000000, 600000},
                                          {3000000, 2000000}, {15000000, 8000000}, {50000000, 30000000}};
    // The price is looked up by the level held now, not the one being bought, so it ends at 9:
    // level 10 is the top. The flag picks the pitch when true and the equipment when false.
    for (int level = 1; level <= 9; ++level) {
        EXPECT_EQ(LevelPrice(true, level), prices[level - 1].first) << level;
        EXPECT_EQ(LevelPrice(false, level), prices[level - 1].second) << level;
    }
    auto& g = Game();
    Ttym& t = User();
    // Clubs share a stadium when its name is the same, so a pitch bought by one must show at the
    // other; club 6 is the check that the rest are left alone.
    g.LeagueTeams[5].StadiumName = t.StadiumName;
    t.PitchLevel = 3;
    g.LeagueTeams[5].PitchLevel = 3;
    // Exactly the price of going from level 3 to 4, so the purchase must succeed with nothing left
    // over.
    t.Money = 80000;
    EXPECT_EQ(BuyStadiumLevel(g.UserTeamSlot, true), LevelBuy::Bought);
    EXPECT_EQ(int(t.PitchLevel), 4);
    EXPECT_EQ(int(g.LeagueTeams[5].PitchLevel), 4);  // shares the stadium
    EXPECT_EQ(int(g.LeagueTeams[6].PitchLevel), int(SByte()));
    EXPECT_EQ(t.Money, 0);
    EXPECT_EQ(BuyStadiumLevel(g.UserTeamSlot, true), LevelBuy::NoMoney);
    EXPECT_EQ(int(t.PitchLevel), 4);
    t.EquipmentLevel = 10;
    // The account is still at 0, so this also shows that the top level is reported ahead of the
    // lack of money.
    EXPECT_EQ(BuyStadiumLevel(g.UserTeamSlot, false), LevelBuy::AtTop);
}

// The proposed prices by the eleven's rating r and the league's level.
TEST(StadiumScreen, ProposedTicketPrices) {
    tlvtest::BusinessLeague();
    // The club and the league below are copies, so the ratings and levels tried here do not reach
    // the global game.
    Ttym t = User();
    auto rated = [&](int r) {
        for (int s = 1; s <= 11; ++s) {
            t.Players[s].FS = r;
            t.Players[s].TS = r;
        }
    };
    Tliga league = Game().CurrentLeague;
    struct Case {
        int level, r;
        bool upper;
        TicketPrices want;
    } cases[] = {
        {1, 30, false, {960, 960, 2658, 1329}},  // r below 35: 52,800 div 55
        {1, 30, true, {320, 320, 1063, 531}},    // a lower division of a level-1 league
        {1, 40, false, {1032, 1032, 2756, 1378}},
        {1, 45, false, {1250, 1250, 3000, 1516}},  // the spin edit's top; the Europa League from 3033
        {2, 25, false, {54, 54, 484, 242}},
        {2, 40, false, {127, 127, 743, 371}},
        {3, 33, false, {40, 40, 417, 208}},
    };
    // The Europa League price is half the Champions League price rounded down, as 2,658 gives
    // 1,329. The half is taken before the cap of 3,000, so 3,033 gives 1,516 and not 1,500.
    for (const auto& c : cases) {
        rated(c.r);
        league.EconomyLevel = c.level;
        league.UpperLeague = c.upper ? "abc1" : "";
        const TicketPrices p = ProposeTicketPrices(t, league);
        EXPECT_EQ(p.league, c.want.league) << c.level << "/" << c.r;
        EXPECT_EQ(p.cup, c.want.cup) << c.level << "/" << c.r;
        EXPECT_EQ(p.championsLeague, c.want.championsLeague) << c.level << "/" << c.r;
        EXPECT_EQ(p.europaLeague, c.want.europaLeague) << c.level << "/" << c.r;
    }
}

// The popup: what it shows, the limit message, the money refusal, confirming
// and the limits popup's selected row.
TEST(StadiumScreen, PopupOrdersConfirmsAndShowsLimits) {
    tlvtest::BusinessLeague();
    GeneratedWorld();
    // Stands in for the message boxes: it records what is shown and gives the queued answers, so
    // no dialog waits for a user.
    ScriptedAnswerer answers;
    Ttym& t = User();
    t.PitchLevel = 2;
    t.EquipmentLevel = 3;  // coefficient 5
    const int limit5 = StadiumLimit(5);
    // Leaves room for exactly two steps of 500 seats before the limit.
    t.Capacity = limit5 - 1000;
    t.StadiumFund = 0;
    t.Money = 1000000;
    t.TicketPriceLeague = 200;
    {
        Tstadionf d;
        d.show();
        QApplication::processEvents();
        EXPECT_EQ(d.stnazev->text(), QString::fromStdString(t.StadiumName.str()));
        EXPECT_EQ(d.kvalita->text(), QStringLiteral("5"));
        EXPECT_EQ(d.vl->value(), 200);
        EXPECT_EQ(d.vl->singleStep(), 10);  // a level-1 league
        d.hyblatkoUpClick();
        d.hyblatkoUpClick();
        EXPECT_EQ(d.postavit->text(), QStringLiteral("1000"));
        EXPECT_EQ(d.pospen->text(), QStringLiteral("664000"));
        EXPECT_EQ(d.postyd->text(), QStringLiteral("2"));
        tlvtest::SaveScreenshot(&d, "stadium_popup");
        d.hyblatkoUpClick();  // the limit counts the seats ordered
        ASSERT_EQ(answers.messages().size(), 1u);
        EXPECT_EQ(answers.messages()[0].title, "Překročení limitu");
        EXPECT_EQ(answers.messages()[0].text, "Se stávajícím koeficientem kvality nemůžete vybudovat stadion s kapacitou nad " +
                                                  std::to_string(limit5) + " míst.");
        EXPECT_EQ(d.postavit->text(), QStringLiteral("1000"));
        // Less than the 664,000 the order costs, so confirming must be refused with the popup
        // still open and the fund untouched.
        t.Money = 100000;
        d.potbClick();
        ASSERT_EQ(answers.messages().size(), 2u);
        EXPECT_EQ(answers.messages()[1].text, "Nemáte dostatek peněz na postavení tolika míst.");
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(t.StadiumFund, 0);
        t.Money = 1000000;
        d.vl->stepUp();
        d.potbClick();
        EXPECT_FALSE(d.isVisible());
        // The fund takes 1,000 x 80, while the account below pays the scaled 664,000.
        EXPECT_EQ(t.StadiumFund, 80000);
        EXPECT_EQ(t.Money, 1000000 - 664000);
        EXPECT_EQ(int(t.TicketPriceLeague), 210);
    }
    {
        // Reopened: the running order with its cost and weeks; cancel stores nothing.
        Tstadionf d;
        d.show();
        EXPECT_EQ(d.postavit->text(), QStringLiteral("1000"));
        EXPECT_EQ(d.postyd->text(), QStringLiteral("2"));
        // Changes the order in the popup only; closing it with the next click must leave the fund
        // at the 1,000 seats already paid.
        d.hyblatkoDownClick();
        d.Button1Click();
        EXPECT_EQ(t.StadiumFund, 80000);
    }
    {
        // The pitch bought on the popup; the question names the next level.
        Tstadionf d;
        d.show();
        answers.clear();
        // The answer is queued before the click, because the question is asked and answered inside
        // it.
        answers.answer("Ano");
        d.zlhrClick();
        ASSERT_GE(answers.messages().size(), 1u);
        EXPECT_EQ(answers.messages()[0].text,
                  "Zlepšení kvality na stupeň 3 bude stát 30,000€. Chcete tyto peníze na zlepšení kvality vynaložit?");
        EXPECT_EQ(int(t.PitchLevel), 3);
        // The quality is the sum of both levels, so it rises at once from 2 + 3 to 3 + 3.
        EXPECT_EQ(d.kvalita->text(), QStringLiteral("6"));
        d.Button1Click();
    }
    {
        // Two-digit levels and qualities read whole in their labels, on
        // opening and after a level is bought.
        auto fits = [](QLabel* l) { return QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->width(); };
        t.PitchLevel = 10;
        t.EquipmentLevel = 1;
        t.Money = 100000000;
        Tstadionf d;
        d.show();
        QApplication::processEvents();
        EXPECT_EQ(d.kvalita->text(), QStringLiteral("11"));
        for (QLabel* l : {d.hriste, d.vybava, d.kvalita}) EXPECT_TRUE(fits(l)) << l->text().toStdString();
        answers.clear();
        answers.answer("Ano");
        d.zlvyClick();
        EXPECT_EQ(d.kvalita->text(), QStringLiteral("12"));
        for (QLabel* l : {d.hriste, d.vybava, d.kvalita}) EXPECT_TRUE(fits(l)) << l->text().toStdString();
        tlvtest::SaveScreenshot(&d, "stadium_popup_two_digits");
        d.Button1Click();
    }
    // The highest coefficient comes first under a heading row, so coefficient k is selected at row
    // 21 - k: 20 at row 1, 6 at row 15 and 2 at row 19.
    for (const auto& [coefficient, row] : {std::pair{20, 1}, std::pair{2, 19}, std::pair{6, 15}}) {
        Tlimitf limits(coefficient);
        limits.show();
        EXPECT_EQ(limits.limitg->selectedRowIndex(), row) << coefficient;
        EXPECT_EQ(limits.limitg->cellText(1, 0), QStringLiteral("20"));
        EXPECT_EQ(limits.limitg->cellText(19, 0), QStringLiteral("2"));
        EXPECT_EQ(limits.limitg->cellText(19, 1), QString::number(StadiumLimit(2)));
        EXPECT_EQ(limits.limitg->cellText(1, 1), QString::number(StadiumLimit(20)));
        EXPECT_EQ(limits.limitg->cellText(0, 1), QStringLiteral("Maximální kapacita"));
        if (coefficient == 6) tlvtest::SaveScreenshot(&limits, "stadium_limits");
        limits.krizekClick();
    }
}

// The main menu's money label follows the popup: after a level is bought and
// after the order is confirmed it shows the new money, and once the popup
// has closed the menu's own form of it.
TEST(StadiumScreen, MainMenuMoneyLabelFollowsThePopup) {
    tlvtest::BusinessLeague();
    GeneratedWorld();
    CreatePictureCache();
    ScriptedAnswerer answers;
    Ttym& t = User();
    t.PitchLevel = 2;
    t.EquipmentLevel = 3;
    t.Capacity = StadiumLimit(5) - 1000;
    t.StadiumFund = 0;
    t.Money = 1000000;
    Thlmenuf menu;
    menu.show();
    QApplication::processEvents();
    // Reads the label afresh at each call, so it can be used while the popup is open as well as
    // after.
    const auto label = [&] { return menu.label("penizel")->text().toStdString(); };
    ASSERT_EQ(label(), FormatThousands("1000000") + "€");
    std::string afterLevel, afterConfirm;
    // The menu opens its popup by this registered name, so the steps below run in its place during
    // the click. The label texts are kept in outer variables, since the menu writes its own form
    // again once the popup has closed.
    RegisterScreen("Tstadionf", [&] {
        Tstadionf d;
        d.show();
        answers.answer("Ano");
        d.zlhrClick();  // 30,000 for the pitch's third level
        afterLevel = label();
        d.hyblatkoUpClick();
        d.potbClick();  // 500 seats: 40,000 x 8.3
        afterConfirm = label();
    });
    QTest::mouseClick(menu.label("stadl"), Qt::LeftButton);
    // The registered function refers to local variables of this test, so it must be gone before
    // they are.
    UnregisterScreens();
    EXPECT_EQ(afterLevel, FormatThousands("970000") + " €");
    // 1,000,000 less 30,000 for the level is 970,000, and less 332,000 for the seats is 638,000.
    // The popup's form has a space before the euro sign, the menu's own has none.
    EXPECT_EQ(afterConfirm, FormatThousands("638000") + " €");
    EXPECT_EQ(t.Money, 638000);
    EXPECT_EQ(label(), FormatThousands("638000") + "€");
    // The menu shows the built capacity; the 500 seats just ordered are not in it.
    EXPECT_EQ(menu.label("stadionl")->text().toStdString(), std::to_string(t.Capacity) + " míst");
}
