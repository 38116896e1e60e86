/*
 * Shows either the league table or one of three player lists in the same grid, depending on
 * MarketMode. formShow stores the mode, builds the view with LeagueTableView and hands over to
 * fillTable or fillList, which size, place and fill the grid. In the table a hidden second grid,
 * pozsg, holds each row's zone marker, and the paint hook reads it to choose the icon beside the
 * club. Choosing a row leads through ukazatbClick to that club's screen. One column is widened
 * while the screen is up, and zpetbClick takes that back before finishing.
 */
#include "competitions/screens/tabf.h"

#include <algorithm>

#include <QPainter>

#include "competitions/screens/screenkit.h"
#include "dayengine/world_access.h"
#include "platform/core/asker.h"
#include "ui/helpf.h"
#include "ui/protocol.h"
#include "world/pictures.h"

namespace tlv {

namespace {

// Column widths before the mode's column is widened by 63 pixels: the club
// column in the table, the club column of the lists.
const std::vector<int> kTableColumns = {18, 127, 24, 22, 44, 22, 22, 22, 30};
// Both sets have nine columns, as the views supply nine cells per row. With the widening, column 1
// of the table grows from 127 to 190 and column 4 of the lists from 77 to 140.
const std::vector<int> kListColumns = {22, 130, 28, 22, 77, 16, 22, 22, 30};
constexpr int kWidening = 63;
constexpr int kListRows = 21;  // the lists' grid shows the header and 20 players

bool TableMode(const std::string& mode) { return mode == "tymu"; }

// Returns null for modes without a logo of their own, the table among them; the caller must test
// for it before making a string.
const char* LogoOf(const std::string& mode) {
    if (mode == "strelcu") return "i_strelci.png";
    if (mode == "brankaru") return "i_brankari.png";
    if (mode == "znamky") return "i_znamky.png";
    return nullptr;
}

}  // namespace

Ttabf::Ttabf(QWidget* parent) : ScreenForm(parent) {
    setObjectName("tabf");
    pozadi = StyleCompetitionScreen(this);
    napisl = CompetitionHeading(this, QRect(40, 7, 560, 30));
    napisl->setObjectName("napisl");
    iliga = new QLabel(this);
    iliga->setObjectName("iliga");
    iliga->setGeometry(560, 52, 64, 64);
    iliga->setAlignment(Qt::AlignCenter);
    iliga->setAttribute(Qt::WA_TranslucentBackground);
    help = new TSwapImage(this);
    help->setObjectName("help");
    help->setGeometry(616, 14, 16, 16);
    help->setCursor(Qt::PointingHandCursor);
    tymysg = new GameGrid(this);
    tymysg->setObjectName("tymysg");
    tymysg->setRowPixels(15);
    tymysg->selectedFontColour = 0xFFFFFF;
    tymysg->useGameScrollBar();
    tymysg->move(88, 46);
    // Never shown: it stores the zone markers row for row beside the main grid, where drawClubCell
    // looks them up.
    pozsg = new GameGrid(this);
    pozsg->setObjectName("pozsg");
    pozsg->setColumns({20});
    pozsg->setSelectMode(GameGrid::Select::None);
    pozsg->hide();
    ukazatb = new TSwapImage(this);
    ukazatb->setObjectName("ukazatb");
    ukazatb->setGeometry(88, 449, 124, 22);
    zpetb = new TSwapImage(this);
    zpetb->setObjectName("zpetb");
    zpetb->setGeometry(554, 449, 74, 22);
    Panel5 = FocusPanel(this);

    connect(zpetb, &TSwapImage::clicked, this, [this] { zpetbClick(); });
    connect(ukazatb, &TSwapImage::clicked, this, [this] { ukazatbClick(); });
    connect(help, &TSwapImage::clicked, this, [this] { helpClick(); });
    connect(tymysg, &QTableWidget::cellClicked, this, [this] { tymysgClick(); });
    connect(tymysg, &QTableWidget::cellDoubleClicked, this, [this] { tymysgDblClick(); });
    // The hook is set once but mode_ changes between showings, so the mode is tested at each
    // paint. The lists leave every cell to the grid by returning false.
    tymysg->drawHook = [this](QPainter* p, const QRect& cell, int row, int col) {
        if (!TableMode(mode_) || col != 1) return false;
        drawClubCell(p, cell, row);
        return true;
    };
}

void Ttabf::formShow() {
    auto& g = Game();
    // The screen may be opened from a popup that disabled the content panel.
    if (parentWidget()) parentWidget()->setEnabled(true);
    if (tag() == 0) PrepareScreenForm(this);
    setCursor(Qt::ArrowCursor);
    // An empty mode means the league table.
    mode_ = g.MarketMode.str().empty() ? "tymu" : g.MarketMode.str();
    const bool table = TableMode(mode_);

    QImage background;
    LoadPicture(background, TablesPicsPath, "prehled.jpg");
    pozadi->setPixmap(QPixmap::fromImage(background));
    // The table's logo is named after the league key: a key "X" asks for "i_X.png". A mode with no
    // logo passes an empty name, because a std::string must not be built from a null pointer.
    LoadImage(iliga, LogosPath, table ? "i_" + g.CurrentLeague.Key.str() + ".png" : std::string(LogoOf(mode_) ? LogoOf(mode_) : ""));
    help->ShowSpec(IconsPath + "*i_help_m.gif");
    zpetb->SetImages(ButtonsPath + "b_zpet.gif", ButtonsPath + "b_zpet_over.gif");
    ukazatb->SetImages(ButtonsPath + "b_ukazat_sestavu.gif", ButtonsPath + "b_ukazat_sestavu_over.gif");
    pozsg->hide();
    setMayClose(false);

    // Built before the grid is filled; fillTable, fillList and later repaints rely on the view,
    // mode and markers belonging together.
    view_ = LeagueTableView(mode_);
    tymysg->clear();
    tymysg->clearHighlight();
    // Sets the base widths anew, so the widening done in the fill methods starts from them.
    tymysg->setColumns(table ? kTableColumns : kListColumns);
    for (int c = 0; c < 9; ++c)
        tymysg->setColumnAlignment(c, c == 1 || (!table && c == 4) ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    // A provisional count; the fill method called below sets the real one.
    tymysg->setRowCount(25);
    tymysg->show();
    if (table) fillTable();
    else fillList();
    Panel5->setFocus();
}

void Ttabf::fillList() {
    tymysg->move(64, 52);
    ukazatb->hide();
    // Remembers which column was widened so that zpetbClick can narrow the same one.
    widened_ = 4;
    tymysg->widenColumn(4, kWidening);
    napisl->setText(Q(view_.heading));
    const int listed = int(view_.rows.size());
    // One more than the players, for the header in row 0; player i of the view goes to row i + 1.
    tymysg->setRowCount(listed + 1);
    QStringList header;
    for (const auto& h : view_.header) header << Q(h);
    tymysg->setHeaderTexts(header);
    for (int i = 0; i < listed; ++i) {
        const TableRow& row = view_.rows[std::size_t(i)];
        for (int c = 0; c < int(row.cells.size()); ++c) tymysg->setCellText(i + 1, c, Q(row.cells[std::size_t(c)]));
        tymysg->setRowColours(i + 1, kScreenColour, row.user ? kNavy : 0);
    }
    // Fewer than twenty players: the grid ends below the last one; twenty or
    // more: it keeps the height of 21 rows and grows by the scroll bar.
    if (listed < kListRows - 1) {
        // Seven players, for example, give a grid of 8 rows with no scroll bar.
        tymysg->fitRows(listed + 1);
    } else {
        tymysg->fitRows(kListRows);
        tymysg->fitWidth(GameGrid::kScrollBarWidth);
    }
    tymysg->setSelectMode(GameGrid::Select::Row);
    // With no players there is just the header row, so row 0 is chosen instead of a row that does
    // not exist.
    if (listed > 0) tymysg->selectRow(1);
    else tymysg->selectRow(0);
}

void Ttabf::fillTable() {
    auto& g = Game();
    const int clubs = g.CurrentLeague.TeamCount;
    tymysg->move(88, 46);
    ukazatb->show();
    widened_ = 1;
    tymysg->widenColumn(1, kWidening);
    napisl->setText(Q(view_.heading));
    // The table ends above the bottom band of the background: a league of
    // many clubs gets lower rows instead of running over the buttons.
    constexpr int kBandTop = 438;
    // The grid must be moved first, since its y enters the sum. From y = 46 there are 438 - 46 - 2
    // = 390 pixels. For 20 clubs, 390 / 21 - 1 gives 17, capped to 15; for 24 clubs, 390 / 25 - 1
    // gives 14. The 1 taken off is the grid line under each row.
    const int rowPixels = std::min(15, (kBandTop - tymysg->y() - 2) / (clubs + 1) - 1);
    tymysg->setRowPixels(rowPixels);
    pozsg->setRowPixels(rowPixels);
    tymysg->setRowCount(clubs + 1);
    tymysg->fitRows(clubs + 1);
    pozsg->clear();
    pozsg->setRowCount(clubs + 1);
    pozsg->fitRows(clubs + 1);
    // Header of the hidden column. ZoneIcon has no icon for "U", so this text never puts a picture
    // beside the header.
    pozsg->setCellText(0, 0, "U");
    QStringList header;
    for (const auto& h : view_.header) header << Q(h);
    tymysg->setHeaderTexts(header);
    // Bounded by both the league's club count and the rows in the view, so a shorter view leaves
    // the last rows blank.
    for (int r = 1; r <= clubs && r <= int(view_.rows.size()); ++r) {
        const TableRow& row = view_.rows[std::size_t(r - 1)];
        pozsg->setCellText(r, 0, Q(row.marker));
        for (int c = 0; c < int(row.cells.size()); ++c) tymysg->setCellText(r, c, Q(row.cells[std::size_t(c)]));
        tymysg->setRowColours(r, row.background, row.user ? kNavy : 0);
    }
    // A national coach has no club in the table: no row is selected until he
    // picks one.
    tymysg->setSelectMode(GameGrid::Select::Row);
    tymysg->selectRow(view_.selectedRow);
}

// Runs at paint time and takes everything from the two grids: the name from column 1 and the
// marker from the same row of pozsg. Their rows must therefore stay aligned, as fillTable leaves
// them.
void Ttabf::drawClubCell(QPainter* p, const QRect& cell, int row) {
    const QString name = tymysg->cellText(row, 1);
    DrawCellCrest(p, QPoint(cell.left() - 1, cell.top()), name.toStdString(), 16);
    DrawCellText(p, cell, 17, 1, name);
    const QString marker = pozsg->cellText(row, 0);
    // "---" is the marker LeagueTableView gives a row outside any zone.
    if (marker.isEmpty() || marker == "---") return;
    const std::string icon = ZoneIcon(marker.toStdString());
    if (icon.empty()) return;
    QImage img;
    LoadPicture(img, IconsPath, icon);
    // The cell's right edge is its left plus its width.
    if (!img.isNull()) p->drawImage(QPoint(cell.left() + cell.width() - 20, cell.top()), img);
}

void Ttabf::tymysgClick() { Panel5->setFocus(); }

void Ttabf::tymysgDblClick() {
    Panel5->setFocus();
    // The button's state decides: fillList hides it, so a double click on a player opens nothing.
    if (ukazatb->isVisible() && ukazatb->isEnabled()) ukazatbClick();
}

void Ttabf::ukazatbClick() {
    if (!TableMode(mode_)) return;
    auto& g = Game();
    // A grid can keep a current row with nothing selected, so the selection is tested first and
    // counts as row 0 when empty.
    const int row = tymysg->selectedItems().isEmpty() ? 0 : tymysg->currentRow();
    // Nothing selected (a national coach's table before he picks a row):
    // there is no club to open.
    if (row < 1 || row > g.CurrentLeague.TeamCount) return;
    // The grid row is a table position, not a club slot, so the club is found by its Position: row
    // 3 may belong to slot 11. Slot 0 stands for not found.
    int slot = 0;
    for (int c = 1; c <= g.CurrentLeague.TeamCount && slot == 0; ++c)
        if (g.LeagueTeams[c].Position == row) slot = c;
    if (slot == 0) return;
    // The coach's own club counts as own only while no national team is selected.
    const bool own = !IsNationalTeamSelected() && g.LeagueTeams[g.UserTeamSlot].Position == row;
    OpenLeagueClub(slot, own, [slot] { return slot; });
}

void Ttabf::helpClick() { ShowHelp("tabs"); }

// Undoes the widening before the form finishes. Setting widened_ to -1 keeps a second call from
// narrowing the column again.
void Ttabf::zpetbClick() {
    if (widened_ >= 0) tymysg->widenColumn(widened_, -kWidening);
    widened_ = -1;
    finish();
}

void Ttabf::formClose() {
    pozadi->clear();
    ReleasePicture(iliga);
    help->Release();
    for (TSwapImage* b : {zpetb, ukazatb}) {
        b->Release();
        b->Disable();
    }
}

// Ties the names by which these screens are opened to their form types; a form is run only when
// its entry is called.
void RegisterTableScreens() {
    RegisterScreen("Ttabf", [] { RunScreenInPanel<Ttabf>(); });
    RegisterScreen("Trozlosf", [] { RunScreenInPanel<Trozlosf>(); });
}

}  // namespace tlv
