#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>

#include "common/screenshots.h"
#include "engine/daystep.h"
#include "engine/league_fixture.h"
#include "platform/core/paths.h"
#include "shell/folders.h"
#include "world/datafile.h"
#include "world/pictures.h"
#include "squad/screens/sestava.h"

using namespace tlv;

namespace {

QPoint RowPoint(GameGrid* grid, int row, int col = 0) { return grid->visualRect(grid->model()->index(row, col)).center(); }

// Screenshots of the finished screens (TALVORA_SCREENSHOTS names the folder).
void Shot(QWidget* w, const char* name) { tlvtest::SaveScreenshot(w, name); }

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

}  // namespace

TEST(TeamScreenGui, DoubleClickMarksClickSwapsRightClickNamesCaptain) {
    tlv::testing::MakeLeague(16, 2);
    SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    SetArchivePaths(ProgramFolder(), TempFolder());
    auto& g = Game();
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
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, RowPoint(grid, 13));
    EXPECT_FALSE(screen.swapPending());
    EXPECT_EQ(g.WorkTeam.Players[2].Name.str(), p13);
    EXPECT_EQ(g.WorkTeam.Players[13].Name.str(), p2);
    EXPECT_EQ(grid->cellText(2, 0).mid(3), row13.mid(4));
    EXPECT_EQ(grid->cellText(13, 0).mid(4), row2.mid(3));

    EXPECT_TRUE(grid->cellText(1, 0).endsWith(" (c)"));
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, RowPoint(grid, 5));
    EXPECT_FALSE(grid->cellText(1, 0).endsWith(" (c)"));
    EXPECT_TRUE(grid->cellText(5, 0).endsWith(" (c)"));
    EXPECT_EQ(g.WorkTeam.Captain.str(), g.WorkTeam.Players[5].Name.str());
    Shot(&screen, "team_screen");
    screen.zpetbClick();
}
