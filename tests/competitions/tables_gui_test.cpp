// The league table and round fixtures screens on the generated world: a new
// game of a top division played five rounds through the day engine.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <set>

#include "common/screenshots.h"
#include "competitions/screens/tabf.h"
#include "dayengine/league_fixture.h"
#include "dayengine/world_access.h"
#include "integration/play_fixture.h"
#include "platform/core/folders.h"
#include "ui/helpf.h"
#include "world/datafile.h"
#include "world/national.h"
#include "world/pictures.h"

using namespace tlv;

namespace {

// A new game of the third club of the generated first Czech division, five
// league rounds played.
class TableScreens : public ::testing::Test {
protected:
    void SetUp() override {
        FixedSeedScope fixed(21);
        SetProgramFolder(TALVORA_PROGRAM_FOLDER);
        SetArchivePaths(ProgramFolder(), TempFolder());
        tlvtest::NewGame("cze1", 3);
        auto& g = Game();
        for (int d = 0; d < 200 && g.LeagueRound < 6; ++d) tlvtest::PlayDays(1);
        ASSERT_EQ(int(g.LeagueRound), 6);
        g.LeagueRoundPlayed = true;
        g.MarketMode = "";
        g.TablesMode = "";
    }
    void TearDown() override {
        Game().MarketMode = "";
        Game().TablesMode = "";
    }
    ScriptedAnswerer answerer;
};

QPoint CellPoint(GameGrid* grid, int row, int col) { return grid->visualRect(grid->model()->index(row, col)).center(); }

void Click(GameGrid* grid, int row, int col) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellPoint(grid, row, col));
}

void DoubleClick(QWidget* w, const QPoint& at) {
    const QPointF global = w->mapToGlobal(QPointF(at));
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &dbl);
}

// The grid's rows and columns fill it exactly: no strip left over at the
// right or the bottom, and no scroll bar.
void ExpectFitsExactly(GameGrid* grid) {
    int width = 0, height = 0;
    for (int c = 0; c < grid->columnCount(); ++c) width += grid->columnWidth(c);
    for (int r = 0; r < grid->rowCount(); ++r) height += grid->rowHeight(r);
    EXPECT_EQ(grid->viewport()->width(), width) << grid->objectName().toStdString();
    EXPECT_EQ(grid->viewport()->height(), height) << grid->objectName().toStdString();
    EXPECT_FALSE(grid->verticalScrollBar()->isVisible()) << grid->objectName().toStdString();
}

// The picture a picture button shows is the named one from the buttons' archive.
bool Shows(TSwapImage* b, const std::string& name) { return b->Obrazek1 == ButtonsPath + name + ".gif"; }

}  // namespace

TEST_F(TableScreens, LeagueTableAfterFiveRounds) {
    auto& g = Game();
    const int clubs = g.CurrentLeague.TeamCount;
    g.MarketMode = "tymu";
    Ttabf screen;
    screen.show();
    QApplication::processEvents();
    GameGrid* grid = screen.grid();
    ASSERT_EQ(grid->rowCount(), clubs + 1);
    EXPECT_EQ(screen.heading()->text().toStdString(), g.CurrentLeague.Name.str() + " - Tabulka týmů");
    EXPECT_EQ(grid->cellText(0, 1), QString::fromUtf8("Tým"));
    for (int r = 1; r <= clubs; ++r) {
        EXPECT_EQ(grid->cellText(r, 0), QString::number(r));
        EXPECT_EQ(grid->cellText(r, 3), "5");
    }
    // The user's club is selected; its row is written in navy.
    const int own = g.LeagueTeams[g.UserTeamSlot].Position;
    EXPECT_EQ(grid->currentRow(), own);
    EXPECT_EQ(grid->item(own, 1)->foreground().color(), WinColor(kNavy));
    // A top division: the Champions League places first, then the Europa League.
    EXPECT_EQ(screen.markers()->cellText(0, 0), "U");
    EXPECT_EQ(screen.markers()->cellText(1, 0), "LM");
    EXPECT_EQ(grid->item(1, 4)->background().color(), WinColor(kZoneChampionsLeague));
    bool europa = false;
    for (int r = 1; r <= clubs; ++r) europa = europa || screen.markers()->cellText(r, 0) == "EL";
    EXPECT_TRUE(europa);
    EXPECT_FALSE(screen.markers()->isVisible());
    EXPECT_EQ(grid->x(), 88);
    EXPECT_EQ(grid->columnWidth(1), 127 + 63 + 1);
    ExpectFitsExactly(grid);
    EXPECT_LE(grid->geometry().bottom(), screen.showSquadButton()->y());
    EXPECT_TRUE(screen.showSquadButton()->isVisible());
    EXPECT_TRUE(Shows(screen.showSquadButton(), "b_ukazat_sestavu"));
    EXPECT_TRUE(Shows(screen.backButton(), "b_zpet"));
    EXPECT_FALSE(screen.showSquadButton()->pixmap().isNull());
    EXPECT_FALSE(screen.logo()->pixmap().isNull());
    EXPECT_FALSE(screen.helpPicture()->pixmap().isNull());
    tlvtest::SaveScreenshot(&screen, "league_table");

    // The show-squad button opens the selected club's team screen and keeps
    // what it changed.
    OpenedScreens().clear();
    Click(grid, 2, 1);
    screen.ukazatbClick();
    ASSERT_EQ(OpenedScreens().size(), 1u);
    EXPECT_EQ(OpenedScreens()[0], "Tsestf");
    EXPECT_EQ(g.TeamScreenMode.str(), "");
    screen.zpetbClick();
    EXPECT_FALSE(screen.isVisible());
}

TEST_F(TableScreens, StatisticsListsFromTheSortedRanks) {
    auto& g = Game();
    for (const char* mode : {"strelcu", "brankaru", "znamky"}) {
        SCOPED_TRACE(mode);
        g.MarketMode = mode;
        const TableView view = LeagueTableView(mode);
        Ttabf screen;
        screen.show();
        QApplication::processEvents();
        GameGrid* grid = screen.grid();
        const int listed = int(view.rows.size());
        ASSERT_GT(listed, 0);
        EXPECT_EQ(grid->rowCount(), listed + 1);
        EXPECT_EQ(grid->x(), 64);
        EXPECT_FALSE(screen.showSquadButton()->isVisible());
        EXPECT_EQ(grid->cellText(1, 0).toStdString(), view.rows[0].cells[0]);
        // Ranks never go down the list.
        for (int r = 2; r <= listed; ++r)
            EXPECT_LE(grid->cellText(r - 1, 0).chopped(1).toInt(), grid->cellText(r, 0).chopped(1).toInt());
        int width = 2;
        for (int c = 0; c < 9; ++c) width += grid->columnWidth(c);
        if (listed < 20) {
            ExpectFitsExactly(grid);
            EXPECT_EQ(grid->width(), width);
        } else {
            EXPECT_EQ(grid->height(), 21 * 16 + 2);
            EXPECT_EQ(grid->width(), width + GameGrid::kScrollBarWidth);
            // Exactly twenty players fit the 21 rows: no scroll bar shows.
            if (listed > 20) EXPECT_EQ(grid->viewport()->width(), width - 2);
        }
        EXPECT_EQ(grid->currentRow(), 1);
        EXPECT_FALSE(screen.logo()->pixmap().isNull());
        tlvtest::SaveScreenshot(&screen, std::string("league_") + mode);
        // The show-squad action does nothing in the lists.
        OpenedScreens().clear();
        screen.ukazatbClick();
        EXPECT_TRUE(OpenedScreens().empty());
        screen.zpetbClick();
    }
}

// A national coach's table has no selected row; with nothing selected the
// show-squad button opens nothing, after a click it opens the clicked club.
TEST_F(TableScreens, NationalCoachSelectsTheClubHimself) {
    auto& g = Game();
    g.UserTeamSlot = 25;
    g.MarketMode = "tymu";
    Ttabf screen;
    screen.show();
    QApplication::processEvents();
    EXPECT_TRUE(screen.grid()->selectedItems().isEmpty());
    OpenedScreens().clear();
    screen.ukazatbClick();
    EXPECT_TRUE(OpenedScreens().empty());
    Click(screen.grid(), 4, 2);
    screen.ukazatbClick();
    ASSERT_EQ(OpenedScreens().size(), 1u);
    EXPECT_EQ(OpenedScreens()[0], "Tsestf");
    screen.zpetbClick();
}

TEST_F(TableScreens, RoundFixturesOfThePlayedRound) {
    auto& g = Game();
    g.TablesMode = "liga";
    g.GameOptions.SettingLeagueKits = true;
    Trozlosf screen;
    screen.show();
    QApplication::processEvents();
    GameGrid* grid = screen.grid();
    const int matches = g.CurrentLeague.TeamCount / 2;
    EXPECT_EQ(screen.shownRound(), 5);
    ASSERT_EQ(grid->rowCount(), matches + 1);
    EXPECT_EQ(grid->height(), (matches + 1) * 24 + 2);
    ExpectFitsExactly(grid);
    EXPECT_EQ(screen.heading()->text().toStdString(), g.CurrentLeague.Name.str() + " - 5. kolo");
    for (int i = 1; i <= matches; ++i) {
        const TFixture& f = g.LeagueSchedule[5][i];
        const TMatchRecord& rec = g.LeagueResults[f.Home][5];
        EXPECT_EQ(grid->cellText(i, 0).toStdString(), g.LeagueTeams[f.Home].Name.str());
        EXPECT_EQ(grid->cellText(i, 1).toStdString(), g.LeagueTeams[f.Away].Name.str());
        EXPECT_EQ(grid->cellText(i, 2).toStdString(),
                  std::to_string(int(rec.Teams[1].Goals)) + ":" + std::to_string(int(rec.Teams[2].Goals)));
    }
    // The user's club's cell is selected: its side of its match.
    const int r = grid->currentRow();
    ASSERT_GE(r, 1);
    const TFixture& own = g.LeagueSchedule[5][r];
    EXPECT_EQ(grid->currentColumn() == 0 ? int(own.Home) : int(own.Away), int(g.UserTeamSlot));
    EXPECT_TRUE(Shows(screen.actionButton(), "b_ukazat"));
    EXPECT_TRUE(screen.actionButton()->isVisible());
    EXPECT_FALSE(screen.logo()->pixmap().isNull());
    EXPECT_FALSE(screen.moneyPicture()->pixmap().isNull());
    EXPECT_FALSE(screen.leftArrow()->pixmap().isNull());
    tlvtest::SaveScreenshot(&screen, "round_fixtures");

    // A played result opens the match details of the home club's record.
    OpenedScreens().clear();
    Click(grid, 1, 2);
    EXPECT_TRUE(Shows(screen.actionButton(), "b_ukazat"));
    screen.ukazatbClick();
    ASSERT_EQ(OpenedScreens().size(), 1u);
    EXPECT_EQ(OpenedScreens()[0], "Tdetailyf");
    EXPECT_EQ(int(g.ShownClub), int(g.LeagueSchedule[5][1].Home));
    EXPECT_EQ(int(g.ShownRound), 5);
    screen.zpetbClick();
}

// An unplayed match of two other clubs can be marked to be watched: the
// button shows "b_sledovat" while the mark is 1, "b_nesledovat" while it is
// 0, and each press inverts the mark of the home club's record; the user's
// own match offers no button on its result.
TEST_F(TableScreens, WatchMarksOfTheNextRound) {
    auto& g = Game();
    g.TablesMode = "liga";
    Trozlosf screen;
    screen.show();
    QApplication::processEvents();
    screen.SpinButton1UpClick();
    ASSERT_EQ(screen.shownRound(), 6);
    GameGrid* grid = screen.grid();
    const int matches = g.CurrentLeague.TeamCount / 2;
    int other = 0, own = 0;
    for (int i = 1; i <= matches; ++i) {
        EXPECT_EQ(grid->cellText(i, 2), "-:-");
        const TFixture& f = g.LeagueSchedule[6][i];
        if (f.Home == g.UserTeamSlot || f.Away == g.UserTeamSlot) own = i;
        else if (other == 0) other = i;
    }
    ASSERT_GT(other, 0);
    ASSERT_GT(own, 0);
    Click(grid, own, 2);
    EXPECT_FALSE(screen.actionButton()->isVisible());

    TMatchRecord& rec = g.LeagueResults[g.LeagueSchedule[6][other].Home][6];
    rec.Watch = 0;
    Click(grid, other, 2);
    EXPECT_TRUE(screen.actionButton()->isVisible());
    EXPECT_TRUE(Shows(screen.actionButton(), "b_nesledovat"));
    screen.ukazatbClick();
    EXPECT_EQ(int(rec.Watch), 1);
    EXPECT_TRUE(Shows(screen.actionButton(), "b_sledovat"));
    EXPECT_TRUE(screen.actionButton()->Hovering);
    tlvtest::SaveScreenshot(&screen, "round_fixtures_next");
    screen.ukazatbClick();
    EXPECT_EQ(int(rec.Watch), 0);
    EXPECT_TRUE(Shows(screen.actionButton(), "b_nesledovat"));

    // The arrows wrap over the season.
    const int rounds = (g.CurrentLeague.TeamCount - 1) * g.CurrentLeague.Meetings;
    while (screen.shownRound() != rounds) screen.SpinButton1UpClick();
    screen.SpinButton1UpClick();
    EXPECT_EQ(screen.shownRound(), 1);
    screen.SpinButton1DownClick();
    EXPECT_EQ(screen.shownRound(), rounds);
    screen.zpetbClick();
}

// Three double clicks on the headings switch the developer tools on; the
// count runs over showings and only the back action clears it.
TEST_F(TableScreens, DeveloperSwitchOnTheHeadings) {
    auto& g = Game();
    g.TablesMode = "liga";
    g.DeveloperMode = false;
    {
        Trozlosf screen;
        screen.show();
        QApplication::processEvents();
        screen.zpetbClick();
    }
    EXPECT_EQ(Trozlosf::developerClicks(), 0);
    {
        Trozlosf screen;
        screen.show();
        QApplication::processEvents();
        DoubleClick(screen.heading(), QPoint(5, 5));
        DoubleClick(screen.heading(), QPoint(5, 5));
        EXPECT_EQ(Trozlosf::developerClicks(), 2);
        EXPECT_FALSE(g.DeveloperMode);
        screen.close();  // not the screen's own action: refused
        EXPECT_TRUE(screen.isVisible());
        screen.setMayClose(true);
        screen.close();
    }
    {
        Trozlosf screen;
        screen.show();
        QApplication::processEvents();
        DoubleClick(screen.heading(), QPoint(5, 5));
        EXPECT_EQ(Trozlosf::developerClicks(), 3);
        EXPECT_TRUE(g.DeveloperMode);
        screen.zpetbClick();
    }
    EXPECT_EQ(Trozlosf::developerClicks(), 0);
    g.DeveloperMode = false;
}

// A preview that the user switched off closes as soon as the day shows it.
TEST_F(TableScreens, SwitchedOffPreviewClosesAtOnce) {
    auto& g = Game();
    g.TablesMode = "liga";
    g.GameOptions.SettingPreviewLeague = false;
    Day().ShownFromDay = true;
    Trozlosf screen;
    screen.runIn(nullptr);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_FALSE(Day().ShownFromDay);
}

TEST_F(TableScreens, NationalModeWithTheQualificationGroup) {
    auto& g = Game();
    g.TablesMode = "repr";
    g.GameOptions.SettingNationalFlags = true;
    if (g.TournamentCode.str().find('k') == std::string::npos) g.TournamentCode = "ke";
    Trozlosf screen;
    screen.show();
    QApplication::processEvents();
    EXPECT_EQ(screen.heading()->text(), QString::fromUtf8("Reprezentační zápasy"));
    GameGrid* grid = screen.grid();
    ASSERT_EQ(grid->rowCount(), 11);
    ExpectFitsExactly(grid);
    for (int m = 1; m <= 10; ++m) {
        const TQualifierMatch& q = g.QualifierGroups[m];
        EXPECT_EQ(grid->cellText(m, 0).toStdString(), CountryNameFromCode(q.Teams[1].CountryCode.str()));
        EXPECT_EQ(grid->cellText(m, 2) == "-:-", q.Capacity <= 0);
    }
    EXPECT_FALSE(screen.leftArrow()->isVisible());
    EXPECT_TRUE(screen.championsGrid()->isVisible());
    EXPECT_EQ(screen.championsGrid()->cellText(0, 0), QString::fromUtf8("Mistr světa"));
    EXPECT_TRUE(screen.groupPanel()->isVisible());
    EXPECT_TRUE(screen.groupHeading()->text().contains(QString::fromUtf8("kvalifikační skupina")));
    ExpectFitsExactly(screen.groupTable());
    ExpectFitsExactly(screen.championsGrid());
    EXPECT_FALSE(screen.logo()->pixmap().isNull());
    tlvtest::SaveScreenshot(&screen, "round_fixtures_national");
    // A group of five: the winner alone is highlighted, the table's sixth
    // row and the match list's fifth and sixth rows stay empty.
    g.EuroQualifierGroupSizes[screen.shownGroup()] = 5;
    screen.ShowQualifierGroup();
    EXPECT_TRUE(screen.groupTable()->cellText(6, 1).isEmpty());
    EXPECT_FALSE(screen.groupTable()->cellText(5, 1).isEmpty());
    EXPECT_TRUE(screen.groupMatches()->cellText(5, 0).isEmpty());
    EXPECT_TRUE(screen.groupMatches()->cellText(6, 0).isEmpty());
    EXPECT_FALSE(screen.groupMatches()->cellText(4, 0).isEmpty());
    const int first = screen.shownGroup();
    ASSERT_EQ(screen.previousGroupButton()->text(), "<");
    ASSERT_EQ(screen.nextGroupButton()->text(), ">");
    QTest::mouseClick(screen.nextGroupButton(), Qt::LeftButton);
    EXPECT_EQ(screen.shownGroup(), first == QualifierGroupCount() ? 1 : first + 1);
    QTest::mouseClick(screen.previousGroupButton(), Qt::LeftButton);
    EXPECT_EQ(screen.shownGroup(), first);
    // From the first group "<" goes to the last, and ">" from the last to the first.
    while (screen.shownGroup() != 1) screen.kvlastClick();
    screen.kvlastClick();
    EXPECT_EQ(screen.shownGroup(), QualifierGroupCount());
    screen.kvnextClick();
    EXPECT_EQ(screen.shownGroup(), 1);
    screen.zpetbClick();
}

// After two qualifiers the national fixtures show their scores and the next
// one unplayed, and the country's group table holds the results of the
// qualifiers against its group (a group of five fills its free matchdays
// with a match against a country outside it, which the table does not count).
TEST_F(TableScreens, NationalModeAfterTheQualifiers) {
    auto& g = Game();
    for (int d = 0; d < 40 && g.QualifierGroup < 3; ++d) tlvtest::PlayDays(1);
    ASSERT_EQ(int(g.QualifierGroup), 3);
    const std::string own = g.CurrentLeague.CountryCode.str();
    int group = 0;
    for (int j = 1; j <= QualifierGroupCount() && !group; ++j)
        if (EuroGroupRow(j, own) > 0) group = j;
    ASSERT_GT(group, 0) << own << " in no qualifying group";
    int points = 0, goalsFor = 0, goalsAgainst = 0, inGroup = 0;
    for (int m = 1; m <= 2; ++m) {
        const TQualifierMatch& q = g.QualifierGroups[m];
        ASSERT_GT(q.Capacity, 0) << "qualifier " << m;
        const int side = q.Teams[1].CountryCode.str() == own ? 1 : 2;
        ASSERT_EQ(q.Teams[side].CountryCode.str(), own);
        if (EuroGroupRow(group, q.Teams[3 - side].CountryCode.str()) == 0) continue;
        ++inGroup;
        const int f = q.Teams[side].Goals, a = q.Teams[3 - side].Goals;
        points += f > a ? 3 : f == a ? 1 : 0;
        goalsFor += f;
        goalsAgainst += a;
    }
    EXPECT_GE(inGroup, 1);
    g.TablesMode = "repr";
    Trozlosf screen;
    screen.show();
    QApplication::processEvents();
    GameGrid* grid = screen.grid();
    for (int m = 1; m <= 2; ++m) {
        const TQualifierMatch& q = g.QualifierGroups[m];
        EXPECT_EQ(grid->cellText(m, 2).toStdString(), std::to_string(int(q.Teams[1].Goals)) + ":" + std::to_string(int(q.Teams[2].Goals)));
    }
    EXPECT_EQ(grid->cellText(3, 2), "-:-");
    while (screen.shownGroup() != group) screen.kvnextClick();
    const std::string country = CountryNameFromCode(own);
    int row = 0;
    for (int r = 1; r <= 6; ++r)
        if (screen.groupTable()->cellText(r, 1).toStdString() == country) row = r;
    ASSERT_GT(row, 0) << country;
    EXPECT_EQ(screen.groupTable()->cellText(row, 2).toStdString(), std::to_string(points));
    EXPECT_EQ(screen.groupTable()->cellText(row, 3).toStdString(), std::to_string(goalsFor) + ":" + std::to_string(goalsAgainst));
    tlvtest::SaveScreenshot(&screen, "round_fixtures_national_after_qualifiers");
    screen.zpetbClick();
}

// The national fixtures: a played qualifier opens its match details in the
// "repr" mode (cleared afterwards), an unplayed one is marked to be watched
// by the same toggle as a league match; a national coach gets no toggle.
TEST_F(TableScreens, QualifierDetailsAndWatchMarks) {
    auto& g = Game();
    g.TablesMode = "repr";
    TQualifierMatch& played = g.QualifierGroups[2];
    played.Capacity = 9000;
    played.Teams[1].Goals = 2;
    played.Teams[2].Goals = 1;
    played.Sides[1].Shots = 14;
    TQualifierMatch& next = g.QualifierGroups[3];
    next.Capacity = 0;
    next.Watch = 0;
    std::string mode;
    int round = -1, shots = -1;
    RegisterScreen("Tdetailyf", [&] {
        mode = Game().MatchScreenMode.str();
        round = Game().ShownRound;
        shots = Game().LastMatch.Sides[1].Shots;
    });
    {
        Trozlosf screen;
        screen.show();
        QApplication::processEvents();
        GameGrid* grid = screen.grid();
        ASSERT_EQ(grid->cellText(2, 2), "2:1");
        Click(grid, 2, 0);
        EXPECT_TRUE(screen.actionButton()->isVisible());
        EXPECT_TRUE(Shows(screen.actionButton(), "b_ukazat"));
        screen.ukazatbClick();
        EXPECT_EQ(mode, "repr");
        EXPECT_EQ(round, 2);
        EXPECT_EQ(shots, 14);
        EXPECT_EQ(g.MatchScreenMode.str(), "");
        EXPECT_EQ(int(g.ShownRound), 0);

        ASSERT_EQ(grid->cellText(3, 2), "-:-");
        Click(grid, 3, 1);
        EXPECT_TRUE(screen.actionButton()->isVisible());
        EXPECT_TRUE(Shows(screen.actionButton(), "b_nesledovat"));
        screen.ukazatbClick();
        EXPECT_EQ(int(next.Watch), 1);
        EXPECT_TRUE(Shows(screen.actionButton(), "b_sledovat"));
        screen.ukazatbClick();
        EXPECT_EQ(int(next.Watch), 0);
        screen.zpetbClick();
    }
    // A national coach: the played match still opens, the unplayed offers nothing.
    g.UserTeamSlot = 25;
    {
        Trozlosf screen;
        screen.show();
        QApplication::processEvents();
        Click(screen.grid(), 3, 0);
        EXPECT_FALSE(screen.actionButton()->isVisible());
        Click(screen.grid(), 2, 0);
        EXPECT_TRUE(screen.actionButton()->isVisible());
        EXPECT_TRUE(Shows(screen.actionButton(), "b_ukazat"));
        screen.zpetbClick();
    }
    UnregisterScreens();
}

// The help picture shows the table's help list, "help\tabs.zkr": N div 2
// terms and their explanations.
TEST_F(TableScreens, HelpShowsTheTablesHelpList) {
    const DataFile list = DataFile::Read("help\\tabs.zkr");
    Game().MarketMode = "tymu";
    Ttabf screen;
    screen.show();
    QApplication::processEvents();
    int rows = -1;
    QTimer::singleShot(0, [&rows, &list] {
        Thelpf* help = ActiveHelp();
        ASSERT_NE(help, nullptr);
        rows = help->zkr->rowCount();
        EXPECT_EQ(help->zkr->item(0, 0)->text().toStdString(), list.Lines[0]);
        help->close();
    });
    screen.helpClick();
    EXPECT_EQ(rows, int(list.Lines.size()) / 2);
    screen.zpetbClick();
    // The list explains every abbreviated column caption of the table and
    // of the three statistics lists, and no column the screen lacks.
    std::set<std::string> terms, captions;
    for (std::size_t i = 0; i + 1 < list.Lines.size(); i += 2) terms.insert(list.Lines[i]);
    for (const char* mode : {"tymu", "strelcu", "brankaru", "znamky"})
        for (const std::string& h : LeagueTableView(mode).header)
            if (h != "Tým" && h != "Jméno hráče" && h != "Z týmu") captions.insert(h);
    EXPECT_EQ(terms, captions);
}

// The money picture tells the user's club's money.
TEST_F(TableScreens, MoneyPictureTellsTheClubsMoney) {
    auto& g = Game();
    g.TablesMode = "liga";
    g.LeagueTeams[g.UserTeamSlot].Money = 2500000;
    Trozlosf screen;
    screen.show();
    QApplication::processEvents();
    answerer.clear();
    QTest::mouseClick(screen.moneyPicture(), Qt::LeftButton);
    ASSERT_EQ(answerer.messages().size(), 1u);
    EXPECT_EQ(answerer.messages()[0].title, "Peníze");
    EXPECT_EQ(answerer.messages()[0].text, "Máte na kontě 2,500,000€");
    EXPECT_EQ(answerer.messages()[0].buttons, std::vector<std::string>{"OK"});
    screen.zpetbClick();
}

// A zone icon stands 20 pixels left of the club cell's right edge (the edge
// being the cell's left plus its width), on the cell's top.
TEST_F(TableScreens, ZoneIconAtTheRightOfTheClubCell) {
    auto& g = Game();
    g.MarketMode = "tymu";
    Ttabf screen;
    screen.show();
    QApplication::processEvents();
    GameGrid* grid = screen.grid();
    ASSERT_EQ(screen.markers()->cellText(2, 0), "LM");
    grid->clearSelection();  // row 2 in its zone colour, whatever is selected
    QImage icon;
    LoadPicture(icon, IconsPath, "champions_league.png");
    ASSERT_FALSE(icon.isNull());
    const QImage shot = grid->viewport()->grab().toImage();
    const QRect cell = grid->visualRect(grid->model()->index(2, 1));
    const QPoint at(cell.left() + cell.width() - 20, cell.top());
    int opaque = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const QColor c = icon.pixelColor(x, y);
            if (c.alpha() < 255) continue;
            ++opaque;
            EXPECT_EQ(shot.pixelColor(at + QPoint(x, y)).rgb(), c.rgb()) << x << "," << y;
        }
    EXPECT_GT(opaque, 20);
    screen.zpetbClick();
}

// Nineteen listed scorers: the grid ends below the last one; twenty: it
// keeps the height of 21 rows and is wider by the scroll bar.
TEST(TableScreensFit, ScorersListHeightAndWidth) {
    SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    SetArchivePaths(ProgramFolder(), TempFolder());
    for (int listed : {19, 20, 24}) {
        SCOPED_TRACE(listed);
        tlv::testing::MakeLeague(16, 2);
        auto& g = Game();
        for (int k = 1; k <= listed; ++k) {
            Thrac& p = g.LeagueTeams[1 + k % 16].Players[2 + k / 16];
            p.Position = "U";
            p.ScorerRank = k;
            p.SeasonGoals = 30 - k;
            p.SeasonMatches = 5;
        }
        g.MarketMode = "strelcu";
        Ttabf screen;
        screen.show();
        QApplication::processEvents();
        GameGrid* grid = screen.grid();
        EXPECT_EQ(grid->rowCount(), listed + 1);
        int columns = 2;
        for (int c = 0; c < 9; ++c) columns += grid->columnWidth(c);
        if (listed < 20) {
            EXPECT_EQ(grid->height(), (listed + 1) * 16 + 2);
            EXPECT_EQ(grid->width(), columns);
            ExpectFitsExactly(grid);
        } else {
            EXPECT_EQ(grid->height(), 21 * 16 + 2);
            EXPECT_EQ(grid->width(), columns + GameGrid::kScrollBarWidth);
            EXPECT_EQ(grid->verticalScrollBar()->isVisible(), listed > 20);
        }
        EXPECT_EQ(grid->cellText(listed, 0).toStdString(), std::to_string(listed) + ".");
        screen.zpetbClick();
        g.MarketMode = "";
    }
}

// Both screens open a club's team screen as "vastym" for the user's club and
// "jinytymd" for another, and keep what the team screen changed.
TEST_F(TableScreens, TeamScreenRoundTrip) {
    auto& g = Game();
    std::vector<std::string> modes;
    RegisterScreen("Tsestf", [&modes] {
        auto& s = Game();
        modes.push_back(s.TeamScreenMode.str());
        EXPECT_EQ(s.TeamScreenLeague.str(), s.CurrentLeague.Key.str());
        s.WorkTeam.Money = 777;
    });
    const int user = g.UserTeamSlot;
    g.MarketMode = "tymu";
    {
        Ttabf table;
        table.show();
        QApplication::processEvents();
        table.ukazatbClick();  // the user's own row is selected
        const int other = g.LeagueTeams[user].Position == 1 ? 2 : 1;
        Click(table.grid(), other, 1);
        table.ukazatbClick();
        table.zpetbClick();
        int otherSlot = 0;
        for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c)
            if (g.LeagueTeams[c].Position == other) otherSlot = c;
        EXPECT_EQ(g.LeagueTeams[otherSlot].Money, 777);
    }
    EXPECT_EQ(g.LeagueTeams[user].Money, 777);
    EXPECT_EQ(modes, (std::vector<std::string>{"vastym", "jinytymd"}));
    EXPECT_EQ(g.TeamScreenMode.str(), "");
    EXPECT_NE(g.WorkTeam.Money, 777);

    modes.clear();
    g.LeagueTeams[user].Money = 1;
    g.TablesMode = "liga";
    {
        Trozlosf fixtures;
        fixtures.show();
        QApplication::processEvents();
        fixtures.ukazatbClick();  // the user's own cell is selected
        const int row = fixtures.grid()->currentRow();
        const int col = fixtures.grid()->currentColumn();
        Click(fixtures.grid(), row, 1 - col);
        fixtures.ukazatbClick();
        const TFixture& f = g.LeagueSchedule[fixtures.shownRound()][row];
        EXPECT_EQ(g.LeagueTeams[col == 0 ? int(f.Away) : int(f.Home)].Money, 777);
        fixtures.zpetbClick();
    }
    EXPECT_EQ(g.LeagueTeams[user].Money, 777);
    EXPECT_EQ(modes, (std::vector<std::string>{"vastym", "jinytymd"}));
    UnregisterScreens();
}

// The largest league, a second division of 24 clubs: the table still ends
// above the buttons, with promotion and relegation rows and the clubs'
// crests (its own crests are of the fixtures' height, scaled for the table).
TEST(TableScreensFit, SecondDivisionOfTwentyFourClubs) {
    ScriptedAnswerer answerer;
    FixedSeedScope fixed(22);
    SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    SetArchivePaths(ProgramFolder(), TempFolder());
    tlvtest::NewGame("eng2", 24);
    auto& g = Game();
    for (int d = 0; d < 200 && g.LeagueRound < 6; ++d) tlvtest::PlayDays(1);
    ASSERT_EQ(g.CurrentLeague.TeamCount, 24);
    ASSERT_FALSE(g.CurrentLeague.UpperLeague.empty());
    g.MarketMode = "tymu";
    Ttabf screen;
    screen.show();
    QApplication::processEvents();
    GameGrid* grid = screen.grid();
    ASSERT_EQ(grid->rowCount(), 25);
    ExpectFitsExactly(grid);
    EXPECT_LE(grid->geometry().bottom(), screen.showSquadButton()->y());
    const uint32_t first = kZonePromotion, last = kZoneRelegation;
    EXPECT_EQ(grid->item(1, 0)->background().color(), WinColor(first));
    EXPECT_EQ(grid->item(24, 0)->background().color(), WinColor(last));
    EXPECT_EQ(screen.markers()->cellText(1, 0).toStdString(), std::string(1, g.CurrentLeague.UpperLeague.str()[3]) + "L");
    EXPECT_NE(GetCrest(g.LeagueTeams[1].Name.str(), 23), nullptr);
    tlvtest::SaveScreenshot(&screen, "league_table_24");
    screen.zpetbClick();
    g.MarketMode = "";
}

// The league day shows the round's fixtures and then its results: both go on
// with Continue; opened from the menu the screen goes back.
TEST_F(TableScreens, TheDaysFixturesAndResultsGoOnWithContinue) {
    auto& g = Game();
    g.GameOptions.SettingPreviewLeague = true;
    std::vector<std::string> backs;
    RegisterScreen("Trozlosf", [&backs] {
        Trozlosf screen;
        QTimer::singleShot(0, &screen, [&screen, &backs] {
            // The qualifier days between the rounds show their own fixtures.
            if (Game().TablesMode.str() == "repr") {
                screen.zpetbClick();
                return;
            }
            backs.push_back(screen.backButton()->Obrazek1);
            if (backs.size() == 2) tlvtest::SaveScreenshot(&screen, "round_results_continue");
            screen.zpetbClick();
        });
        screen.runIn(nullptr);
    });
    const int round = g.LeagueRound;
    for (int d = 0; d < 30 && g.LeagueRound == round; ++d) tlvtest::PlayDays(1);
    UnregisterScreens();
    EXPECT_EQ(backs, std::vector<std::string>(2, ButtonsPath + "b_pokracovat.gif"));
    EXPECT_FALSE(Day().ContinueButton);

    g.TablesMode = "liga";
    Trozlosf screen;
    screen.show();
    QApplication::processEvents();
    EXPECT_TRUE(Shows(screen.backButton(), "b_zpet"));
    EXPECT_FALSE(screen.backButton()->pixmap().isNull());
    screen.zpetbClick();
}

// A league of 24 clubs keeps its table above the bottom band and its buttons;
// a league of 18 keeps the game's row height.
TEST(LeagueTableLayout, ManyClubsStayAboveTheBottomBand) {
    for (int clubs : {18, 24}) {
        tlv::testing::MakeLeague(clubs, 2);
        SetProgramFolder(TALVORA_PROGRAM_FOLDER);
        SetArchivePaths(ProgramFolder(), TempFolder());
        Game().MarketMode = "tymu";
        Ttabf screen;
        screen.show();
        QApplication::processEvents();
        GameGrid* grid = screen.grid();
        ASSERT_EQ(grid->rowCount(), clubs + 1);
        EXPECT_LE(grid->geometry().bottom(), 438) << clubs;
        EXPECT_LE(screen.markers()->geometry().bottom(), 438) << clubs;
        EXPECT_FALSE(grid->verticalScrollBar()->isVisible()) << clubs;
        if (clubs == 18) EXPECT_EQ(grid->rowHeight(1), 16);
        if (clubs == 24) tlvtest::SaveScreenshot(&screen, "league_table_24");
        screen.zpetbClick();
        Game().MarketMode = "";
    }
}
