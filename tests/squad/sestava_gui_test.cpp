#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <map>

#include "common/screenshots.h"
#include "integration/play_fixture.h"
#include "match/engine/matchstate.h"
#include "dayengine/dayframe.h"
#include "dayengine/daystep.h"
#include "dayengine/league_fixture.h"
#include "platform/core/paths.h"
#include "platform/core/folders.h"
#include "world/datafile.h"
#include "platform/widgets/gamegrid.h"
#include "world/pictures.h"
#include "world/rules.h"
#include "world/teamcache.h"
#include "ui/helpf.h"
#include "squad/screens/sestava.h"

using namespace tlv;

namespace {

QPoint RowPoint(GameGrid* grid, int row, int col = 0) { return grid->visualRect(grid->model()->index(row, col)).center(); }

// Screenshots of the finished screens (TALVORA_SCREENSHOTS names the folder).
void SaveShot(QWidget* w, const std::string& name) { tlvtest::SaveScreenshot(w, name); }

// A double click as the window system delivers it: press, release, then the
// double-click event and its release.
void DoubleClick(GameGrid* grid, int row) {
    const QPoint at = RowPoint(grid, row);
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
    const QPointF global = grid->viewport()->mapToGlobal(QPointF(at));
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &dbl);
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &up);
}

// The synthetic league of 16 clubs with the generated world's pictures.
GameState& SyntheticLeague() {
    tlv::testing::MakeLeague(16, 2);
    SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    SetArchivePaths(ProgramFolder(), TempFolder());
    return Game();
}

}  // namespace

TEST(TeamScreenGui, DoubleClickMarksClickSwapsRightClickNamesCaptain) {
    GameState& g = SyntheticLeague();
    g.TeamScreenMode = "vastym";
    g.TeamScreenLeague = "tst1";
    g.WorkTeam = g.LeagueTeams[1];
    g.WorkTeam.Captain = g.WorkTeam.Players[1].Name;
    Tsestf screen;
    screen.show();
    QApplication::processEvents();
    GameGrid* grid = screen.grid();
    ASSERT_EQ(grid->rowCount(), 23);
    const QString row2 = grid->cellText(2, 0), row13 = grid->cellText(13, 0);
    const std::string p2 = g.WorkTeam.Players[2].Name.str(), p13 = g.WorkTeam.Players[13].Name.str();

    DoubleClick(grid, 2);
    ASSERT_TRUE(screen.swapPending());
    EXPECT_EQ(screen.swapMarkedRow(), 2);
    EXPECT_TRUE(screen.swapMarker()->isVisible());
    EXPECT_FALSE(screen.swapMarker()->pixmap().isNull());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, RowPoint(grid, 13));
    EXPECT_FALSE(screen.swapPending());
    EXPECT_FALSE(screen.swapMarker()->isVisible());
    EXPECT_EQ(g.WorkTeam.Players[2].Name.str(), p13);
    EXPECT_EQ(g.WorkTeam.Players[13].Name.str(), p2);
    EXPECT_EQ(grid->cellText(2, 0).mid(3), row13.mid(4));
    EXPECT_EQ(grid->cellText(13, 0).mid(4), row2.mid(3));

    EXPECT_TRUE(grid->cellText(1, 0).endsWith(" (c)"));
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, RowPoint(grid, 5));
    EXPECT_FALSE(grid->cellText(1, 0).endsWith(" (c)"));
    EXPECT_TRUE(grid->cellText(5, 0).endsWith(" (c)"));
    EXPECT_EQ(g.WorkTeam.Captain.str(), g.WorkTeam.Players[5].Name.str());
    SaveShot(&screen, "team_screen");
    screen.zpetbClick();
}

namespace {

// Every text of the panel fits its label, and a caption and the amount of the
// same line (both spanning the panel) leave room between them.
void ExpectTextsFit(QWidget* panel, const char* what) {
    std::map<int, int> lineWidth;
    for (QLabel* l : panel->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(panel) || l->text().isEmpty()) continue;
        const int advance = l->fontMetrics().horizontalAdvance(l->text());
        EXPECT_LE(advance, l->width()) << what << ": \"" << l->text().toStdString() << "\" is cut";
        if (l->width() == panel->width()) lineWidth[l->y()] += advance;
    }
    for (const auto& [y, w] : lineWidth) EXPECT_LE(w + 6, panel->width()) << what << ": the line at " << y << " runs together";
}

// The screen looks finished: every shown picture button and icon has its
// picture, the crest and the flag are there, the grid shows every player
// without a scroll bar, and no text is cut.
void ExpectFinished(Tsestf& screen, int players) {
    for (const char* name : {"strvymb", "prokoub", "hostb", "zapasyb", "obchodyb", "dorostb", "propb", "rozestb", "souperb", "zpetb"}) {
        TSwapImage* b = screen.button(name);
        ASSERT_NE(b, nullptr) << name;
        if (!b->isVisibleTo(&screen)) continue;
        ASSERT_FALSE(b->pixmap().isNull()) << name << " has no picture";
        EXPECT_LE(b->pixmap().width(), b->width()) << name;
    }
    for (const char* name : {"pen", "help", "hist", "kont", "znaki", "vlajkai"}) {
        QLabel* l = screen.icon(name);
        if (l->isVisibleTo(&screen)) EXPECT_FALSE(l->pixmap().isNull()) << name << " has no picture";
    }
    EXPECT_GE(screen.crest()->pixmap().width(), 96);
    GameGrid* grid = screen.grid();
    EXPECT_EQ(grid->rowCount(), players + 1);
    EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    EXPECT_GE(grid->viewport()->height(), grid->rowViewportPosition(grid->rowCount() - 1) + grid->rowHeight(grid->rowCount() - 1));
    EXPECT_LE(grid->y() + grid->height(), 480);
    ExpectTextsFit(screen.financePanel(), "finances");
    ExpectTextsFit(screen.stadiumPanel(), "stadium");
    ExpectTextsFit(screen.tacticsPanel(), "tactics");
}

int Players(const Ttym& t) {
    int n = 0;
    while (n < 30 && !t.Players[n + 1].Name.empty()) ++n;
    return n;
}

}  // namespace

TEST(TeamScreenGui, SimulationClosesAtOnceSelectedRowMoneyAndClose) {
    GameState& g = SyntheticLeague();
    g.TeamScreenMode = "vastym";
    g.TeamScreenLeague = "tst1";
    g.WorkTeam = g.LeagueTeams[1];
    g.WorkTeam.Captain = "";
    {
        // The rest of the season is being simulated: the screen closes as soon as it is shown.
        g.SimulationMode = true;
        Tsestf screen;
        screen.runIn(nullptr);
        EXPECT_FALSE(screen.isVisible());
        EXPECT_TRUE(g.WorkTeam.Captain.empty());
        g.SimulationMode = false;
    }
    {
        SquadScreens().TeamScreenSelectedRow = 7;
        Tsestf screen;
        screen.show();
        QApplication::processEvents();
        EXPECT_EQ(screen.grid()->currentRow(), 7);
        SquadScreens().TeamScreenSelectedRow = 0;
        ScriptedAnswerer answers;
        g.LeagueTeams[g.UserTeamSlot].Money = -1234567;
        emit static_cast<TSLabel*>(screen.icon("pen"))->clicked();
        ASSERT_EQ(answers.messages().size(), 1u);
        EXPECT_EQ(answers.messages()[0].title, "Peníze");
        EXPECT_EQ(answers.messages()[0].text, "Máte na kontě -1,234,567€");
        // Only the back button closes the screen; it releases the pictures.
        screen.close();
        EXPECT_TRUE(screen.isVisible());
        screen.zpetbClick();
        EXPECT_FALSE(screen.isVisible());
        EXPECT_FALSE(screen.button("zpetb")->OEnabled);
        EXPECT_TRUE(screen.crest()->pixmap().isNull());
    }
}

// The help icon shows the list of the grid's column captions: outside a
// match and, with the match columns, during one; every term and explanation fits.
TEST(TeamScreenGui, HelpListsNameTheColumns) {
    GameState& g = SyntheticLeague();
    g.TeamScreenLeague = "tst1";
    g.WorkTeam = g.LeagueTeams[1];
    for (const char* mode : {"vastym", "zapas"}) {
        SCOPED_TRACE(mode);
        g.TeamScreenMode = mode;
        Tsestf screen;
        screen.show();
        QApplication::processEvents();
        std::vector<std::string> terms;
        bool fits = true;
        QTimer::singleShot(0, [&] {
            Thelpf* h = ActiveHelp();
            if (!h) return;
            for (int r = 0; r < h->zkr->rowCount(); ++r) {
                terms.push_back(h->zkr->item(r, 0)->text().toStdString());
                for (int c = 0; c < 2; ++c)
                    fits = fits && h->zkr->fontMetrics().horizontalAdvance(h->zkr->item(r, c)->text()) + 4 <= h->zkr->columnWidth(c);
            }
            SaveShot(h, std::string(mode) == "zapas" ? "team_screen_help_match" : "team_screen_help");
            h->close();
        });
        emit static_cast<TSLabel*>(screen.icon("help"))->clicked();
        EXPECT_TRUE(fits);
        // Every one-letter or short caption of the grid is explained.
        for (int c = 1; c < 13; ++c) {
            const std::string caption = screen.grid()->cellText(0, c).toStdString();
            const std::string shown = c == 9 && std::string(mode) == "vastym" ? "D" : caption;
            EXPECT_NE(std::find(terms.begin(), terms.end(), shown), terms.end()) << caption;
        }
        screen.zpetbClick();
    }
    g.TeamScreenMode = "";
}

// A national coach looking at his squad from the main menu ("show") can
// change nothing, also after he looked at the formation.
TEST(TeamScreenGui, NationalCoachOnlyLooks) {
    GameState& g = SyntheticLeague();
    g.UserTeamSlot = 25;
    g.TeamScreenMode = "vastym";
    g.TeamScreenLeague = "rep";
    g.WorkTeam = g.LeagueTeams[1];
    g.WorkTeam.Key = g.CurrentLeague.CountryCode.str();
    g.WorkTeam.Captain = g.WorkTeam.Players[1].Name;
    SquadScreens().FormationMode = "show";
    {
        Tsestf screen;
        screen.show();
        QApplication::processEvents();
        EXPECT_FALSE(screen.button("strvymb")->isVisible());
        EXPECT_FALSE(screen.icon("pen")->isVisible());
        EXPECT_FALSE(screen.financePanel()->isVisible());
        EXPECT_FALSE(screen.stadiumPanel()->isVisible());
        emit screen.button("rozestb")->clicked();
        EXPECT_EQ(SquadScreens().FormationMode, "show");
        QTest::mouseClick(screen.grid()->viewport(), Qt::RightButton, {}, RowPoint(screen.grid(), 3));
        EXPECT_EQ(g.WorkTeam.Captain.str(), g.WorkTeam.Players[1].Name.str());
        // Coaching the match, he names his captain.
        SquadScreens().FormationMode = "";
        QTest::mouseClick(screen.grid()->viewport(), Qt::RightButton, {}, RowPoint(screen.grid(), 3));
        EXPECT_EQ(g.WorkTeam.Captain.str(), g.WorkTeam.Players[3].Name.str());
        screen.zpetbClick();
    }
    g.UserTeamSlot = 1;
}

// A generated club in the screen's three main modes: its own manager, another
// club's squad, and the user's side during a match with the formation diagram.
TEST(TeamScreenGui, GeneratedClubOwnOtherAndInTheMatch) {
    FixedSeedScope seed(7);
    tlvtest::NewGame("cze1", 2);
    SetArchivePaths(ProgramFolder(), TempFolder());
    auto& g = Game();
    const int other = g.UserTeamSlot == 1 ? 2 : 1;

    g.TeamScreenMode = "vastym";
    g.TeamScreenLeague = g.CurrentLeague.Key.str();
    g.WorkTeam = g.LeagueTeams[g.UserTeamSlot];
    {
        Tsestf screen;
        screen.show();
        QApplication::processEvents();
        ExpectFinished(screen, Players(g.WorkTeam));
        EXPECT_TRUE(screen.button("propb")->isVisible());
        EXPECT_NE(screen.button("strvymb")->Obrazek1.find("b_stridat.gif"), std::string::npos);
        EXPECT_TRUE(screen.icon("kont")->isVisible());
        EXPECT_FALSE(screen.tacticsPanel()->isVisible());
        EXPECT_FALSE(screen.marker(2)->isVisible());
        EXPECT_TRUE(screen.separator(1)->isVisible());
        EXPECT_EQ(screen.separator(1)->y(), screen.grid()->y() + 180);
        SaveShot(&screen, "team_screen_own");
        screen.zpetbClick();
    }

    g.TeamScreenMode = "jinytym";
    g.WorkTeam = g.LeagueTeams[other];
    {
        Tsestf screen;
        screen.show();
        QApplication::processEvents();
        ExpectFinished(screen, Players(g.WorkTeam));
        EXPECT_NE(screen.button("strvymb")->Obrazek1.find("b_vymenit.gif"), std::string::npos);
        EXPECT_NE(screen.button("prokoub")->Obrazek1.find("b_koupit.gif"), std::string::npos);
        EXPECT_NE(screen.button("dorostb")->Obrazek1.find("b_pratelaky.gif"), std::string::npos);
        EXPECT_FALSE(screen.button("propb")->isVisible());
        EXPECT_TRUE(screen.icon("pen")->isVisible());
        // Another club's captain is chosen when its screen opens.
        EXPECT_NE(FindPlayerSlot(g.WorkTeam, g.WorkTeam.Captain.str()), 0);
        SaveShot(&screen, "team_screen_other");
        screen.zpetbClick();
    }

    // A club of another league: the player's data only, no business but the buy and exchange.
    int otherLeague = 0;
    for (int i = 1; i <= g.LeagueCount && !otherLeague; ++i)
        if (g.Leagues[i].Key != g.CurrentLeague.Key && g.Leagues[i].Teams.length() > 1) otherLeague = i;
    ASSERT_GT(otherLeague, 0);
    g.TeamScreenMode = "jinytymv";
    g.TeamScreenLeague = g.Leagues[otherLeague].Key.str();
    GetTeam(g.Leagues[otherLeague].Teams[1].Key.str(), g.WorkTeam);
    ASSERT_FALSE(g.WorkTeam.Players[1].Name.empty());
    // As the opener does: prices at the money level of the club's league.
    for (int s = 1; s <= 30; ++s)
        if (!g.WorkTeam.Players[s].Name.empty())
            g.WorkTeam.Players[s].Value = PlayerPrice(g.WorkTeam.Players[s].FS, g.WorkTeam.Players[s].TS,
                                                      g.Leagues[otherLeague].EconomyLevel, 1);
    {
        Tsestf screen;
        screen.show();
        QApplication::processEvents();
        ExpectFinished(screen, Players(g.WorkTeam));
        GameGrid* grid = screen.grid();
        EXPECT_TRUE(grid->isColumnHidden(7));
        EXPECT_FALSE(grid->isColumnHidden(6));
        // The narrow grid ends with its seventh column.
        EXPECT_EQ(grid->width(), grid->columnViewportPosition(6) + grid->columnWidth(6) + 2 * grid->frameWidth());
        EXPECT_FALSE(screen.separator(3)->isVisible());
        EXPECT_FALSE(screen.financePanel()->isVisible());
        EXPECT_FALSE(screen.button("dorostb")->isVisible());
        EXPECT_TRUE(grid->cellText(1, 4).endsWith(QString::fromUtf8("€")));
        SaveShot(&screen, "team_screen_other_league");
        screen.zpetbClick();
    }
    g.TeamScreenLeague = g.CurrentLeague.Key.str();

    // The new-game chooser's look at a club: its squad at the prices of its league, nothing else.
    g.TeamScreenMode = "ukaz";
    g.WorkTeam = g.LeagueTeams[other];
    for (int s = 1; s <= 30; ++s) g.WorkTeam.Players[s].Value = 0;
    {
        Tsestf screen;
        screen.show();
        QApplication::processEvents();
        ExpectFinished(screen, Players(g.WorkTeam));
        for (const char* name : {"strvymb", "prokoub", "hostb", "zapasyb", "obchodyb", "dorostb", "propb", "souperb"})
            EXPECT_FALSE(screen.button(name)->isVisible()) << name;
        EXPECT_TRUE(screen.button("rozestb")->isVisible());
        EXPECT_TRUE(screen.grid()->cellText(1, 4).endsWith(QString::fromUtf8("€")));
        SaveShot(&screen, "team_screen_chooser");
        screen.zpetbClick();
    }

    // The user's side at half time: tactics, the substitutes only, markers in the club's kit.
    ResetMatchState();
    MatchState().LineupEditSide = 1;
    MatchState().SubstitutionLimit = 3;
    MatchState().MatchMinute = 45;
    g.TeamScreenMode = "zapas";
    g.OpponentTeam = g.LeagueTeams[other];
    g.WorkTeam = g.LeagueTeams[g.UserTeamSlot];
    g.WorkTeam.PlayStyle = "p";
    {
        Tsestf screen;
        screen.UseContinuePictures();
        screen.show();
        QApplication::processEvents();
        ExpectFinished(screen, 16);
        EXPECT_NE(screen.button("zpetb")->Obrazek1.find("b_pokracovat_v.gif"), std::string::npos);
        EXPECT_TRUE(screen.tacticsPanel()->isVisible());
        EXPECT_TRUE(screen.button("souperb")->isVisible());
        EXPECT_EQ(screen.button("rozestb")->x(), 243);
        EXPECT_EQ(screen.playStyle()->checkedId(), 1);
        EXPECT_EQ(screen.grid()->cellText(0, 12), "H");
        ASSERT_FALSE(screen.kitPicture().isNull());
        const auto places = PlaceFormationMarkers(g.WorkTeam);
        int shown = 0;
        for (int s = 2; s <= 11; ++s) {
            QLabel* m = screen.marker(s);
            const FormationMarker& want = places[std::size_t(s - 2)];
            EXPECT_EQ(m->isVisible(), want.visible) << s;
            if (!want.visible) continue;
            ++shown;
            // The kit, 4 pixels left and 7 up of the line's place.
            EXPECT_EQ(m->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                      screen.kitPicture().convertToFormat(QImage::Format_ARGB32_Premultiplied)) << s;
            EXPECT_EQ(m->pos(), QPoint(want.x - 4, want.y - 5 - 7)) << s;
        }
        EXPECT_GE(shown, 9);
        // The mouse over the diagram shows the shirt numbers at the line's places.
        screen.formationOverlay()->CMMouseEnter();
        QImage two;
        LoadPicture(two, PlayerMarkersPath, "2.png");
        ASSERT_FALSE(two.isNull());
        EXPECT_EQ(screen.marker(2)->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  two.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        EXPECT_EQ(screen.marker(2)->pos(), QPoint(places[0].x, places[0].y - 5));
        SaveShot(&screen, "team_screen_match_numbers");
        screen.formationOverlay()->CMMouseLeave();
        EXPECT_EQ(screen.marker(2)->pos(), QPoint(places[0].x - 4, places[0].y - 12));
        // A leave without an enter moves nothing.
        screen.formationOverlay()->CMMouseLeave();
        EXPECT_EQ(screen.marker(2)->pos(), QPoint(places[0].x - 4, places[0].y - 12));
        SaveShot(&screen, "team_screen_match");
        // A substitution at half time: the defender in slot 2 off, the bench defender on.
        GameGrid* grid = screen.grid();
        const std::string off = g.WorkTeam.Players[2].Name.str(), on = g.WorkTeam.Players[13].Name.str();
        ASSERT_EQ(g.WorkTeam.Players[2].Position, g.WorkTeam.Players[13].Position);
        DoubleClick(grid, 2);
        ASSERT_TRUE(screen.swapPending());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, RowPoint(grid, 13));
        EXPECT_EQ(g.WorkTeam.Players[2].Name.str(), on);
        EXPECT_EQ(MatchState().SubstitutionsMade[1], 1);
        EXPECT_EQ(MatchState().Substitutions[1][1].OffName.str(), off);
        EXPECT_EQ(MatchState().Substitutions[1][1].OnName.str(), on);
        EXPECT_EQ(grid->cellText(2, 12), "A");
        EXPECT_EQ(grid->cellText(13, 12), "A");
        EXPECT_TRUE(screen.marker(2)->isVisible());
        ScriptedAnswerer answers;
        answers.answer("Ano");
        screen.zpetbClick();
    }
    g.TeamScreenMode = "zapasjiny";
    g.WorkTeam = g.LeagueTeams[other];
    g.OpponentTeam = g.LeagueTeams[g.UserTeamSlot];
    {
        Tsestf screen;
        screen.show();
        QApplication::processEvents();
        ExpectFinished(screen, 16);
        EXPECT_FALSE(screen.tacticsPanel()->isEnabled());
        EXPECT_FALSE(screen.button("strvymb")->isVisible());
        SaveShot(&screen, "team_screen_match_other");
        screen.zpetbClick();
    }
    g.TeamScreenMode = "";
    g.OpponentTeam = g.BlankTeam;
    ResetMatchState();
}


// The header row is fixed: clicking it keeps the marked row and the selection,
// and so does a middle click; the next click on a player still swaps. Right clicks name a captain only in
// the user's own club; a full squad of 30 fits the screen.
TEST(TeamScreenGui, HeaderClickKeepsTheMarkOtherClubCaptainFullSquad) {
    GameState& g = SyntheticLeague();
    g.TeamScreenMode = "vastym";
    g.TeamScreenLeague = "tst1";
    g.WorkTeam = g.LeagueTeams[1];
    {
        Tsestf screen;
        screen.show();
        QApplication::processEvents();
        GameGrid* grid = screen.grid();
        const std::string p2 = g.WorkTeam.Players[2].Name.str(), p13 = g.WorkTeam.Players[13].Name.str();
        DoubleClick(grid, 2);
        ASSERT_TRUE(screen.swapPending());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, RowPoint(grid, 0));
        DoubleClick(grid, 0);
        QTest::mouseClick(grid->viewport(), Qt::MiddleButton, {}, RowPoint(grid, 7));
        EXPECT_TRUE(screen.swapPending());
        EXPECT_EQ(screen.swapMarkedRow(), 2);
        EXPECT_TRUE(screen.swapMarker()->isVisible());
        EXPECT_EQ(grid->currentRow(), 2);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, RowPoint(grid, 13));
        EXPECT_FALSE(screen.swapPending());
        EXPECT_EQ(g.WorkTeam.Players[2].Name.str(), p13);
        EXPECT_EQ(g.WorkTeam.Players[13].Name.str(), p2);
        screen.zpetbClick();
    }
    g.TeamScreenMode = "jinytym";
    g.WorkTeam = g.LeagueTeams[2];
    {
        Tsestf screen;
        screen.show();
        QApplication::processEvents();
        const std::string captain = g.WorkTeam.Captain.str();
        ASSERT_FALSE(captain.empty());
        QTest::mouseClick(screen.grid()->viewport(), Qt::RightButton, {}, RowPoint(screen.grid(), 20));
        EXPECT_EQ(g.WorkTeam.Captain.str(), captain);
        EXPECT_FALSE(screen.grid()->cellText(20, 0).endsWith(" (c)"));
        screen.zpetbClick();
    }
    g.TeamScreenMode = "vastym";
    g.WorkTeam = g.LeagueTeams[1];
    for (int s = 23; s <= 30; ++s) {
        g.WorkTeam.Players[s] = g.WorkTeam.Players[s - 8];
        g.WorkTeam.Players[s].Name = "Náhradník ,Číslo" + std::to_string(s);
    }
    {
        Tsestf screen;
        screen.show();
        QApplication::processEvents();
        GameGrid* grid = screen.grid();
        EXPECT_EQ(grid->rowCount(), 31);
        EXPECT_LE(grid->y() + grid->height(), 480);
        EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
        EXPECT_TRUE(grid->cellText(30, 0).startsWith("30. "));
        // The form arrows in the symbol size, smaller than the grid's text,
        // in their trend's colour.
        for (int r : {1, 12, 30}) {
            const QTableWidgetItem* arrow = grid->item(r, 7);
            ASSERT_NE(arrow, nullptr) << r;
            EXPECT_FALSE(arrow->text().isEmpty()) << r;
            EXPECT_EQ(arrow->font().pointSize(), 8) << r;
            EXPECT_EQ(arrow->foreground().color(),
                      WinColor(TrendColor(FormToTrend(g.WorkTeam.Players[r].Form)))) << r;
        }
        screen.zpetbClick();
    }
    g.TeamScreenMode = "";
}

// In the match a sent-off captain stops the first press of the button with
// the question; "Ano" marks the new captain at once and the second press leaves.
TEST(TeamScreenGui, MatchLeaveAsksForANewCaptain) {
    GameState& g = SyntheticLeague();
    ResetMatchState();
    MatchState().LineupEditSide = 1;
    MatchState().SubstitutionLimit = 3;
    MatchState().MatchMinute = 60;
    g.TeamScreenMode = "zapas";
    g.TeamScreenLeague = "tst1";
    g.WorkTeam = g.LeagueTeams[1];
    g.WorkTeam.Captain = g.WorkTeam.Players[4].Name;
    g.WorkTeam.Players[4].SentOffInMatch = 1;
    g.WorkTeam.SetPieceTakers[1] = 3;
    g.WorkTeam.SetPieceTakers[2] = 5;
    g.WorkTeam.SetPieceTakers[3] = 6;
    ScriptedAnswerer answers;
    {
        Tsestf screen;
        screen.show();
        QApplication::processEvents();
        GameGrid* grid = screen.grid();
        EXPECT_TRUE(grid->cellText(4, 0).endsWith(" (c)"));
        EXPECT_EQ(grid->item(4, 0)->foreground().color(), QColor(204, 0, 0));  // sent off
        answers.answer("Ano");
        screen.zpetbClick();
        EXPECT_TRUE(screen.isVisible());
        ASSERT_EQ(answers.messages().size(), 1u);
        EXPECT_EQ(answers.messages()[0].title, "Kapitán týmu");
        const std::string chosen = PickCaptainAuto(g.WorkTeam);
        ASSERT_FALSE(chosen.empty());
        EXPECT_EQ(g.WorkTeam.Captain.str(), chosen);
        const int row = FindPlayerSlot(g.WorkTeam, chosen);
        EXPECT_TRUE(grid->cellText(row, 0).endsWith(" (c)"));
        EXPECT_FALSE(grid->cellText(4, 0).endsWith(" (c)"));
        screen.zpetbClick();
        EXPECT_FALSE(screen.isVisible());
        EXPECT_EQ(answers.messages().size(), 1u);
    }
    g.TeamScreenMode = "";
    ResetMatchState();
}

// Before the user's match the day engine shows his line-up with "Pokračovat"
// on the back button; opened from the menu, it reads "Zpět".
TEST(TeamScreenGui, TheDayEnginesLineupContinues) {
    GameState& g = SyntheticLeague();
    g.UserTeamSlot = 1;
    RegisterTeamScreens();
    std::vector<std::string> pictures;
    auto closeShown = [&] {
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* s = qobject_cast<Tsestf*>(w); s && s->isVisible()) {
                    pictures.push_back(s->button("zpetb")->Obrazek1);
                    s->zpetbClick();
                }
        });
    };
    ScriptedAnswerer answers;
    closeShown();
    ShowUserTeamScreen();
    EXPECT_FALSE(SquadScreens().ContinueButton);
    g.TeamScreenMode = "vastym";
    g.WorkTeam = g.LeagueTeams[1];
    closeShown();
    OpenScreen("Tsestf");
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_NE(pictures[0].find("b_pokracovat_v.gif"), std::string::npos);
    EXPECT_NE(pictures[1].find("b_zpet_v.gif"), std::string::npos);
}

// While a popup is open (a message box over the screen, which disables it) a
// right click on the squad names no captain, and the grid greys with the
// screen; once the popup has gone the click works again.
TEST(TeamScreenGui, ARightClickUnderAnOpenPopupIsRefused) {
    GameState& g = SyntheticLeague();
    g.TeamScreenMode = "vastym";
    g.TeamScreenLeague = "tst1";
    g.WorkTeam = g.LeagueTeams[1];
    g.WorkTeam.Captain = g.WorkTeam.Players[1].Name;
    QWidget panel;
    panel.resize(640, 480);
    Tsestf screen(&panel);
    panel.show();
    screen.show();
    QApplication::processEvents();
    GameGrid* grid = screen.grid();
    const QImage enabled = grid->grab().toImage();
    const std::string captain = g.WorkTeam.Captain.str();

    panel.setEnabled(false);  // what the popup does to the content panel
    QApplication::processEvents();
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, RowPoint(grid, 5));
    EXPECT_EQ(g.WorkTeam.Captain.str(), captain);
    EXPECT_NE(grid->grab().toImage(), enabled);
    SaveShot(&panel, "team_screen_under_popup");
    panel.setEnabled(true);

    BeginPopup();  // a popup open over a screen outside the content panel
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, RowPoint(grid, 5));
    EXPECT_EQ(g.WorkTeam.Captain.str(), captain);
    EndPopup();

    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, RowPoint(grid, 5));
    EXPECT_EQ(g.WorkTeam.Captain.str(), g.WorkTeam.Players[5].Name.str());
    screen.zpetbClick();
}
