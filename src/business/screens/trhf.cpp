/*
 * Shows a transfer market as a grid and turns the selected row into a bid. formShow fixes the mode
 * in world_, and the row source, layout, columns and bidding path follow from it. BuildMarketList
 * is the common redraw: it fetches the rows, sizes the grid, fills it and ends in hraciClick,
 * which decides whether the bid button is visible. The game's DomesticMarketCount serves both
 * modes as the number of listed players, so it must match the list before the grid is sized or a
 * row is checked.
 */
#include "business/screens/trhf.h"

#include "competitions/tables.h"
#include "platform/core/asker.h"
#include "ui/protocol.h"
#include "world/gamestate.h"
#include "world/pictures.h"

namespace tlv {

namespace {

constexpr int kGridTop = 52;
// Height of a row without its grid line; the size formulas in fitGrid use kRowHeight + 1, which is
// 15 pixels.
constexpr int kRowHeight = 14;
// The strip stands after the club column ("Z týmu"), before the market price.
constexpr int kStripOffset = 367;

}  // namespace

Ttrhf::Ttrhf(QWidget* parent) : ScreenForm(parent) {
    pozadi = MakeScreenBackground(this);
    hraci = new GameGrid(this);
    hraci->setRowPixels(kRowHeight);
    hraci->setColumns({125, 12, 26, 15, 60, 15, 15, 91, 65, 147});
    hraci->setSelectMode(GameGrid::Select::Row);
    hraci->selectedFontColour = 0xFFFFFF;
    for (int c : {1, 2, 3, 5, 6}) hraci->setColumnAlignment(c, Qt::AlignCenter);
    for (int c : {4, 8}) hraci->setColumnAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    Panel3 = new QWidget(this);
    Panel3->setAutoFillBackground(true);
    QPalette strip = Panel3->palette();
    strip.setColor(QPalette::Window, WinColor(7343872));
    Panel3->setPalette(strip);
    seradb = MakePictureButton(this, QRect(29, 449, 74, 22));
    podatn = MakePictureButton(this, QRect(430, 449, 104, 22));
    zpetb = MakePictureButton(this, QRect(554, 449, 74, 22));
    pen = MakePictureButton(this, QRect(616, 14, 16, 16));
    int left = 110;
    // Captures `left` by reference and moves it on by the width plus 4, so the order of the calls
    // below is the order on screen: the first button stands at 110, the second at 166, the third
    // at 220.
    auto sortButton = [&](const QString& caption, int width) {
        auto* b = new QRadioButton(caption, this);
        QFont f("Arial");
        f.setPixelSize(11);
        f.setBold(true);
        b->setFont(f);
        UseWhiteCaption(b);
        b->setGeometry(left, 452, width, 17);
        b->setFocusPolicy(Qt::NoFocus);
        left += width + 4;
        return b;
    };
    // Radio buttons with the same parent exclude one another in Qt, so no button group is needed
    // and seradbClick finds one of them checked.
    crb = sortButton(QStringLiteral("Cena"), 52);
    prb = sortButton(QStringLiteral("Post"), 50);
    trb = sortButton(QStringLiteral("Tým"), 46);
    vrb = sortButton(QStringLiteral("Věk"), 46);
    fsrb = sortButton(QStringLiteral("FS"), 40);
    tsrb = sortButton(QStringLiteral("TS"), 40);
    Panel5 = MakeFocusPanel(this);
    connect(hraci, &QTableWidget::cellClicked, this, [this] { hraciClick(); });
    connect(hraci, &QTableWidget::cellDoubleClicked, this, [this] { Panel5->setFocus(); });
    connect(seradb, &TSwapImage::clicked, this, &Ttrhf::seradbClick);
    connect(podatn, &TSwapImage::clicked, this, &Ttrhf::podatnClick);
    connect(zpetb, &TSwapImage::clicked, this, &Ttrhf::zpetbClick);
    connect(pen, &TSwapImage::clicked, this, &Ttrhf::penClick);
}

void Ttrhf::formShow() {
    auto& g = Game();
    if (parentWidget()) parentWidget()->setEnabled(true);
    if (tag() == 0) PrepareScreenForm(this);
    LoadPictureButton(seradb, "b_seradit");
    LoadPictureButton(podatn, "b_podat_nabidku");
    LoadPictureButton(zpetb, "b_zpet");
    pen->ShowSpec(IconsPath + "*i_penize.gif");
    Panel5->setFocus();
    // Read once per showing; the other methods use world_ and do not look at MarketMode again.
    world_ = g.MarketMode.str() == "e";
    for (QWidget* w : {static_cast<QWidget*>(seradb), static_cast<QWidget*>(crb), static_cast<QWidget*>(prb),
                       static_cast<QWidget*>(trb), static_cast<QWidget*>(vrb), static_cast<QWidget*>(fsrb),
                       static_cast<QWidget*>(tsrb)})
        w->setVisible(!world_);
    QImage background;
    LoadPicture(background, TablesPicsPath, world_ ? "etrh.jpg" : "dtrh.jpg");
    pozadi->setPixmap(QPixmap::fromImage(background));
    crb->setChecked(true);
    // Has to come before BuildMarketList, because fitGrid takes the number of rows from this
    // count.
    if (world_) g.DomesticMarketCount = CountForeignOffers();
    BuildMarketList();
    // The domestic list is sorted by price, the button checked above, and then built again in that
    // order. The world list keeps the order it was built in.
    if (!world_) seradbClick();
}

// Sizes the grid for the header plus one row per player. Up to 25 rows it is exactly as tall as
// its content: 10 players give 11 rows and 11 * 15 + 1 = 166 pixels. Beyond that it stays at 25
// rows, 376 pixels, and scrolls.
void Ttrhf::fitGrid() {
    const int rows = int(Game().DomesticMarketCount) + 1;
    hraci->setRowCount(rows);
    const int left = world_ ? 104 : 29;
    if (rows > 25) {
        hraci->move(21, kGridTop);
        hraci->setFixedSize(599, 25 * (kRowHeight + 1) + 1);
        hraci->useGameScrollBar();
    } else {
        hraci->move(left, kGridTop);
        // The widths are the column sums plus one pixel per column and one for the edge: 571 + 10
        // + 1 = 582 for ten columns, 424 + 9 + 1 = 434 without the last. The scrolling form above
        // is 17 pixels wider than 582.
        hraci->setFixedSize(world_ ? 434 : 582, rows * (kRowHeight + 1) + 1);
        hraci->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // The strip is a separate widget, so it must be placed again whenever the grid moves or
    // changes height.
    Panel3->setGeometry(hraci->x() + kStripOffset, kGridTop, 2, hraci->height());
}

void Ttrhf::BuildMarketList() {
    const std::vector<MarketRow> rows = world_ ? BuildWorldMarketRows() : BuildDomesticMarketRows();
    fitGrid();
    hraci->clearContents();
    QStringList header;
    const int columns = world_ ? 9 : 10;
    // The world market uses the first nine columns. The tenth, where podatnClick writes the
    // bidding club, is hidden there.
    for (int c = 0; c < columns; ++c) header << Q(MarketHeader()[std::size_t(c)]);
    hraci->setHeaderTexts(header);
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < columns; ++c) hraci->setCellText(r + 1, c, Q(rows[std::size_t(r)][std::size_t(c)]));
    if (world_) hraci->setColumnHidden(9, true);
    else hraci->setColumnHidden(9, false);
    podatn->show();
    if (!rows.empty()) hraci->selectRow(1);
    // Setting the selection from code does not emit cellClicked, so the button's state is
    // refreshed by hand. With an empty list this call hides it.
    hraciClick();
}

// Price is the fallback when none of the other five buttons is checked. The sort reorders the
// market itself, not the cells, so the grid must be rebuilt, which also moves the selection back
// to row 1.
void Ttrhf::seradbClick() {
    MarketSort key = MarketSort::Price;
    if (prb->isChecked()) key = MarketSort::Position;
    else if (trb->isChecked()) key = MarketSort::Club;
    else if (vrb->isChecked()) key = MarketSort::Age;
    else if (fsrb->isChecked()) key = MarketSort::FS;
    else if (tsrb->isChecked()) key = MarketSort::TS;
    SortDomesticMarket(key);
    BuildMarketList();
}

// Hides the button first and shows it again just for a real player row that MarketRowBiddable
// accepts. Row 0 is the header and never qualifies.
void Ttrhf::hraciClick() {
    Panel5->setFocus();
    podatn->hide();
    const int row = hraci->selectedRowIndex();
    if (row >= 1 && row <= int(Game().DomesticMarketCount) && MarketRowBiddable(world_, row)) podatn->show();
}

void Ttrhf::podatnClick() {
    auto& g = Game();
    const int row = hraci->selectedRowIndex();
    // Market rows count from 1, as the grid's do, so the row number is passed on to the bid
    // functions unchanged.
    if (row < 1 || row > int(g.DomesticMarketCount)) return;
    if (ShowGameMessage("Podat nabídku", "Skutečně chcete podat nabídku na tohoto hráče?", {"Ano", "Ne"}) != "Ano") return;
    if (world_) {
        if (BidOnWorldOffer(row) == WorldBid::TooMany) {
            ShowGameMessage("Podat nabídku", "Nemůžete najednou kupovat více jak deset hráčů.", {"OK"});
            return;
        }
        ShowGameMessage("Koupit hráče", "Nabídka na hráče byla podána.", {"OK"});
        // The count is read again after the bid. At zero the grid, strip and button are hidden,
        // otherwise the list is rebuilt from the remaining offers.
        if (g.DomesticMarketCount == 0) {
            hraci->hide();
            Panel3->hide();
            podatn->hide();
            return;
        }
        BuildMarketList();
        return;
    }
    BidOnDomesticOffer(row);
    // A domestic bid leaves the row in place, so writing the club's name into its last cell is
    // enough and the selection survives. hraciClick then checks whether the row can still be bid
    // on.
    hraci->setCellText(row, 9, Q(g.LeagueTeams[g.UserTeamSlot].Name.str()));
    hraciClick();
}

void Ttrhf::penClick() { ShowGameMessage("Peníze", MoneyText(), {"OK"}); }

void Ttrhf::zpetbClick() { finish(); }

void Ttrhf::formClose() {
    pozadi->clear();
    pen->Release();
    seradb->Disable();
    podatn->Disable();
    zpetb->Disable();
    // Ends the list's life with the screen; a row check made against the count after this finds no
    // valid row.
    Game().DomesticMarketCount = 0;
}

}  // namespace tlv
