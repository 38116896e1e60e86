// The career viewer on files written by the game's writer: the pages' texts,
// the forum tables, the clipboard, and damaged files that keep the career shown.
#include <QApplication>
#include <QScreen>
#include <QClipboard>
#include <QDir>
#include <QFontMetrics>
#include <QFile>
#include <QFileDialog>
#include <QTimer>
#include <QHeaderView>
#include <QScrollBar>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "common/screenshots.h"
#include "common/tempdir.h"
#include "platform/core/folders.h"
#include "squad/careerfile.h"
#include "viewer/career_fixture.h"
#include "viewer/screens/brolux.h"
#include "viewer/viewerpages.h"

using namespace tlv;

namespace {

// Reads a whole golden file and drops its trailing newlines, so the line end at the end of the
// file does not count. A file that cannot be opened yields an empty string, and the comparison
// with real text then fails.
std::string Golden(const std::string& name) {
    std::ifstream in(std::string(TALVORA_SOURCE_DIR) + "/tests/viewer/golden/" + name);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string s = ss.str();
    while (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
}

// On a mismatch the actual text is left beside the test binary for review.
std::string Checked(const std::string& name, const std::string& actual) {
    // Returns the golden text rather than a verdict, so that the caller's EXPECT_EQ can print both
    // sides. The ".actual" name is relative and lands in the working directory; its added newline
    // is trimmed again by Golden, so the file can replace the golden one as it is.
    const std::string expected = Golden(name);
    if (expected != actual) std::ofstream(name + ".actual") << actual << "\n";
    return expected;
}

// Goes through ToViewerCareer without a file on disk, so the texts are already cut to the lengths
// the viewer keeps.
ViewerCareer Fixture(int players = 16) { return ToViewerCareer(tlvtest::FixtureCareer(players)); }

}  // namespace

TEST(ViewerPages, MarkAverage) {
    EXPECT_EQ(MarkAverageText(0, 0), "0");
    // Without matches the sum is ignored, and nothing is divided by zero.
    EXPECT_EQ(MarkAverageText(15, 0), "0");
    EXPECT_EQ(MarkAverageText(7, 1), "7");
    // 22 / 3 is 7.33, shown with one decimal and a comma; a whole average such as 7 / 1 gets no
    // decimal.
    EXPECT_EQ(MarkAverageText(22, 3), "7,3");
    EXPECT_EQ(MarkAverageText(10, 4), "2,5");
}

TEST(ViewerPages, ViewerKeepsShortLeagueNameAndKey) {
    const ViewerCareer c = Fixture();
    // Cut after 30 characters, counted as letters and not as UTF-8 bytes; the 30th is the space
    // before "dlouhá" and it stays.
    EXPECT_EQ(c.season(1).LeagueName, "První liga Talvorie mimořádně ");
    EXPECT_EQ(c.season(1).TeamKey, "hornivrb");
}

TEST(ViewerPages, SquadRowsShowTheGamesTexts) {
    const std::vector<SquadRow> rows = SquadRows(Fixture().file.Team);
    ASSERT_EQ(rows.size(), 16u);
    // The player generated with i = 1: value 100000 * 2, condition 80 + 1, contract 1 + 1 years,
    // wage 5000 + 250. The comma in his stored name is a separator and is not shown.
    const SquadRow& r = rows[1];
    EXPECT_EQ(r[0], "2. Jan2 Dvořák");
    EXPECT_EQ(r[4], "200,000€");
    EXPECT_EQ(r[8], "81%");
    EXPECT_EQ(r[12], "7,3");  // 22 over 3 matches
    EXPECT_EQ(r[13], "2r/5250€/m");
    EXPECT_EQ(rows[0][12], "0");  // no match
    // The borrowed player at index 13. His negative value and contract are shown with their signs,
    // and his wage follows the usual formula: 5000 + 250 * 13 = 8250.
    EXPECT_EQ(rows[13][0], "14. Petr Hostující");
    EXPECT_EQ(rows[13][4], "-7€");
    EXPECT_EQ(rows[13][13], "-12r/8250€/m");
    EXPECT_EQ(rows[3][0], "4. Jan4 Dvořák");  // the generated player's "*" is not shown
}

TEST(ViewerPages, GeneralPage) {
    ViewerCareer c = Fixture();
    GeneralPage g = BuildGeneralPage(c);
    EXPECT_EQ(g.title, "SK Horní Vrbno - 2. sezóna");
    // Three thousand million does not fit a signed 32-bit integer, so a narrowing of the amount
    // anywhere on the way would show here.
    EXPECT_EQ(g.money, "3,000,000,000€");
    EXPECT_EQ(g.capacity, "12500 míst");
    EXPECT_EQ(g.finance[1], "-1,500,000€");
    // 40 + 2: the percentage comes from season 2, the running one.
    EXPECT_EQ(g.successPercent, 42);
    EXPECT_TRUE(g.opponentCaptionVisible);
    // The caption depends on the opponent's name alone; an empty name hides it.
    c.file.Opponent.clear();
    EXPECT_FALSE(BuildGeneralPage(c).opponentCaptionVisible);
}

TEST(ViewerPages, SeasonStatistics) {
    ViewerCareer c = Fixture();
    // A finished season of 34 rounds: 35 chart points, the axis ends at 34.
    SeasonStatsPage p = BuildSeasonStats(c, 1);
    EXPECT_TRUE(p.played);
    // The chart starts with a 0 at index 0, so a round's number is also its index: 34 rounds give
    // 35 points.
    EXPECT_EQ(p.chartPoints.size(), 35u);
    EXPECT_EQ(p.chartPoints[0], 0);
    EXPECT_EQ(p.chartHorizontalMax, 34);
    EXPECT_EQ(p.chartVerticalMax, 18);
    // Positions counts from 0, so index 33 is round 34. The fixture stores 1 + (33 * 7 + 1) % 18 =
    // 17 there.
    EXPECT_EQ(p.selectedRow, c.season(1).Positions[33]);
    EXPECT_EQ(p.table.size(), 18u);
    EXPECT_TRUE(p.tableWide);
    EXPECT_EQ(p.table[2][0], "3.");
    EXPECT_EQ(p.records[0][2], "5:0");
    // The fixture stores this record as name, value, rank; the page swaps the last two. Club
    // records such as the 5:0 above keep their order.
    EXPECT_EQ(p.records[2][1], "2.");  // rank before the value
    EXPECT_EQ(p.records[2][2], "17");
    // Built from the goals of the two finalists, 2 and 1. A final without clubs has an empty
    // score.
    EXPECT_EQ(p.finals[2][5], "2:1");
    EXPECT_EQ(p.finals[0][5], "");
    EXPECT_FALSE(p.previousVisible);
    EXPECT_TRUE(p.nextVisible);
    // The running season: the club's position after the last played round,
    // the axis as long as the season.
    p = BuildSeasonStats(c, 2);
    // LeagueRound is 13, the round to come, so the last played one is 12, at index 11: 1 + (11 * 7
    // + 2) % 18 = 8. Twelve rounds and the leading 0 give 13 points.
    EXPECT_EQ(p.selectedRow, c.season(2).Positions[11]);
    EXPECT_EQ(p.chartHorizontalMax, 34);
    EXPECT_EQ(p.chartPoints.size(), 13u);
    EXPECT_TRUE(p.previousVisible);
    EXPECT_FALSE(p.nextVisible);
    // Before its second round nothing of it is shown but cups, finals, transfers.
    c.file.LeagueRound = 1;
    p = BuildSeasonStats(c, 2);
    EXPECT_FALSE(p.played);
    EXPECT_EQ(p.cups[2], "Skupiny");
    // A finished season without a stored position selects nothing and has an
    // empty chart.
    c.file.Seasons[0].Positions.fill(0);
    // A 0 in Positions means that no position is stored. Season 1 still counts as finished
    // although LeagueRound is now 1, because a later season follows it.
    p = BuildSeasonStats(c, 1);
    EXPECT_EQ(p.selectedRow, 0);
    EXPECT_TRUE(p.chartPoints.empty());
}

TEST(ViewerPages, ASingleSeasonHasNoPagingButtons) {
    CareerFile f = tlvtest::FixtureCareer(11);
    // Dropping season 2 makes season 1 the last and therefore the running one, with no neighbour
    // on either side.
    f.Seasons.resize(1);
    const ViewerCareer c = ToViewerCareer(f);
    const SeasonStatsPage s = BuildSeasonStats(c, 1);
    EXPECT_FALSE(s.previousVisible);
    EXPECT_FALSE(s.nextVisible);
    EXPECT_EQ(s.chartHorizontalMax, 34);  // the running season: as long as the season
    const LoadedGamesPage l = BuildLoadedGames(c, 1);
    EXPECT_FALSE(l.previousVisible);
    EXPECT_FALSE(l.nextVisible);
}

TEST(ViewerPages, LoadedGames) {
    ViewerCareer c = Fixture();
    LoadedGamesPage p = BuildLoadedGames(c, 2);
    EXPECT_EQ(p.title, "Nahrané hry - 2. sezóna");
    // The season number can be read back from the title; a title without a number gives 0.
    EXPECT_EQ(SeasonFromTitle(p.title), 2);
    ASSERT_EQ(p.rows.size(), 2u);
    // The first entry of season 2: 10 * 2 percent, round 2.
    EXPECT_EQ(p.rows[0], (std::array<std::string, 4>{"1.", "Kolo 2: Doma", "20%", "FK Lesná"}));
    c.file.Seasons[0].LoadedGames.clear();
    EXPECT_TRUE(BuildLoadedGames(c, 1).rows.empty());
    EXPECT_EQ(SeasonFromTitle("bez čísla"), 0);
}

TEST(ViewerPages, ForumTables) {
    const std::string squad = JoinLines(SquadExportLines(SquadRows(Fixture(16).file.Team)));
    EXPECT_EQ(squad, Checked("squad16.txt", squad));
    auto count = [](const std::vector<std::string>& lines, const std::string& l) {
        return std::count(lines.begin(), lines.end(), l);
    };
    // Rows are one caption row, one per player and the separators: 12, 18 and 33 for the three
    // squads. Each separator row is made of 8 empty cells, which is what the second count relies
    // on.
    for (auto [players, separators] : {std::pair{11, 0}, std::pair{16, 1}, std::pair{30, 2}}) {
        const auto lines = SquadExportLines(SquadRows(Fixture(players).file.Team));
        EXPECT_EQ(count(lines, "    [tr]"), 1 + players + separators) << players;
        EXPECT_EQ(count(lines, "        [td][/td]"), 8 * separators) << players;
    }
    const SeasonStatsPage p = BuildSeasonStats(Fixture(), 2);
    const std::string table = JoinLines(TableExportLines(p.table));
    EXPECT_EQ(table, Checked("table18.txt", table));
}

// Gives each test its own folder holding a saved career of 16 players, and a viewer that has not
// opened it yet. The folder is declared before the window and so outlives it.
class BroluxWindow : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir.file("kariera.kar");
        SaveCareerFile(tlvtest::FixtureCareer(16), path);
        // The export calls must return at once, because the tests look at Form1 after them.
        w.setModalExports(false);
    }
    tlvtest::TempDir dir;
    std::string path;
    Tbroluxf w;
};

TEST_F(BroluxWindow, NothingBeforeAFileIsOpened) {
    EXPECT_FALSE(w.ViewerFileLoaded());
    w.showStats();
    // The window is never shown in this test, so isVisible would be false for any child;
    // isVisibleTo asks whether the page would appear with the window.
    EXPECT_FALSE(w.kfr1->isVisibleTo(&w));
    EXPECT_FALSE(w.Exporttmu1Click());
    EXPECT_FALSE(w.E1Click());
    EXPECT_FALSE(w.Form1->isVisible());
}

TEST_F(BroluxWindow, OpensAGameFileAndFillsItsPages) {
    // Must come first: a child reports isVisible only when its top window is shown.
    w.show();
    std::string error;
    ASSERT_TRUE(w.openFile(path, &error)) << error;
    EXPECT_TRUE(w.ofr1->isVisible());
    EXPECT_FALSE(w.sfr1->isVisible());
    EXPECT_EQ(w.ofr1->tyml->text().toStdString(), "SK Horní Vrbno - 2. sezóna");
    EXPECT_EQ(w.ofr1->moneyl->text().toStdString(), "3,000,000,000€");

    w.showSquad();
    EXPECT_TRUE(w.sfr1->isVisible());
    // One caption row and 16 players, so player n stands in row n.
    EXPECT_EQ(w.sfr1->hraci->rowCount(), 17);
    EXPECT_EQ(w.sfr1->hraci->text(0, 0), "Jméno hráče");
    EXPECT_EQ(w.sfr1->hraci->text(16, 0), "16. Jan16 Dvořák");
    EXPECT_EQ(w.sfr1->hraci->height(), w.sfr1->hraci->fittedHeight(17));

    w.showStats();
    EXPECT_TRUE(w.kfr1->isVisible());
    // The statistics open on the running season, not on the first one.
    EXPECT_EQ(w.kfr1->Lcsez->text(), "2");
    EXPECT_EQ(w.kfr1->SGtab->rowCount(), 19);
    EXPECT_EQ(w.kfr1->Chart->pointCount(), 13);
    EXPECT_TRUE(w.kfr1->Chart->verticalInverted());
    EXPECT_EQ(w.kfr1->karfr->SGkoupe->rowCount(), 7);
    EXPECT_EQ(w.kfr1->karfr->SGkoupe->width(), 261);
    EXPECT_EQ(w.kfr1->karfr->SGkoupe->text(1, 2), "1,250,000€");
    // Only one sale is stored, yet the grid keeps its rows; those without a sale are blank.
    EXPECT_EQ(w.kfr1->karfr->SGprodej->rowCount(), 6);
    EXPECT_EQ(w.kfr1->karfr->SGprodej->width(), 244);
    EXPECT_EQ(w.kfr1->karfr->SGprodej->text(2, 2), "");
    EXPECT_EQ(w.kfr1->karfr->SGvymena->text(1, 3), "-150,000€");
    EXPECT_FALSE(w.kfr1->Image2->isVisible());
    // Image1 goes one season back. At season 1 nothing earlier is left, so the button hides.
    w.kfr1->Image1->click();
    EXPECT_EQ(w.kfr1->Lcsez->text(), "1");
    EXPECT_EQ(w.kfr1->Chart->pointCount(), 35);
    EXPECT_EQ(w.kfr1->Chart->horizontalMax(), 34);
    EXPECT_FALSE(w.kfr1->Image1->isVisible());
    // The caption row of a grid stays in view when the grid scrolls to the
    // club's row; the cup and record grids have no caption row: their first
    // row is data like the others.
    KarGrid* tab = w.kfr1->SGtab;
    EXPECT_TRUE(tab->horizontalHeader()->isVisible());
    EXPECT_EQ(tab->horizontalHeaderItem(1)->text().toStdString(), "Ligová tabulka");
    // The caption texts stay in row 0, which is hidden while the header shows them. Row numbers in
    // the data therefore still start at 1.
    EXPECT_EQ(tab->text(0, 1), "Ligová tabulka");
    EXPECT_TRUE(tab->isRowHidden(0));
    // Season 1 is on show and the club ended it 17th of 18, so the grid had to scroll down to its
    // row.
    EXPECT_GT(tab->verticalScrollBar()->value(), 0);
    for (KarGrid* g : {w.kfr1->SGpohary, w.kfr1->SGnej}) {
        EXPECT_FALSE(g->horizontalHeader()->isVisible());
        EXPECT_FALSE(g->isRowHidden(0));
        EXPECT_NE(g->item(0, 1)->background().color(), KarColor(kKarFixed));
    }
    EXPECT_EQ(w.kfr1->SGpohary->text(0, 0), "Národní pohár");
    // The league table's captions are whole; the chart counts rounds and
    // positions from 1, with position 1 at the top.
    {
        const QFontMetrics fm(tab->horizontalHeader()->font());
        for (int c = 1; c < 4; ++c)
            EXPECT_GE(tab->columnWidth(c), fm.horizontalAdvance(tab->horizontalHeaderItem(c)->text()) + 4) << c;
        // The rank column must hold a two-digit rank with its dot, and 8 pixels of margin.
        EXPECT_GE(tab->columnWidth(0), QFontMetrics(tab->font()).horizontalAdvance("24.") + 8);
        int columns = 0;
        for (int c = 0; c < 4; ++c) columns += tab->columnWidth(c);
        // All four columns fit without sideways scrolling, and the grid ends before Pumisteni
        // begins.
        EXPECT_GE(tab->width(), columns);
        EXPECT_LE(tab->geometry().right(), w.kfr1->Pumisteni->geometry().left());
        EXPECT_EQ(w.kfr1->Chart->verticalMin(), 1);
        EXPECT_EQ(w.kfr1->Chart->horizontalMin(), 1);
        EXPECT_FALSE(w.kfr1->Chart->axisLabels().contains("0"));
    }

    // Screenshots of each page for review (build/screenshots).
    const QString shots = QString(TALVORA_PROGRAM_FOLDER) + "/../screenshots";
    QDir().mkpath(shots);
    // grab paints the window itself, so nothing that covers it on the screen gets into the
    // picture.
    auto shoot = [&](const char* name) { EXPECT_TRUE(w.grab().save(shots + "/brolux_" + name + ".png")); };
    shoot("statistics");
    w.showGeneral();
    shoot("general");
    w.showSquad();
    shoot("squad");

    w.showLoaded();
    EXPECT_TRUE(w.lfr1->isVisible());
    // Opens on season 2 although the statistics page was left on season 1: paging there does not
    // carry over to this page.
    EXPECT_EQ(w.lfr1->nadpis->text().toStdString(), "Nahrané hry - 2. sezóna");
    EXPECT_EQ(w.lfr1->loady->rowCount(), 3);
    w.lfr1->Image1->click();
    EXPECT_EQ(w.lfr1->nadpis->text().toStdString(), "Nahrané hry - 1. sezóna");
    shoot("loaded");
}

TEST_F(BroluxWindow, ExportsGoToTheWindowAndTheClipboard) {
    ASSERT_TRUE(w.openFile(path));
    ASSERT_TRUE(w.Exporttmu1Click());
    EXPECT_TRUE(w.Form1->isVisible());
    // The export window stands in the middle of the screen.
    ASSERT_NE(w.Form1->screen(), nullptr);
    const QPoint middle = w.Form1->screen()->availableGeometry().center();
    // (within the width of a window frame)
    EXPECT_LE((w.Form1->geometry().center() - middle).manhattanLength(), 8);
    // ForumTables compares the same golden text with a career built in memory; here it has passed
    // through a saved file and the window.
    EXPECT_EQ(w.Form1->text(), Golden("squad16.txt"));
    w.Form1->Button2->click();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), Golden("squad16.txt"));
    // The second export replaces the text in the same window, and this test never calls showStats
    // before it.
    ASSERT_TRUE(w.E1Click());
    EXPECT_EQ(w.Form1->text(), Golden("table18.txt"));
}

TEST_F(BroluxWindow, ADamagedFileKeepsTheCareerShown) {
    ASSERT_TRUE(w.openFile(path));
    const std::string good = w.ofr1->tyml->text().toStdString();
    // The same career cut in its squad: refused, the first one stays.
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    f.close();
    const std::string cut = dir.file("cut.kar");
    QFile out(QString::fromStdString(cut));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Only the last 40 bytes are missing, so the error appears late in the reading. A reader that
    // filled the shown career as it went would leave a mixture behind.
    out.write(bytes.left(bytes.size() - 40));
    out.close();
    std::string error;
    EXPECT_FALSE(w.openFile(cut, &error));
    EXPECT_NE(error.find("poškozený"), std::string::npos) << error;
    EXPECT_TRUE(w.ViewerFileLoaded());
    EXPECT_EQ(w.ofr1->tyml->text().toStdString(), good);
    // Compares the whole career and not just the title. The expected one also passes through
    // ToViewerCareer, because the viewer holds shortened texts.
    EXPECT_EQ(w.career()->file, ToViewerCareer(tlvtest::FixtureCareer(16)).file);
    EXPECT_FALSE(w.openFile(dir.file("chybi.kar"), &error));
    EXPECT_TRUE(w.ViewerFileLoaded());
}

// A squad of 30 does not fit the page: the grid keeps to the page and scrolls
// to its last player.
TEST(BroluxSquad, ThirtyPlayersAreAllReachable) {
    tlvtest::TempDir dir;
    const std::string path = dir.file("kariera30.kar");
    SaveCareerFile(tlvtest::FixtureCareer(30), path);
    Tbroluxf w;
    w.show();
    ASSERT_TRUE(w.openFile(path));
    w.showSquad();
    // Lets the pending layout and scroll bar events run before sizes are read.
    QApplication::processEvents();
    KarGrid* grid = w.sfr1->hraci;
    ASSERT_EQ(grid->rowCount(), 31);
    EXPECT_EQ(grid->text(30, 0).substr(0, 4), "30. ");
    EXPECT_LE(grid->geometry().bottom(), w.sfr1->height());
    EXPECT_TRUE(grid->verticalScrollBar()->isVisible());
    grid->scrollToItem(grid->item(30, 0));
    QApplication::processEvents();
    // The rectangle is relative to the viewport, so it is compared with the viewport's; contains
    // demands the whole row and not just its upper edge.
    const QRect last = grid->visualItemRect(grid->item(30, 0));
    EXPECT_TRUE(grid->viewport()->rect().contains(last)) << last.y();
    // Every column stays whole beside the scroll bar.
    int columns = 0;
    for (int c = 0; c < grid->columnCount(); ++c) columns += grid->columnWidth(c);
    // The viewport's width leaves out the scroll bar, so the columns must fit in what remains
    // beside it.
    EXPECT_GE(grid->viewport()->width(), columns);
    tlvtest::SaveScreenshot(&w, "brolux_squad30");
}

// The open dialog starts in the folder the game exports its career files to.
TEST(BroluxSquad, TheOpenDialogStartsInTheCareerFolder) {
    tlvtest::TempDir user;
    SetUserFolder(user.path());
    // The folder must exist, because canonicalPath is empty for a missing one and the comparison
    // below would mean nothing.
    QDir().mkpath(QString::fromStdString(CareerFolder()));
    Tbroluxf w;
    w.show();
    QString shown;
    // Button1Click blocks in the dialog, so the timer finds the dialog among the top-level
    // widgets, notes its folder and rejects it; only then does the call return.
    QTimer::singleShot(50, [&shown] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(top); d && d->isVisible()) {
                shown = d->directory().absolutePath();
                d->reject();
            }
    });
    w.Button1Click();
    // Canonical paths resolve symbolic links, through which the temporary folder may be reached.
    EXPECT_EQ(QDir(shown).canonicalPath(), QDir(QString::fromStdString(CareerFolder())).canonicalPath());
    // The user folder is global and must not point to the temporary folder once that is gone.
    SetUserFolder("");
}
