// The squad screens offscreen: the team screen's actions through its buttons,
// and the read-only screens and the search on the generated world's
// pictures (screenshots where TALVORA_SCREENSHOTS names a folder).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "business/state.h"
#include "common/screenshots.h"
#include "dayengine/league_fixture.h"
#include "integration/play_fixture.h"
#include "platform/core/folders.h"
#include "platform/core/paths.h"
#include "platform/widgets/gamegrid.h"
#include "squad/screens/dorostf.h"
#include "squad/screens/sestava.h"
#include "squad/screens/squadviews.h"
#include "squad/screens/vyhlf.h"
#include "squad/teamscreen.h"
#include "squad/youth.h"
#include "platform/core/errors.h"
#include "world/besteleven.h"
#include "world/busy.h"
#include "world/pictures.h"
#include "world/teamcache.h"

using namespace tlv;

namespace {

GameState& League() {
    tlv::testing::MakeLeague(16, 2);
    SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    SetArchivePaths(ProgramFolder(), TempFolder());
    UnregisterScreens();
    for (int c = 1; c <= 16; ++c) Game().LeagueTeams[c].Money = 50000000;
    return Game();
}

void Show(QWidget& w) {
    w.show();
    QApplication::processEvents();
}

}  // namespace

TEST(SquadActionsGui, ListingCallUpAndLentPlayer) {
    GameState& g = League();
    g.TeamScreenMode = "vastym";
    g.TeamScreenLeague = "tst1";
    g.WorkTeam = g.LeagueTeams[1];
    ScriptedAnswerer a;
    Tsestf screen;
    Show(screen);
    GameGrid* grid = screen.grid();
    // prokoub on row 4 with an amount and "Ano" writes the listing.
    grid->selectRow(4);
    a.amount(750000);
    a.answer("Ano");
    screen.button("prokoub")->clicked();
    EXPECT_EQ(g.WorkTeam.SaleList[1].Player, g.WorkTeam.Players[4].Name);
    EXPECT_EQ(g.WorkTeam.SaleList[1].Amount, 750000);
    EXPECT_EQ(int(g.WorkTeam.SaleList[1].Status), 1);
    // dorostb calls up a youth player: the grid gains his row.
    RegisterScreen("Tdorostf", [] {
        YouthDialog().pozice = "Z";
        YouthDialog().delka = 12;
    });
    const int rows = grid->rowCount();
    grid->selectRow(2);
    screen.button("dorostb")->clicked();
    EXPECT_EQ(grid->rowCount(), rows + 1);
    EXPECT_EQ(grid->cellText(23, 13), QString::fromUtf8("12 záp."));
    EXPECT_EQ(grid->cellText(23, 4), QStringLiteral("Dorostenec"));
    tlvtest::SaveScreenshot(&screen, "sestava_youth");
    screen.setMayClose(true);
    screen.close();

    // A lent-out player in the squad.
    g.WorkTeam = g.LeagueTeams[1];
    Thrac& p = g.WorkTeam.Players[14];
    p.Value = -5;
    p.Nationality = "  ?";
    p.Injury = 15;
    p.MatchesUnavailable = 15;
    Tsestf lent;
    Show(lent);
    EXPECT_EQ(lent.grid()->cellText(14, 13), QString::fromUtf8("15 záp."));
    tlvtest::SaveScreenshot(&lent, "sestava_lent");
    lent.setMayClose(true);
    lent.close();
}

TEST(SquadViewsGui, HistoryFormationAttendanceTransfersGoals) {
    GameState& g = League();
    g.Career.Season = 2;
    Thrac p = g.LeagueTeams[1].Players[1];
    p.History.at(1).Club[1] = "K1";
    p.History.at(1).FS[1] = 30;
    p.History.at(1).TS[1] = 31;
    p.History.at(1).Value[1] = 400000;
    p.History.at(1).Club[2] = "K1";
    p.History.at(1).Matches = 3;
    p.History.at(1).Goals = 7;
    g.LeagueTeams[0].Players[0] = p;
    {
        Thistf h;
        Show(h);
        EXPECT_EQ(h.histsg->cellText(1, 8), QStringLiteral("2,33"));
        EXPECT_EQ(h.histsg->selectedRowIndex(), 2);
        tlvtest::SaveScreenshot(&h, "thistf");
        h.close();
    }
    g.WorkTeam = g.LeagueTeams[1];
    g.WorkTeam.Players[13].PlayedInMatch = 1;  // the second substitute has come on
    g.TeamScreenLeague = "tst1";
    for (const char* mode : {"sest", "alls"}) {
        SquadScreens().FormationMode = mode;
        if (std::string(mode) == "alls")
            for (int s = 1; s <= 16; ++s) {
                BestEleven()[s].Name = g.LeagueTeams[1 + s % 3].Players[s].Name;
                BestEleven()[s].Position = g.LeagueTeams[1 + s % 3].Players[s].Position;
                BestEleven()[s].ClubSlot = 1 + s % 3;
            }
        Trozestf r;
        Show(r);
        EXPECT_EQ(r.view().players.size(), 11u);
        EXPECT_FALSE(r.roz->pixmap().isNull());
        EXPECT_FALSE(r.pozadi->pixmap().isNull());
        // The line-up stands from the keeper at the bottom to the forwards
        // at the top, so the pitch's halfway line runs across the middle.
        const QImage pitch = r.pozadi->pixmap().toImage();
        auto white = [&](int x, int y) { return pitch.pixelColor(x, y).lightness() > 200; };
        int across = 0, down = 0;
        for (int x = 60; x < 580; x += 4) across += white(x, 240);
        for (int y = 100; y < 180; y += 2) down += white(320, y) + white(320, 480 - y);
        EXPECT_GT(across, 100) << mode;
        EXPECT_LT(down, 8) << mode;
        if (std::string(mode) == "sest") {
            // The substitute who came on is in the overlay's transparent
            // colour: nothing of his line is drawn; the first one's is.
            const QImage overlay = r.roz->pixmap().toImage();
            auto inked = [&](int top) {
                int n = 0;
                for (int y = top; y < top + 14; ++y)
                    for (int x = 70; x < 250; ++x) n += overlay.pixelColor(x, y).alpha() > 0;
                return n;
            };
            EXPECT_GT(inked(362), 0);
            EXPECT_EQ(inked(362 + 18), 0);
        }
        tlvtest::SaveScreenshot(&r, std::string("trozestf_") + mode);
        r.setMayClose(true);
        r.close();
    }
    SquadScreens().FormationMode.clear();
    g.LeagueRound = 3;
    for (int r = 1; r <= 2; ++r)
        for (int k = 1; k <= 8; ++k) {
            const TFixture& f = g.LeagueSchedule[r][k];
            TMatchRecord m;
            m.Teams[1].TeamName = g.LeagueTeams[f.Home].Key.str();
            m.Teams[2].TeamName = g.LeagueTeams[f.Away].Key.str();
            m.Attendance = 5000 + 137 * f.Home + 11 * r;
            g.LeagueResults[f.Home][r] = m;
            g.LeagueResults[f.Away][r] = m;
        }
    {
        Tnavf n;
        Show(n);
        EXPECT_EQ(n.divaci->rowCount(), 17);
        EXPECT_EQ(n.napisl->text(), QString::fromUtf8("Testovací liga - Návštěvnost"));
        tlvtest::SaveScreenshot(&n, "tnavf");
        n.setMayClose(true);
        n.close();
    }
    TTransferNewsEntry& e = g.Career.TransferNews[1];
    e.Kind = "v";
    e.Player = "Jan Dvořák";
    e.OtherPlayer = "Petr Malý";
    e.FromClub = "K1";
    e.ToClub = "K2";
    e.Amount = -25000;
    g.Career.TransferNews[2] = e;
    g.Career.TransferNews[2].Kind = "p";
    {
        Tprestf t;
        Show(t);
        ASSERT_EQ(t.LBprestupy->count(), 2);
        EXPECT_EQ(t.LBtypy->item(1)->text(), QString::fromUtf8("Přestup:"));
        tlvtest::SaveScreenshot(&t, "tprestf");
        t.setMayClose(true);
        t.close();
    }
    g.ScenarioState.Name = "Záchrana";
    g.ScenarioState.Id = "x";
    // A "\n" written in the scenario text breaks the line.
    g.ScenarioState.Text1Lines = {"Klub je v nesnázích.\\n", "Zachraňte ho."};
    g.ScenarioState.Text2Lines = {"Tři sezóny na záchranu."};
    g.ScenarioState.GoalCount = 2;
    g.ScenarioState.Goals[1].Description = "Neskončit poslední";
    g.ScenarioState.Goals[1].FromSeason = 1;
    g.ScenarioState.Goals[1].ToSeason = 3;
    g.ScenarioState.Goals[1].Met = true;
    g.ScenarioState.Goals[2].Description = "Vyhrát pohár";
    g.ScenarioState.Goals[2].FromSeason = 3;
    g.ScenarioState.Goals[2].ToSeason = 3;
    g.ScenarioState.Goals[2].Group = 1;
    {
        Tsfc s;
        Show(s);
        EXPECT_EQ(s.sg->rowCount(), 2);
        EXPECT_EQ(s.sg->cellText(0, 2), QString::fromUtf8("1. - 3. sezóna"));
        EXPECT_EQ(s.sg->cellText(1, 3), QStringLiteral("A"));
        // The first goal is an ordinary row: it can be selected and is drawn
        // in the grid's colour, not the header's.
        s.sg->selectRow(0);
        EXPECT_EQ(s.sg->selectedRowIndex(), 0);
        s.sg->selectRow(1);
        const QImage shot = s.sg->viewport()->grab().toImage();
        const QRect text = s.sg->visualRect(s.sg->model()->index(0, 2));
        EXPECT_NE(shot.pixelColor(text.right() - 2, text.top() + 1), WinColor(s.sg->headerColour));
        EXPECT_EQ(s.Memo1->toPlainText(), QString::fromUtf8("Klub je v nesnázích.\nZachraňte ho."));
        tlvtest::SaveScreenshot(&s, "tsfc");
        s.setMayClose(true);
        s.close();
    }
}

TEST(SearchGui, DialogAndHits) {
    tlvtest::NewGame("cze1", 1);
    SetArchivePaths(ProgramFolder(), TempFolder());
    SearchDialog() = SearchCriteria{};
    {
        Tdotazf d;
        Show(d);
        EXPECT_EQ(d.fs1->value(), 30);
        EXPECT_EQ(d.v2->value(), 40);
        EXPECT_GT(d.sezlig->count(), 1);
        d.jm->setText("nov");
        EXPECT_TRUE(d.jcb->isChecked());
        // Every control inside the dialog, none under another.
        std::vector<QWidget*> controls;
        for (QWidget* w : d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != d.chrome.vypln && w->isVisibleTo(&d) && w->y() >= 22 && w->width() > 0) controls.push_back(w);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            EXPECT_TRUE(d.rect().contains(controls[i]->geometry())) << controls[i]->metaObject()->className();
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                if (controls[i] == d.okb || controls[i] == d.zrusb || controls[j] == d.okb || controls[j] == d.zrusb)
                    EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                        << controls[i]->metaObject()->className() << " / " << controls[j]->metaObject()->className();
        }
        tlvtest::SaveScreenshot(&d, "tdotazf");
        d.zrusbClick();
    }
    // The values stay for the next search.
    EXPECT_EQ(SearchDialog().jm, "nov");
    SearchDialog().fs1 = 40;
    SearchDialog().jcb = false;
    ScriptedAnswerer a;
    Tvyhlf v;
    Show(v);
    EXPECT_FALSE(v.resultsShown());
    v.runSearch();
    ASSERT_TRUE(v.resultsShown());
    EXPECT_GT(v.hraci->rowCount(), 1);
    ASSERT_FALSE(a.messages().empty());
    EXPECT_EQ(a.messages().back().title, "Hledat hráče");
    tlvtest::SaveScreenshot(&v, "tvyhlf");
    // A search without hits hides the grid again.
    SetSearchName(SearchDialog(), "zzzzqqq");
    v.runSearch();
    EXPECT_FALSE(v.resultsShown());
    EXPECT_FALSE(v.hraci->isVisible());
    v.setMayClose(true);
    v.close();
    SearchDialog() = SearchCriteria{};
    Tdorostf youth;
    youth.delka->setMaximum(34);
    Show(youth);
    EXPECT_EQ(youth.pozice->count(), 4);
    tlvtest::SaveScreenshot(&youth, "tdorostf");
    youth.zrusibClick();
    EXPECT_EQ(youth.delka->value(), 0);
}

// The search screen: a click on the background opens the criteria while no
// results are shown (and does nothing over results); the busy screen covers
// the gathering over every club, so a club missing from the cache fails the
// search with the busy screen shown and closed again; a double click opens
// the hit's club only while the show-club button is visible and enabled.
TEST(SearchGui, BackgroundClickBusyScreenAndDoubleClick) {
    tlvtest::NewGame("cze1", 1);
    SetArchivePaths(ProgramFolder(), TempFolder());
    SearchDialog() = SearchCriteria{};
    ScriptedAnswerer a;
    Tvyhlf v;
    Show(v);
    int dialogs = 0;
    auto answerDialog = [&dialogs] {
        QTimer::singleShot(0, [&dialogs] {
            for (QWidget* w : QApplication::allWidgets())
                if (auto* d = qobject_cast<Tdotazf*>(w); d && d->isVisible()) {
                    ++dialogs;
                    d->okbClick();
                    return;
                }
        });
    };
    answerDialog();
    QTest::mouseClick(v.pozadi, Qt::LeftButton, {}, QPoint(320, 200));
    EXPECT_EQ(dialogs, 1);
    ASSERT_TRUE(v.resultsShown());
    answerDialog();
    QTest::mouseClick(v.pozadi, Qt::LeftButton, {}, QPoint(320, 200));
    QApplication::processEvents();
    EXPECT_EQ(dialogs, 1);  // over results the click starts nothing

    int clubs = 0;
    RegisterScreen("Tsestf", [&clubs] { ++clubs; });
    v.hraci->selectRow(1);
    v.ukazatb->setEnabled(false);
    emit v.hraci->cellDoubleClicked(1, 0);
    EXPECT_EQ(clubs, 0);
    v.ukazatb->setEnabled(true);
    emit v.hraci->cellDoubleClicked(1, 0);
    EXPECT_EQ(clubs, 1);
    UnregisterScreens();

    std::vector<std::string> busy;
    SetBusyScreenHooks({[&busy] { busy.push_back("show"); }, [&busy] { busy.push_back("close"); }, {}, {}});
    auto& g = Game();
    const int other = g.CurrentLeague.Key.str() == g.Leagues[1].Key.str() ? 2 : 1;
    RemoveTeamFromCache(g.Leagues[other].Teams[1].Key.str());
    const std::size_t shownRows = v.rows().size();
    EXPECT_THROW(v.runSearch(), GameError);
    SetBusyScreenHooks({});
    EXPECT_EQ(busy, (std::vector<std::string>{"show", "close"}));
    EXPECT_TRUE(g.GameReady);
    EXPECT_EQ(v.rows().size(), shownRows);  // the results shown stay
    v.setMayClose(true);
    v.close();
    SearchDialog() = SearchCriteria{};
}
