/*
 * Shows one club's purchases, sale list and exchanges in three grids and lets the user act on the
 * selected row. The row texts, the permitted actions and the changes themselves come from the
 * business functions; the screen hands them a row number and redraws. Each fill method writes its
 * grid, selects row 1 and runs that grid's click handler, which decides what buttons are visible.
 * The cancel and bid handlers read the selection again, ask for confirmation, change the data and
 * then refill the grid or correct one cell. Closing drops the pictures, which formShow loads
 * again.
 */
#include "business/screens/obchodyf.h"

#include "competitions/tables.h"
#include "platform/core/asker.h"
#include "ui/protocol.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/pictures.h"

namespace tlv {

namespace {

constexpr int kRowHeight = 12;

// Columns from `first` to `last` hold the short figures.
GameGrid* OverviewGrid(QWidget* parent, const std::vector<int>& widths, int rows, int top, const QStringList& header,
                       int first, int last) {
    // The row count includes the header at row 0, so 11 leaves room for ten entries and 6 for
    // five. The limits of 10 and 5 in the click handlers depend on these counts.
    auto* g = new GameGrid(parent);
    g->setRowPixels(kRowHeight);
    g->setColumns(widths);
    g->setSelectMode(GameGrid::Select::Row);
    g->selectedFontColour = 0xFFFFFF;
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setRowCount(rows);
    g->fitRows(rows);
    g->move(8, top);
    g->setHeaderTexts(header);
    // Both ends are included: 2 and 5 centre four columns, 2 and 2 just one. Column 1 holds the
    // amount of money and is right-aligned separately.
    for (int c = first; c <= last; ++c) g->setColumnAlignment(c, Qt::AlignCenter);
    g->setColumnAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    return g;
}

// Empties rows 1.., writes the list and selects row 1 (the header alone
// when the list is empty).
void Fill(GameGrid* grid, const std::vector<OverviewRow>& rows) {
    // Clearing first matters when the new list is shorter: after a cancelled entry the former last
    // row would otherwise keep its old text.
    for (int r = 1; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c) grid->setCellText(r, c, QString());
    // List entry r goes to grid row r + 1. In a grid of 11 rows the last entry written is r = 9,
    // into row 10; further entries are dropped.
    for (int r = 0; r < int(rows.size()) && r + 1 < grid->rowCount(); ++r)
        for (int c = 0; c < int(rows[std::size_t(r)].size()); ++c)
            grid->setCellText(r + 1, c, Q(rows[std::size_t(r)][std::size_t(c)]));
    grid->selectRow(1);
}

bool Confirmed(const std::string& title, const std::string& text) {
    // The message box answers with the caption of the chosen button, so any result other than
    // "Ano" counts as a refusal.
    return ShowGameMessage(title, text, {"Ano", "Ne"}) == "Ano";
}

const char* kCancelTitle = "Zrušit jednání";
const char* kCancelText = "Skutečně chcete zrušit toto jednání?";

}  // namespace

Tobchodyf::Tobchodyf(QWidget* parent) : ScreenForm(parent) {
    pozadi = MakeScreenBackground(this);
    tyml = new QLabel(this);
    {
        QFont f("Arial");
        f.setPixelSize(20);
        f.setBold(true);
        tyml->setFont(f);
    }
    tyml->setStyleSheet("color: white; background: transparent;");
    tyml->setGeometry(8, 8, 560, 26);
    pen = MakePictureButton(this, QRect(616, 14, 16, 16));
    koupitg = OverviewGrid(this, {128, 64, 14, 16, 16, 14, 174}, 11, 40,
                           {QStringLiteral("Jméno hráče"), QStringLiteral("Nabídka"), QStringLiteral("P"), QStringLiteral("V"),
                            QStringLiteral("FS"), QStringLiteral("TS"), QStringLiteral("Z týmu")},
                           2, 5);
    prodatg = OverviewGrid(this, {128, 64, 14, 16, 16, 15, 169}, 11, 198,
                           {QStringLiteral("Jméno hráče"), QStringLiteral("Cena"), QStringLiteral("P"), QStringLiteral("V"),
                            QStringLiteral("FS"), QStringLiteral("TS"), QStringLiteral("Zájemce")},
                           2, 5);
    vymenitg = OverviewGrid(this, {160, 82, 14, 190, 146}, 6, 356,
                            {QStringLiteral("Jméno hráče týmu"), QStringLiteral("Doplatek"), QStringLiteral("P"),
                             QStringLiteral("Jméno druhého hráče"), QStringLiteral("Z týmu")},
                            2, 2);
    zruskb = MakePictureButton(this, QRect(520, 40, 104, 22));
    zruspb = MakePictureButton(this, QRect(520, 198, 104, 22));
    podatnb = MakePictureButton(this, QRect(520, 226, 104, 22));
    zrusvb = MakePictureButton(this, QRect(8, 449, 104, 22));
    zpetb = MakePictureButton(this, QRect(554, 449, 74, 22));
    Panel5 = MakeFocusPanel(this);
    connect(koupitg, &QTableWidget::cellClicked, this, [this] { koupitgClick(); });
    connect(prodatg, &QTableWidget::cellClicked, this, [this] { prodatgClick(); });
    connect(vymenitg, &QTableWidget::cellClicked, this, [this] { vymenitgClick(); });
    for (GameGrid* g : {koupitg, prodatg, vymenitg})
        connect(g, &QTableWidget::cellDoubleClicked, this, [this] { Panel5->setFocus(); });
    connect(zruskb, &TSwapImage::clicked, this, &Tobchodyf::zruskbClick);
    connect(zruspb, &TSwapImage::clicked, this, &Tobchodyf::zruspbClick);
    connect(zrusvb, &TSwapImage::clicked, this, &Tobchodyf::zrusvbClick);
    connect(podatnb, &TSwapImage::clicked, this, &Tobchodyf::podatnbClick);
    connect(zpetb, &TSwapImage::clicked, this, &Tobchodyf::zpetbClick);
    connect(pen, &TSwapImage::clicked, this, &Tobchodyf::penClick);
}

void Tobchodyf::formShow() {
    auto& g = Game();
    if (parentWidget()) parentWidget()->setEnabled(true);
    if (tag() == 0) PrepareScreenForm(this);
    QImage background;
    LoadPicture(background, MatchPicsPath, "obchody.jpg");
    pozadi->setPixmap(QPixmap::fromImage(background));
    tyml->setText(Q(g.WorkTeam.Name.str() + " - " + "Obchody"));
    pen->ShowSpec(IconsPath + "*i_penize.gif");
    pen->setVisible(!IsNationalTeamSelected());
    // These pictures have to be loaded before the fills below. fillSales may give zruspb the
    // "b_vzit_z_trhu" picture for row 1, and loading the cancel picture after that would replace
    // it.
    LoadPictureButton(zruskb, "b_zrusit_jednani");
    LoadPictureButton(zruspb, "b_zrusit_jednani");
    LoadPictureButton(zrusvb, "b_zrusit_jednani");
    LoadPictureButton(podatnb, "b_podat_nabidku");
    LoadPictureButton(zpetb, "b_zpet");
    fillPurchases();
    fillSales();
    fillExchanges();
    Panel5->setFocus();
}

void Tobchodyf::fillPurchases() {
    Fill(koupitg, PurchaseRows());
    koupitgClick();
}

void Tobchodyf::fillSales() {
    Fill(prodatg, SaleRows());
    prodatgClick();
}

void Tobchodyf::fillExchanges() {
    Fill(vymenitg, ExchangeRows());
    vymenitgClick();
}

void Tobchodyf::koupitgClick() {
    Panel5->setFocus();
    const int k = koupitg->selectedRowIndex();
    // The range test keeps the header row away from PurchaseAction, but blank rows pass it: with
    // three purchases, row 7 is still asked about. The button appears only if the answer is
    // CancelPurchase.
    zruskb->setVisible(k >= 1 && k <= 10 && PurchaseAction(k) == OverviewAction::CancelPurchase);
}

void Tobchodyf::prodatgClick() {
    Panel5->setFocus();
    // Both buttons are hidden before anything is decided, so the early return and the default case
    // leave none from the previously selected row.
    zruspb->hide();
    podatnb->hide();
    const int k = prodatg->selectedRowIndex();
    if (k < 1 || k > 10) return;
    switch (SaleAction(k)) {
        case OverviewAction::TakeOffMarket:
            // zruspb serves two actions in the same place, so its picture is set on each selection
            // to match what a click would do.
            LoadPictureButton(zruspb, "b_vzit_z_trhu");
            zruspb->show();
            break;
        case OverviewAction::CancelSale:
            LoadPictureButton(zruspb, "b_zrusit_jednani");
            zruspb->show();
            break;
        case OverviewAction::Bid: podatnb->show(); break;
        default: break;
    }
}

void Tobchodyf::vymenitgClick() {
    Panel5->setFocus();
    const int k = vymenitg->selectedRowIndex();
    zrusvb->setVisible(k >= 1 && k <= 5 && ExchangeAction(k) == OverviewAction::CancelExchange);
}

void Tobchodyf::zruskbClick() {
    const int k = koupitg->selectedRowIndex();
    // The range is tested before the question, so no box appears without a usable row. The refill
    // afterwards moves the selection back to row 1.
    if (k < 1 || k > 10 || !Confirmed(kCancelTitle, kCancelText)) return;
    CancelPurchase(k);
    fillPurchases();
}

void Tobchodyf::zruspbClick() {
    const int k = prodatg->selectedRowIndex();
    if (k < 1 || k > 10) return;
    // The wording depends on the entry in row k, so it is fetched before ActOnSale changes that
    // entry.
    const Question q = SaleQuestion(k);
    if (!Confirmed(q.title, q.text)) return;
    // A removed entry closes the list up and row 1 is selected; a refused bid
    // keeps the row, only its bidder goes.
    if (ActOnSale(k)) {
        fillSales();
        return;
    }
    prodatg->setCellText(k, 6, QString());
    // The permitted action may differ once the bidder is gone, so the buttons are worked out again
    // for the same row.
    prodatgClick();
}

void Tobchodyf::zrusvbClick() {
    const int k = vymenitg->selectedRowIndex();
    if (k < 1 || k > 5 || !Confirmed(kCancelTitle, kCancelText)) return;
    CancelExchange(k);
    fillExchanges();
}

void Tobchodyf::podatnbClick() {
    const int k = prodatg->selectedRowIndex();
    if (k < 1 || k > 10 || !Confirmed("Podat nabídku", "Skutečně chcete podat nabídku na tohoto hráče?")) return;
    BidOnListedPlayer(k);
    // Only the bidder's column changes, so the one cell is written instead of refilling the grid,
    // which would move the selection to row 1. The click handler then updates the buttons for the
    // row just bid on.
    prodatg->setCellText(k, 6, Q(Game().LeagueTeams[Game().UserTeamSlot].Name.str()));
    prodatgClick();
}

void Tobchodyf::penClick() { ShowGameMessage("Peníze", MoneyText(), {"OK"}); }

void Tobchodyf::zpetbClick() { finish(); }

void Tobchodyf::formClose() {
    pozadi->clear();
    pen->Release();
    for (TSwapImage* b : {zruskb, zruspb, zrusvb, podatnb, zpetb}) b->Disable();
    StoreOwnOverview();
}

}  // namespace tlv
