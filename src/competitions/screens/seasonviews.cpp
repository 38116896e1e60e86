/*
 * Puts up three season screens: the final tables of a country's league levels, a popup with ten
 * lists for planning friendlies, and a nominated squad of 25 rows. The constructors build and
 * place the widgets once; formShow loads the pictures and whatever content changes, and formClose
 * lets pictures go again. The content comes from view builders such as BuildFinalTables and
 * BuildNominationView, so the code here only lays it out. On the tables screen the country list
 * drives the display: the arrows move its index, the index change rebuilds the view, and view_
 * keeps the last one built.
 */
#include "competitions/screens/seasonviews.h"

#include <QPainter>
#include <QPointer>

#include "competitions/screens/screenkit.h"
#include "competitions/tables.h"
#include "platform/core/asker.h"
#include "ui/helpf.h"
#include "ui/protocol.h"
#include "ui/startupforms.h"
#include "world/gamestate.h"
#include "ui/tileimage.h"
#include "world/pictures.h"

namespace tlv {

namespace {
constexpr int kFinalRowPixels = 15;
// Fourteen widths, one for each cell that Tnominacf::formShow writes in a row. The vertical
// separators are placed after columns 6 and 12, so a column added or removed here means changing
// those loops too.
const std::vector<int> kNominationColumns = {118, 12, 25, 15, 61, 15, 15, 16, 28, 16, 16, 16, 28, 107};
}  // namespace

// ---- Ttabulkyf ----------------------------------------------------------------------

Ttabulkyf::Ttabulkyf(QWidget* parent) : ScreenForm(parent) {
    setObjectName("tabulkyf");
    pozadi = StyleCompetitionScreen(this);
    napisl = CompetitionHeading(this, QRect(140, 7, 440, 34));
    napisl->setObjectName("napisl");
    iliga = CompetitionLogo(this);
    for (int level = 1; level <= 3; ++level) {
        auto* grid = new GameGrid(this);
        grid->setObjectName(QString("liga%1").arg(level));
        grid->setRowPixels(kFinalRowPixels);
        grid->setColumns({22, 180});
        grid->setColumnAlignment(0, Qt::AlignCenter);
        grid->setSelectMode(GameGrid::Select::None);
        // The three grids stand side by side, at x = 6, 216 and 426 for levels 1, 2 and 3.
        grid->move(6 + 210 * (level - 1), 52);
        // The level is captured by value because the hook runs at paint time, long after the loop
        // variable is gone.
        grid->drawHook = [this, level](QPainter* p, const QRect& cell, int row, int col) {
            return drawCell(p, cell, level, row, col);
        };
        liga[std::size_t(level - 1)] = grid;
    }
    ligacb = new QComboBox(this);
    ligacb->setObjectName("ligacb");
    ligacb->setMaxVisibleItems(30);
    ligacb->setGeometry(240, 449, 200, 22);
    Ssipleft = new TSwapImage(this);
    Ssipleft->setObjectName("Ssipleft");
    Ssipleft->setGeometry(216, 451, 18, 18);
    Ssipright = new TSwapImage(this);
    Ssipright->setObjectName("Ssipright");
    Ssipright->setGeometry(446, 451, 18, 18);
    pokrb = new TSwapImage(this);
    pokrb->setObjectName("pokrb");
    pokrb->setGeometry(554, 449, 74, 22);
    // Filling the list also changes its index, so filling_ separates that from a choice made by
    // the user or the arrows.
    connect(ligacb, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) ligacbChange();
    });
    connect(Ssipleft, &TSwapImage::clicked, this, [this] { SsipleftClick(); });
    connect(Ssipright, &TSwapImage::clicked, this, [this] { SsiprightClick(); });
    connect(pokrb, &TSwapImage::clicked, this, [this] { pokrbClick(); });
}

void Ttabulkyf::formShow() {
    if (tag() == 0) PrepareScreenForm(this);
    setMayClose(false);
    QImage background;
    LoadPicture(background, TablesPicsPath, "prehled.jpg");
    pozadi->setPixmap(QPixmap::fromImage(background));
    pokrb->SetImages(ButtonsPath + "b_pokracovat.gif", ButtonsPath + "b_pokracovat_over.gif");
    Ssipleft->SetImages(IconsPath + "*sipka_left.gif", IconsPath + "*sipka_left_over.gif");
    Ssipright->SetImages(IconsPath + "*sipka_right.gif", IconsPath + "*sipka_right_over.gif");
    Ssipleft->show();
    Ssipright->show();
    // The tables come first: showTables stores the view, and the country list below is filled from
    // view_.
    showTables(BuildFinalTables());
    // Without the flag the first addItem would emit an index change, and ligacbChange would
    // replace view_ while the loop is still walking view_.countries.
    filling_ = true;
    ligacb->clear();
    for (const auto& c : view_.countries) ligacb->addItem(Q(c));
    ligacb->setCurrentIndex(view_.countryIndex);
    filling_ = false;
}

// Replaces view_ and redraws the screen from it. An empty heading or logo leaves the previous one
// standing. The country list is not refilled here, since this also runs from that list's own
// change signal.
void Ttabulkyf::showTables(const FinalTablesView& v) {
    view_ = v;
    if (!v.heading.empty()) napisl->setText(Q(v.heading));
    if (!v.logo.empty()) LoadCompetitionLogo(iliga, v.logo);
    for (int level = 1; level <= 3; ++level) {
        GameGrid* grid = liga[std::size_t(level - 1)];
        const FinalTableGrid& t = v.grids[std::size_t(level - 1)];
        // Levels 2 and 3 are shown or hidden with their data, while the first grid's visibility is
        // left alone. A level marked not visible is skipped before its cells are touched.
        if (level > 1) grid->setVisible(t.visible);
        if (!t.visible) continue;
        grid->clearContents();
        // Row 0 is the header, so 16 clubs need 17 rows and club r of the view (counted from 0)
        // goes to grid row r + 1.
        grid->setRowCount(int(t.rows.size()) + 1);
        grid->fitRows(int(t.rows.size()) + 1);
        grid->setHeaderTexts({QString(), Q(t.header)});
        for (int r = 1; r <= int(t.rows.size()); ++r) {
            const TableRow& row = t.rows[std::size_t(r - 1)];
            grid->setCellText(r, 0, Q(row.cells[0]));
            // The club's cell carries its icon after a ";".
            grid->setCellText(r, 1, Q(row.cells[1] + ";" + row.cells[2]));
            grid->setRowColours(r, row.background, 0);
        }
    }
}

// The country is looked up by the text shown in the list, so the entries must stay names that
// BuildFinalTables accepts.
void Ttabulkyf::ligacbChange() { showTables(BuildFinalTables(ligacb->currentText().toStdString())); }

// Only the index is moved; the list's change signal then calls ligacbChange, which rebuilds the
// tables. If the index comes out the same, no signal follows and nothing is rebuilt.
void Ttabulkyf::SsipleftClick() {
    ligacb->setCurrentIndex(PreviousCountryIndex(ligacb->currentIndex(), ligacb->count()));
}

void Ttabulkyf::SsiprightClick() { ligacb->setCurrentIndex(NextCountryIndex(ligacb->currentIndex(), ligacb->count())); }

// Paints the club column below the header and returns true; for other cells it returns false
// without drawing. The cell text is the pair joined in showTables: "Rovers;up.gif" is cut at index
// 6 into the name "Rovers" and the icon "up.gif". Text without a semicolon is taken as a name with
// no icon.
bool Ttabulkyf::drawCell(QPainter* p, const QRect& cell, int level, int row, int col) {
    if (col != 1 || row < 1) return false;
    const QString text = liga[std::size_t(level - 1)]->cellText(row, col);
    const int cut = text.indexOf(';');
    const QString name = cut < 0 ? text : text.left(cut);
    const QString icon = cut < 0 ? QString() : text.mid(cut + 1);
    DrawCellCrest(p, cell.topLeft(), name.toStdString(), 16);
    DrawCellText(p, cell, 18, 0, name);
    if (!icon.isEmpty()) {
        QImage img;
        LoadPicture(img, IconsPath, icon.toStdString());
        // The icon starts 20 pixels in from the right edge, so in a cell 180 wide it is drawn at
        // left + 160. A picture that did not load is passed over.
        if (!img.isNull()) p->drawImage(QPoint(cell.left() + cell.width() - 20, cell.top()), img);
    }
    return true;
}

void Ttabulkyf::formClose() {
    pozadi->clear();
    ReleasePicture(iliga);
    for (TSwapImage* b : {pokrb, Ssipleft, Ssipright}) {
        b->Release();
        b->Disable();
    }
}

// The QPointer turns null by itself if the form is destroyed, so the next call looks for a form
// again instead of returning a dangling pointer. A start-up form of another type, or none, fails
// the cast and a new form without a parent is made.
Ttabulkyf* tabulkyf() {
    static QPointer<Ttabulkyf> form;
    if (!form) {
        if (auto* made = qobject_cast<Ttabulkyf*>(StartupForm("Ttabulkyf"))) form = made;
        else form = new Ttabulkyf;
    }
    return form;
}

// ---- Treppratf ----------------------------------------------------------------------

Treppratf::Treppratf(FriendlyPlanner planner, QWidget* parent) : PopupForm(parent), planner_(std::move(planner)) {
    setObjectName("reppratf");
    setFixedSize(384, 220);
    // The two picture tiles are created before the title, lists and button because later siblings
    // are stacked above earlier ones in Qt.
    lista = new TTileImage(this);
    lista->setGeometry(0, 0, 384, 22);
    lista->SetTileImage(true);
    vypln = new TTileImage(this);
    vypln->setGeometry(0, 22, 384, 198);
    vypln->SetTileImage(true);
    nadpis = new QLabel(QString::fromUtf8(kPlannerTitle), this);
    nadpis->setObjectName("nadpis");
    nadpis->setGeometry(0, 0, 384, 22);
    nadpis->setAlignment(Qt::AlignCenter);
    nadpis->setStyleSheet("color: white; font-weight: bold; background: transparent;");
    for (int i = 1; i <= 10; ++i) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString("list%1").arg(i));
        // Two columns of five: lists 1 to 5 at x = 16, lists 6 to 10 at x = 200. List 7, for
        // example, lands at y = 32 * 2 = 64, level with list 2.
        box->setGeometry(i <= 5 ? 16 : 200, 32 * (i <= 5 ? i : i - 5), 168, 22);
        // The names are read from the member, as the constructor's parameter has already been
        // moved from.
        for (const auto& name : planner_.names) box->addItem(Q(name));
        box->setCurrentIndex(0);
        lists_[std::size_t(i - 1)] = box;
    }
    pokr = new TSwapImage(this);
    pokr->setObjectName("pokr");
    pokr->setGeometry(155, 192, 74, 22);
    connect(pokr, &TSwapImage::clicked, this, [this] { pokrClick(); });
    setDragHandle(nadpis);
}

void Treppratf::formShow() {
    setWindowTitle(ProductCaption());
    QImage bar, fill;
    LoadPicture(bar, IconsPath, "lista.gif");
    LoadPicture(fill, IconsPath, "vypln.gif");
    lista->SetPicture(bar);
    vypln->SetPicture(fill);
    pokr->SetImages(ButtonsPath + "b_pokracovat.gif", ButtonsPath + "b_pokracovat_over.gif");
    // Reset at each showing, so allowClose refuses until pokrClick has had a plan accepted.
    mayClose_ = false;
}

// Collects the ten list positions, counted from 0 in the order of planner_.names, and hands them
// over in one go. A refused plan leaves the popup open with the choices as they are.
void Treppratf::pokrClick() {
    std::array<int, 10> chosen{};
    for (int k = 0; k < 10; ++k) chosen[std::size_t(k)] = lists_[std::size_t(k)]->currentIndex();
    if (!AcceptFriendlyPlan(planner_, chosen)) return;
    // Must be set before close(), because allowClose answers with this flag.
    mayClose_ = true;
    close();
}

void Treppratf::formClose() {
    lista->SetPicture(QImage());
    vypln->SetPicture(QImage());
}

// ---- Tnominacf ----------------------------------------------------------------------

Tnominacf::Tnominacf(QWidget* parent) : ScreenForm(parent) {
    setObjectName("nominacf");
    pozadi = StyleCompetitionScreen(this);
    napisl = CompetitionHeading(this, QRect(120, 7, 480, 34));
    napisl->setObjectName("napisl");
    iliga = CompetitionLogo(this, QPoint(4, 4));
    help = new TSwapImage(this);
    help->setObjectName("help");
    help->setGeometry(621, 6, 13, 13);
    zpetb = new TSwapImage(this);
    zpetb->setObjectName("zpetb");
    zpetb->setGeometry(554, 449, 74, 22);
    hraci = new GameGrid(this);
    hraci->setObjectName("hraci");
    hraci->setRowPixels(14);
    hraci->setColumns(kNominationColumns);
    for (int c = 1; c <= 12; ++c) hraci->setColumnAlignment(c, Qt::AlignCenter);
    // Comes after the loop, which has just centred column 4 along with the others.
    hraci->setColumnAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    hraci->setSelectMode(GameGrid::Select::Row);
    // The header plus 25 squad rows.
    hraci->setRowCount(26);
    hraci->fitRows(26);
    // Centred on a screen 640 pixels wide; the columns must be set by now, since the width follows
    // from them.
    hraci->move((640 - hraci->width()) / 2, 46);
    // Separator lines over the grid: below squad rows 11 (the line-up) and 16
    // (the bench), and between the column groups.
    const int rowStep = hraci->rowPixels() + 1;
    // Makes a filled panel one pixel thick. The panels are created after the grid and so lie above
    // it.
    const auto line = [this](const char* name, const QRect& r) {
        auto* panel = new QWidget(this);
        panel->setObjectName(name);
        panel->setGeometry(r);
        panel->setAutoFillBackground(true);
        QPalette pal = panel->palette();
        pal.setColor(QPalette::Window, WinColor(7343872));
        panel->setPalette(pal);
    };
    // The header counts as a row, so the line under squad row 11 is 12 row steps down: 12 * 15 =
    // 180 pixels with rows of 14 plus a grid line.
    line("Panel1", QRect(hraci->x(), hraci->y() + 12 * rowStep, hraci->width(), 1));
    line("Panel2", QRect(hraci->x(), hraci->y() + 17 * rowStep, hraci->width(), 1));
    // Starts inside the grid's left border and adds each column's width plus its grid line.
    // Columns 0 to 6 are 261 wide in all, so x ends 1 + 261 + 7 = 269 from the grid and the line
    // sits at 268.
    int x = hraci->x() + 1;
    for (int c = 0; c < 7; ++c) x += hraci->columnPixels(c) + 1;
    line("Panel3", QRect(x - 1, hraci->y(), 1, hraci->height()));
    for (int c = 7; c < 13; ++c) x += hraci->columnPixels(c) + 1;
    line("panel4", QRect(x - 1, hraci->y(), 1, hraci->height()));
    QFont narrow("Arial Narrow");
    narrow.setPixelSize(11);
    hraci->setFont(narrow);
    Panel5 = FocusPanel(this);
    connect(zpetb, &TSwapImage::clicked, this, [this] { zpetbClick(); });
    connect(help, &TSwapImage::clicked, this, [this] { helpClick(); });
    connect(hraci, &QTableWidget::cellClicked, this, [this] { Panel5->setFocus(); });
    connect(hraci, &QTableWidget::cellDoubleClicked, this, [this] { Panel5->setFocus(); });
}

void Tnominacf::formShow() {
    auto& g = Game();
    if (tag() == 0) PrepareScreenForm(this);
    setCursor(Qt::ArrowCursor);
    Panel5->setFocus();
    setMayClose(false);
    hraci->clearContents();
    hraci->selectRow(1);
    const NominationView v = BuildNominationView(g.TablesMode.str(), g.TournamentHostCode.str());
    QImage background;
    LoadPicture(background, TablesPicsPath, "nominace.jpg");
    pozadi->setPixmap(QPixmap::fromImage(background));
    help->ShowSpec(IconsPath + "*i_help_m.gif");
    zpetb->SetImages(ButtonsPath + "b_zpet.gif", ButtonsPath + "b_zpet_over.gif");
    LoadCompetitionLogo(iliga, v.flag);
    QStringList header;
    for (const auto& h : v.header) header << Q(h);
    hraci->setHeaderTexts(header);
    napisl->setText(Q(v.heading));
    // The view's rows are read from index 1 to match the grid, where row 0 holds the header. It
    // has to supply 14 cells for each of the 25 rows.
    for (int r = 1; r <= 25; ++r)
        for (int c = 0; c < 14; ++c) hraci->setCellText(r, c, Q(v.rows[std::size_t(r)][std::size_t(c)]));
    // Kept for helpClick, which runs later, when the view is gone.
    helpFile_ = v.help;
}

// Just this exact path opens "mnominac"; another value, or an empty one, leads to "nominace".
void Tnominacf::helpClick() { ShowHelp(helpFile_ == "help\\mnominac.zkr" ? "mnominac" : "nominace"); }

void Tnominacf::formClose() {
    pozadi->clear();
    help->Release();
    ReleasePicture(iliga);
    zpetb->Release();
    zpetb->Disable();
}

}  // namespace tlv
