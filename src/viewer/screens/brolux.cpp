/*
 * Shows a career file on four pages that share one fixed area, with one page visible at a time.
 * openFile stores the career in career_ and fills the general and squad pages at once; the
 * statistics and loaded-games pages are filled for one season when they are opened or an arrow is
 * clicked. Build functions prepare the data, and each page's fill copies it into labels and grids.
 * The arrows and exports read their input back from those widgets, so the texts on the pages are
 * state as well as display. Without a career, the menu's page and export commands do nothing.
 */
#include "viewer/screens/brolux.h"

#include <QFontMetrics>
#include <QHeaderView>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/core/folders.h"
#include "platform/core/text.h"

namespace tlv {
namespace {

constexpr int kPageWidth = 900;
constexpr int kPageHeight = 560;

// The parent owns the label. The height is always 18 pixels, so callers that choose a larger font,
// such as the page titles, raise it themselves.
QLabel* label(QWidget* parent, const QString& text, int x, int y, int w = 200, bool bold = false) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, 18);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QString q(const std::string& s) { return QString::fromStdString(s); }

QToolButton* arrow(QWidget* parent, Qt::ArrowType dir, int x, int y) {
    auto* b = new QToolButton(parent);
    b->setArrowType(dir);
    b->setGeometry(x, y, 26, 22);
    b->setAutoRaise(true);
    return b;
}

// Colours the rows from the given one to the last: odd rows get kKarBackground, even rows
// kKarEvenRow. It covers only the rows present at the call, so it has to follow a change of the
// row count.
void alternateRows(KarGrid* g, int from) {
    for (int r = from; r < g->rowCount(); ++r)
        for (int c = 0; c < g->columnCount(); ++c) {
            QTableWidgetItem* it = g->item(r, c);
            // A table cell that was never set has no item, and the colour needs one to be stored
            // in.
            if (!it) {
                it = new QTableWidgetItem;
                g->setItem(r, c, it);
            }
            it->setBackground(KarColor(r % 2 ? kKarBackground : kKarEvenRow));
        }
}

}  // namespace

ViewerPage::ViewerPage(QWidget* parent) : QFrame(parent) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, KarColor(kKarBackground));
    setPalette(p);
    setGeometry(0, 0, kPageWidth, kPageHeight);
    // Hidden explicitly, so showing the main window doesn't bring up all the pages at once;
    // showOnly reveals the chosen one.
    hide();
}

// ---------------------------------------------------------------------------

Tofr::Tofr(QWidget* parent) : ViewerPage(parent) {
    setObjectName("ofr1");
    tyml = label(this, "", 20, 12, 700, true);
    QFont f = tyml->font();
    f.setPointSize(14);
    tyml->setFont(f);
    tyml->setFixedHeight(26);
    label(this, "ÚPLNOST SEZÓNY:", 20, 60, 160, true);
    Guplnost = new QProgressBar(this);
    Guplnost->setGeometry(180, 60, 220, 18);
    Guplnost->setRange(0, 100);
    label(this, "Příští kolo:", 20, 90, 160, true);
    pristikolol = label(this, "", 180, 90, 400);
    souperCaption = label(this, "Soupeř:", 20, 112, 160, true);
    souperl = label(this, "", 180, 112, 400);
    souptabl = label(this, "", 180, 134, 400);
    Lsezona = label(this, "", 20, 160, 400, true);
    label(this, "Začátek kariéry:", 20, 190, 160, true);
    startl = label(this, "", 20, 210, 200);
    label(this, "Datum uložení:", 240, 190, 160, true);
    savedl = label(this, "", 240, 210, 200);
    label(this, "MOŽNÝCH BODŮ:", 20, 250, 160, true);
    Guspesnost = new QProgressBar(this);
    Guspesnost->setGeometry(180, 250, 220, 18);
    Guspesnost->setRange(0, 100);
    label(this, "PENÍZE:", 20, 290, 160, true);
    moneyl = label(this, "", 180, 290, 220);
    label(this, "Peníze od UEFA:", 20, 312, 160, true);
    uefal = label(this, "", 180, 312, 220);
    label(this, "STADION:", 20, 334, 160, true);
    stadionl = label(this, "", 180, 334, 220);
    // Captions and amounts are paired by index alone and share a height: pair 0 lies at 290 and
    // pair 6 at 290 + 6 * 22 = 422. The order of kFinanceCaptions must therefore match that of
    // GeneralPage's finance.
    for (std::size_t i = 0; i < 7; ++i) {
        label(this, kFinanceCaptions[i], 440, 290 + int(i) * 22, 150, true);
        financel[i] = label(this, "", 600, 290 + int(i) * 22, 170);
    }
}

void Tofr::fill(const GeneralPage& g) {
    tyml->setText(q(g.title));
    // QProgressBar ignores a value outside its range, so an unclamped 120 would leave the bar of
    // the file opened before; clamped, it shows 100.
    Guplnost->setValue(std::clamp(g.completeness, 0, 100));
    pristikolol->setText(q(g.nextRound));
    souperl->setText(q(g.opponent));
    souperCaption->setVisible(g.opponentCaptionVisible);
    souptabl->setText(q(g.opponentStanding));
    Lsezona->setText(q(g.seasonText));
    startl->setText(q(g.startText));
    savedl->setText(q(g.exportText));
    Guspesnost->setValue(std::clamp(g.successPercent, 0, 100));
    moneyl->setText(q(g.money));
    uefal->setText(q(g.europeanIncome));
    stadionl->setText(q(g.capacity));
    for (std::size_t i = 0; i < 7; ++i) financel[i]->setText(q(g.finance[i]));
}

// ---------------------------------------------------------------------------

Tkfr::Tkfr(QWidget* parent) : ViewerPage(parent) {
    setObjectName("kfr1");
    Image1 = arrow(this, Qt::LeftArrow, 10, 8);
    Image1->setObjectName("Image1");
    Lcsez = label(this, "", 40, 10, 30, true);
    Image2 = arrow(this, Qt::RightArrow, 70, 8);
    Image2->setObjectName("Image2");
    label(this, "Tým:", 110, 10, 40, true);
    Ltym = label(this, "", 150, 10, 250);
    label(this, "Liga:", 110, 30, 40, true);
    Lliga = label(this, "", 150, 30, 250);
    Guspech = new QProgressBar(this);
    Guspech->setOrientation(Qt::Vertical);
    Guspech->setRange(0, 100);
    Guspech->setTextVisible(false);
    Guspech->setGeometry(10, 40, 18, 60);
    Luspech = label(this, "", 32, 80, 50, true);

    SGpohary = new KarGrid(3, 2, this);
    SGpohary->setFixedRows(0);  // captions in column 0, every row is data
    SGpohary->setGeometry(420, 8, 300, SGpohary->fittedHeight(3));
    SGpohary->setColumnWidth(0, 110);
    SGpohary->setColumnWidth(1, 180);
    SGpohary->setText(0, 0, "Národní pohár");
    SGpohary->setText(1, 0, "Pohár UEFA");
    SGpohary->setText(2, 0, "Liga mistrů");
    for (int r = 1; r < 3; ++r) SGpohary->item(r, 0)->setBackground(KarColor(kKarFixed));
    for (int r = 0; r < 3; ++r) SGpohary->item(r, 0)->setForeground(Qt::white);

    SGfinale = new KarGrid(5, 6, this);
    SGfinale->setGeometry(420, 66, 470, SGfinale->fittedHeight(5));
    SGfinale->setHeader({"Finále", "První tým", "Stát", "Druhý tým", "Stát", "V"});
    const int fw[6] = {90, 140, 36, 140, 36, 28};
    for (int c = 0; c < 6; ++c) SGfinale->setColumnWidth(c, fw[c]);
    // This order must match that of the rows in p.finals, because fill puts finals[0] beside the
    // first caption, finals[1] beside the second and so on without comparing names.
    const char* fr[4] = {"Superpohár", "Pohár UEFA", "Národní pohár", "Liga mistrů"};
    for (int r = 1; r <= 4; ++r) {
        SGfinale->setText(r, 0, fr[r - 1]);
        SGfinale->item(r, 0)->setBackground(KarColor(kKarFixed));
        SGfinale->item(r, 0)->setForeground(Qt::white);
    }

    SGnej = new KarGrid(5, 4, this);
    SGnej->setFixedRows(0);  // captions in column 0, every row is data
    SGnej->setGeometry(10, 110, 400, SGnej->fittedHeight(5));
    const char* nr[5] = {"NEJ Výhra", "NEJ Prohra", "NEJ Střelec", "NEJ Známky", "NEJ Brankář"};
    for (int r = 0; r < 5; ++r) {
        SGnej->setText(r, 0, nr[r]);
        SGnej->item(r, 0)->setBackground(KarColor(kKarFixed));
        SGnej->item(r, 0)->setForeground(Qt::white);
    }
    for (int r = 1; r < 5; ++r)
        for (int c = 1; c < 4; ++c) {
            SGnej->setText(r, c, "");
            SGnej->item(r, c)->setBackground(KarColor(kKarBackground));
            SGnej->item(r, c)->setForeground(Qt::black);
        }
    SGnej->setColumnWidth(0, 90);
    SGnej->setColumnWidth(1, 140);
    SGnej->setColumnWidth(2, 60);
    SGnej->setColumnWidth(3, 100);

    // Builds one of the three leader tables: a header and three ranked rows. The ranks in column 0
    // are written here once, and fill later writes only columns 1 to 3.
    auto top = [this](const char* head, const char* value, int y) {
        auto* g = new KarGrid(4, 4, this);
        g->setGeometry(10, y, 400, g->fittedHeight(4));
        g->setHeader({"", head, value, "Z týmu"});
        g->setColumnWidth(0, 24);
        g->setColumnWidth(1, 170);
        g->setColumnWidth(2, 50);
        g->setColumnWidth(3, 150);
        for (int r = 1; r <= 3; ++r) {
            g->setText(r, 0, std::to_string(r) + ".");
            g->item(r, 0)->setBackground(KarColor(kKarFixed));
            g->item(r, 0)->setForeground(Qt::white);
        }
        return g;
    };
    SGstrelci = top("Nejlepší střelci", "Gólů", 202);
    SGhraci = top("Nejlepší hráči", "Zn", 275);
    SGbrankari = top("Nejlepší brankáři", "Pr", 348);

    SGtab = new KarGrid(2, 4, this);
    SGtab->setGeometry(420, 160, 172, 16 * 17 + 1);
    SGtab->setHeader({"", "Ligová tabulka", "Bodů", "Skóre"});
    {
        // 172 pixels as laid out, unless the captions need more: every
        // caption is shown whole.
        const QFontMetrics fm(SGtab->horizontalHeader()->font());
        const int pad = 5;  // the caption's left padding and a little room
        // Each column takes the larger of its planned width and its caption's need. The planned
        // widths add up to 164, which the floor below raises to 172. If "Ligová tabulka" measures
        // 90 pixels, its column becomes 95 and the table 24 + 95 + 26 + 42 = 187 wide.
        const int widths[4] = {std::max(24, fm.horizontalAdvance("24.") + 2 * pad),
                               std::max(72, fm.horizontalAdvance("Ligová tabulka") + pad),
                               std::max(26, fm.horizontalAdvance("Bodů") + pad),
                               std::max(42, fm.horizontalAdvance("Skóre") + pad)};
        tableWidth_ = 0;
        for (int c = 0; c < 4; ++c) {
            SGtab->setColumnWidth(c, widths[c]);
            tableWidth_ += widths[c];
        }
        tableWidth_ = std::max(tableWidth_, 172);
        SGtab->resize(tableWidth_, SGtab->height());
    }

    Pumisteni = new QFrame(this);
    Pumisteni->setObjectName("Pumisteni");
    // Beside the table with its scroll bar, up to the page's right edge.
    const int chartLeft = std::max(620, 420 + tableWidth_ + 17 + 2);
    Pumisteni->setGeometry(chartLeft, 160, 890 - chartLeft, 274);
    label(Pumisteni, "Umístění v lize", 4, 0, 160, true);
    Chart = new KarPositionChart(Pumisteni);
    Chart->setGeometry(0, 18, 890 - chartLeft, 256);

    // The three grids stand side by side with gaps of 24 pixels. Their content doesn't come from
    // fill: showStatsSeason hands the season to showSeason separately, so both calls are needed to
    // change the page.
    karfr = new Tkarfram(this, true);
    karfr->setFixedSize(890, 110);
    karfr->move(4, 440);
    karfr->SGkoupe->setGeometry(0, 0, 244, karfr->SGkoupe->fittedHeight(6));
    karfr->SGprodej->setGeometry(268, 0, 244, karfr->SGprodej->fittedHeight(6));
    karfr->SGvymena->setGeometry(536, 0, 335, karfr->SGvymena->fittedHeight(6));
}

// The label is the only record of the season on show, and the arrows step from the number read
// here. n starts at 0, below the first valid season, for a label that fill has not written yet.
int Tkfr::shownSeason() const {
    int n = 0;
    TryStrToInt(Lcsez->text().toStdString(), n);
    return n;
}

void Tkfr::fill(const SeasonStatsPage& p) {
    Ltym->setText(q(p.team));
    Lliga->setText(q(p.league));
    Lcsez->setText(QString::number(p.season));
    Guspech->setValue(std::clamp(p.success, 0, 100));
    Luspech->setText(q(p.successText));
    for (int r = 0; r < 3; ++r) SGpohary->setText(r, 1, p.cups[std::size_t(r)]);
    // The column index is used unshifted, so entry 0 of a finals row is never shown: column 0
    // keeps the caption from the constructor. The records and leader tables below shift instead,
    // and their entry 0 goes to column 1.
    for (int r = 0; r < 4; ++r)
        for (int c = 1; c < 6; ++c) SGfinale->setText(r + 1, c, p.finals[std::size_t(r)][std::size_t(c)]);
    SGfinale->selectRow(1);
    // When p.played is false these grids are only hidden and keep the texts of the season shown
    // before. Code that reads them has to check their visibility first, as E1Click does.
    for (KarGrid* g : {SGnej, SGstrelci, SGhraci, SGbrankari, SGtab}) g->setVisible(p.played);
    Pumisteni->setVisible(p.played);
    if (p.played) {
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c) SGnej->setText(r, c + 1, p.records[std::size_t(r)][std::size_t(c)]);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                SGstrelci->setText(r + 1, c + 1, p.scorers[std::size_t(r)][std::size_t(c)]);
                SGhraci->setText(r + 1, c + 1, p.players[std::size_t(r)][std::size_t(c)]);
                SGbrankari->setText(r + 1, c + 1, p.goalkeepers[std::size_t(r)][std::size_t(c)]);
            }
        SGtab->setRows(int(p.table.size()) + 1);
        for (int r = 0; r < int(p.table.size()); ++r)
            for (int c = 0; c < 4; ++c) SGtab->setText(r + 1, c, p.table[std::size_t(r)][std::size_t(c)]);
        // The table grows by the scroll bar's 17 pixels instead of giving up column width, so the
        // last column isn't covered.
        SGtab->resize(p.tableWide ? tableWidth_ + 17 : tableWidth_, SGtab->height());
        SGtab->setVerticalScrollBarPolicy(p.tableWide ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        SGtab->clearSelection();
        // selectedRow counts grid rows with the header as row 0, so the first team is 1, and 0 or
        // less means that no team is marked. The range leaves out column 0, the place.
        if (p.selectedRow > 0) {
            SGtab->setCurrentCell(p.selectedRow, 1);
            SGtab->setRangeSelected(QTableWidgetSelectionRange(p.selectedRow, 1, p.selectedRow, 3), true);
        }
        Chart->clear();
        if (!p.chartPoints.empty()) {
            std::array<int, kKarRounds> pos{};
            // Entry 0 of chartPoints is skipped: with four entries, 1 to 3 land in pos[0] to
            // pos[2] and the other rounds stay 0. The second test stops at kKarRounds, so a longer
            // list can't write past the array.
            for (std::size_t i = 1; i < p.chartPoints.size() && i <= pos.size(); ++i) pos[i - 1] = p.chartPoints[i];
            Chart->showPositions(pos, p.chartVerticalMax, p.chartHorizontalMax);
        }
    }
    Image1->setVisible(p.previousVisible);
    Image2->setVisible(p.nextVisible);
}

// ---------------------------------------------------------------------------

Tsfr::Tsfr(QWidget* parent) : ViewerPage(parent) {
    setObjectName("sfr1");
    tyml = label(this, "", 10, 8, 400, true);
    QFont f = tyml->font();
    f.setPointSize(14);
    tyml->setFont(f);
    tyml->setFixedHeight(26);
    leftPanel = new QFrame(this);
    leftPanel->setGeometry(0, 40, 4, 100);
    rightPanel = new QFrame(this);
    rightPanel->setGeometry(776, 40, 4, 100);
    label(this, "Stadion:", 10, 40, 70, true);
    stadionl = label(this, "", 80, 40, 200);
    label(this, "Kapacita:", 290, 40, 70, true);
    kapacital = label(this, "", 360, 40, 120);
    label(this, "Vybavení:", 10, 60, 70, true);
    vybavenil = label(this, "", 80, 60, 40);
    label(this, "Trávník:", 130, 60, 60, true);
    travnikl = label(this, "", 190, 60, 40);
    label(this, "Peníze:", 290, 60, 70, true);
    penizel = label(this, "", 360, 60, 200);
    hraci = new KarGrid(31, kSquadColumns, this);
    hraci->setObjectName("hraci");
    hraci->move(4, 84);
    const int widths[kSquadColumns] = {170, 20, 36, 24, 86, 24, 24, 22, 40, 22, 22, 22, 30, 110};
    // The widths add up to 652, and the 2 pixels added here make the grid 654 wide. fill
    // calculates the same sum again from the live columns.
    int total = 2;
    for (int c = 0; c < kSquadColumns; ++c) {
        hraci->setColumnWidth(c, widths[c]);
        total += widths[c];
    }
    hraci->resize(total, 100);
    hraci->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hraci->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void Tsfr::fill(const SquadPage& p) {
    tyml->setText(q(p.title));
    stadionl->setText(q(p.stadium));
    vybavenil->setText(q(p.equipment));
    travnikl->setText(q(p.pitch));
    penizel->setText(q(p.money));
    kapacital->setText(q(p.capacity));
    // The grid is opened to its full 31 rows and emptied before the new squad goes in, then cut to
    // the header plus k players. A smaller squad thus leaves no names from the file opened before.
    hraci->setRows(31);
    hraci->clearTexts();
    alternateRows(hraci, 1);
    hraci->setHeader({SquadHeader().begin(), SquadHeader().end()});
    const int k = int(p.rows.size());
    for (int r = 0; r < k; ++r)
        for (int c = 0; c < kSquadColumns; ++c) hraci->setText(r + 1, c, p.rows[std::size_t(r)][std::size_t(c)]);
    hraci->setRows(k + 1);
    alternateRows(hraci, 1);
    // A squad taller than the page keeps the page's height and scrolls, so
    // every player stays reachable.
    int h = hraci->fittedHeight(k + 1);
    // The grid starts at 84, so 560 - 84 - 4 = 472 pixels are left for it. A squad that needs
    // exactly that still fits without a scroll bar.
    const int room = kPageHeight - hraci->y() - 4;
    const int scrollBar = hraci->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int columns = 2;
    for (int c = 0; c < kSquadColumns; ++c) columns += hraci->columnWidth(c);
    if (h > room) {
        h = room;
        hraci->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // The style's own scroll bar width is added to the columns, so the bar stands beside the
        // last column and not over it.
        hraci->resize(columns + scrollBar, h);
    } else {
        hraci->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        hraci->resize(columns, h);
    }
    // The side panels follow the final height, after the limit to the page, so this has to stay
    // below the branches. A grid lower than 17 pixels gives them height 0, not a negative one.
    leftPanel->resize(leftPanel->width(), std::max(h - 17, 0));
    rightPanel->resize(rightPanel->width(), std::max(h - 17, 0));
}

// ---------------------------------------------------------------------------

Tlfr::Tlfr(QWidget* parent) : ViewerPage(parent) {
    setObjectName("lfr1");
    Image1 = arrow(this, Qt::LeftArrow, 10, 8);
    Image2 = arrow(this, Qt::RightArrow, 40, 8);
    nadpis = label(this, "", 80, 8, 500, true);
    QFont f = nadpis->font();
    f.setPointSize(13);
    nadpis->setFont(f);
    nadpis->setFixedHeight(24);
    loady = new KarGrid(2, 4, this);
    loady->setObjectName("loady");
    loady->move(10, 44);
    loady->setColumnWidth(0, 30);
    loady->setColumnWidth(1, 260);
    loady->setColumnWidth(2, 50);
    loady->setColumnWidth(3, 200);
    loady->resize(542, 40);
    loady->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// The title written here is also the page's memory of its season: the arrows get the number back
// from it through SeasonFromTitle.
void Tlfr::fill(const LoadedGamesPage& p) {
    nadpis->setText(q(p.title));
    // Going back to two rows drops the longer list of another season; the loop then adds a row as
    // needed. Three games end with 4 rows, the header included.
    loady->setRows(2);
    loady->clearTexts();
    loady->setHeader({"Č", "Nadcházející zápas", "Stav", "Příští soupeř"});
    for (int r = 0; r < int(p.rows.size()); ++r) {
        loady->setRows(r + 2);
        for (int c = 0; c < 4; ++c) loady->setText(r + 1, c, p.rows[std::size_t(r)][std::size_t(c)]);
    }
    // Without games the whole grid is hidden, since it would otherwise show the header over one
    // blank row.
    if (!p.rows.empty()) {
        alternateRows(loady, 1);
        loady->resize(loady->width(), loady->fittedHeight(loady->rowCount()));
        loady->show();
    } else {
        loady->hide();
    }
    Image1->setVisible(p.previousVisible);
    Image2->setVisible(p.nextVisible);
}

// ---------------------------------------------------------------------------

TForm1::TForm1(QWidget* parent) : QWidget(parent, Qt::Dialog) {
    setWindowTitle("Export pro editor deníků");
    resize(420, 480);
    auto* lay = new QVBoxLayout(this);
    memo = new QPlainTextEdit(this);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lay->addWidget(memo);
    Button2 = new QPushButton("Kopírovat do schránky", this);
    lay->addWidget(Button2);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TForm1::setLines(const std::vector<std::string>& lines) {
    memo->clear();
    memo->setPlainText(QString::fromStdString(JoinLines(lines)));
}

std::string TForm1::text() const { return memo->toPlainText().toStdString(); }

// Copies what the memo holds at the click, so changes typed into it after the export are included.
void TForm1::Button2Click() { QApplication::clipboard()->setText(memo->toPlainText()); }

// ---------------------------------------------------------------------------

Tbroluxf::Tbroluxf(QWidget* parent) : QMainWindow(parent) {
    setObjectName("broluxf");
    setWindowTitle("TLV Brolux");
    auto* central = new QWidget(this);
    central->setFixedSize(kPageWidth, kPageHeight);
    setCentralWidget(central);
    ofr1 = new Tofr(central);
    kfr1 = new Tkfr(central);
    sfr1 = new Tsfr(central);
    lfr1 = new Tlfr(central);
    Form1 = new TForm1(this);

    QMenu* soubor = menuBar()->addMenu("Soubor");
    soubor->addAction("Otevřít", this, [this] { Button1Click(); });
    soubor->addAction("Konec", this, [this] { close(); });
    QMenu* ukazat = menuBar()->addMenu("Ukázat");
    ukazat->addAction("Obecné info", this, [this] { showGeneral(); });
    ukazat->addAction("Statistiky", this, [this] { showStats(); });
    ukazat->addAction("Sestava", this, [this] { showSquad(); });
    ukazat->addAction("Loady", this, [this] { showLoaded(); });
    QMenu* deniky = menuBar()->addMenu("Deníky");
    deniky->addAction("Export týmu", this, [this] { Exporttmu1Click(); });
    deniky->addAction("Export tabulky", this, [this] { E1Click(); });

    connect(kfr1->Image1, &QToolButton::clicked, this, [this] {
        const int n = kfr1->shownSeason();
        // Season 1 is the first, so the left arrow stops there. showStatsSeason checks the range
        // and career_ again, which is why this handler can do without the second test.
        if (n > 1) showStatsSeason(n - 1);
    });
    connect(kfr1->Image2, &QToolButton::clicked, this, [this] {
        const int n = kfr1->shownSeason();
        if (career_ && n < career_->ViewerSeasonCount()) showStatsSeason(n + 1);
    });
    connect(lfr1->Image1, &QToolButton::clicked, this, [this] {
        const int n = SeasonFromTitle(lfr1->nadpis->text().toStdString());
        if (n > 1) showLoadedSeason(n - 1);
    });
    connect(lfr1->Image2, &QToolButton::clicked, this, [this] {
        const int n = SeasonFromTitle(lfr1->nadpis->text().toStdString());
        // The lower limit matters here: a title that yields 0 would otherwise open season 1.
        if (career_ && n >= 1 && n < career_->ViewerSeasonCount()) showLoadedSeason(n + 1);
    });
    adjustSize();
    // Centring uses the window's size, so it has to come after adjustSize.
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

// Loads into a local career first, so a file that raises GameError leaves career_ and the pages as
// they were. The message is passed on only if the caller gave a string for it. On success the
// general page comes to the front, which also hides a statistics page still filled from the last
// file.
bool Tbroluxf::openFile(const std::string& path, std::string* error) {
    ViewerCareer loaded;
    try {
        loaded = LoadViewerCareer(path);
    } catch (const GameError& e) {
        if (error) *error = e.what();
        return false;
    }
    career_ = std::move(loaded);
    ofr1->fill(BuildGeneralPage(*career_));
    sfr1->fill(BuildSquadPage(*career_));
    showOnly(ofr1);
    return true;
}

void Tbroluxf::Button1Click() {
    // The game exports its career files to the user's "kariery" folder.
    QFileDialog dlg(this, "Otevřít", QString::fromStdString(CareerFolder()));
    dlg.setNameFilter("Talvora - Kariéry (*.kar)");
    dlg.setDefaultSuffix("kar");
    // Names only: the desktop's file types take ".kar" for another kind of file.
    dlg.setViewMode(QFileDialog::List);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setOption(QFileDialog::ReadOnly, false);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return;
    std::string error;
    if (!openFile(dlg.selectedFiles().first().toStdString(), &error))
        QMessageBox::warning(this, "TLV Brolux", QString::fromStdString(error));
}

// Expects one of the four pages; any other widget would leave all of them hidden.
void Tbroluxf::showOnly(QWidget* page) {
    for (QWidget* p : {static_cast<QWidget*>(ofr1), static_cast<QWidget*>(kfr1), static_cast<QWidget*>(sfr1),
                       static_cast<QWidget*>(lfr1)})
        p->setVisible(p == page);
}

void Tbroluxf::showGeneral() {
    if (!career_) return;
    showOnly(ofr1);
}

void Tbroluxf::showSquad() {
    if (!career_) return;
    showOnly(sfr1);
}

// Fills the statistics page without bringing it to the front, which lets E1Click use it from any
// page. Seasons run from 1 to ViewerSeasonCount, and a number outside that changes nothing.
void Tbroluxf::showStatsSeason(int n) {
    if (!career_ || n < 1 || n > career_->ViewerSeasonCount()) return;
    kfr1->fill(BuildSeasonStats(*career_, n));
    kfr1->karfr->showSeason(career_->season(n));
}

void Tbroluxf::showLoadedSeason(int n) {
    if (!career_ || n < 1 || n > career_->ViewerSeasonCount()) return;
    lfr1->fill(BuildLoadedGames(*career_, n));
}

// Opens at the last season each time, whichever season the arrows had reached before.
void Tbroluxf::showStats() {
    if (!career_) return;
    showStatsSeason(career_->ViewerSeasonCount());
    showOnly(kfr1);
}

void Tbroluxf::showLoaded() {
    if (!career_) return;
    showLoadedSeason(career_->ViewerSeasonCount());
    showOnly(lfr1);
}

void Tbroluxf::showExport(const std::vector<std::string>& lines) {
    Form1->setLines(lines);
    // Set before show, because Qt doesn't apply a new modality to a window that is already
    // visible.
    Form1->setWindowModality(modalExports_ ? Qt::ApplicationModal : Qt::NonModal);
    // Each showing puts the export window in the middle of the screen.
    if (!Form1->isVisible())
        if (QScreen* s = Form1->screen()) Form1->move(s->availableGeometry().center() - Form1->rect().center());
    Form1->show();
    // Brings forward an export window that was still open behind the main one.
    Form1->raise();
}

bool Tbroluxf::Exporttmu1Click() {
    if (!career_) return false;
    // The squad grid as shown, row by row, up to the first empty row.
    std::vector<SquadRow> rows;
    // Row 0 is the header and at most 30 players are taken. A squad of 24 gives 25 rows, so r runs
    // from 1 to 24. openFile has filled the grid, so the squad page need not have been opened.
    for (int r = 1; r < sfr1->hraci->rowCount() && r <= 30; ++r) {
        SquadRow row;
        for (int c = 0; c < kSquadColumns; ++c) row[std::size_t(c)] = sfr1->hraci->text(r, c);
        if (row[0].empty()) break;
        rows.push_back(row);
    }
    showExport(SquadExportLines(rows));
    return true;
}

bool Tbroluxf::E1Click() {
    if (!career_) return false;
    // The table of the last season, filled whether the page is shown or not.
    // Before the season's second round the page holds no table; the export
    // is then the header alone.
    showStatsSeason(career_->ViewerSeasonCount());
    std::vector<std::array<std::string, 4>> rows;
    // Asks whether the table would show if its page did. Plain isVisible would be false whenever
    // another page is in front, and the export would then lose its rows.
    if (kfr1->SGtab->isVisibleTo(kfr1))
        for (int r = 1; r < kfr1->SGtab->rowCount(); ++r)
            rows.push_back({kfr1->SGtab->text(r, 0), kfr1->SGtab->text(r, 1), kfr1->SGtab->text(r, 2),
                            kfr1->SGtab->text(r, 3)});
    showExport(TableExportLines(rows));
    return true;
}

}  // namespace tlv
