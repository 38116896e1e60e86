/*
 * Shows a pool of players in a grid, lets the user pick rows by double click and keeps five
 * counters in step with the picks. formShow gathers the pool into pool_, which from then on holds
 * the state; the grid and the counters are redrawn from it after each change. Grid row 0 is the
 * header, so grid row r stands for pool_.rows[r - 1] throughout. The screen finishes when
 * ApplyNominationPool accepts the selection.
 */
#include "squad/screens/nompoolf.h"

#include "platform/core/asker.h"
#include "ui/protocol.h"
#include "world/busy.h"
#include "world/gamestate.h"
#include "world/pictures.h"

namespace tlv {

namespace {
const std::vector<int> kPoolColumns = {130, 14, 28, 18, 70, 18, 18, 130, 120};
const char* const kCounterNames[5] = {"celkeml", "branl", "obrl", "zall", "utl"};
}  // namespace

Tnompoolf::Tnompoolf(QWidget* parent) : ScreenForm(parent) {
    setObjectName("nompoolf");
    setFixedSize(640, 480);
    // Created first so that it lies beneath the other children, which Qt stacks in order of
    // creation.
    pozadi = new QLabel(this);
    pozadi->setObjectName("pozadi");
    pozadi->setGeometry(0, 0, 640, 480);
    hraci = new GameGrid(this);
    hraci->setObjectName("hraci");
    hraci->setRowPixels(14);
    hraci->setColumns(kPoolColumns);
    for (int c = 1; c <= 6; ++c) hraci->setColumnAlignment(c, Qt::AlignCenter);
    // Has to follow the loop, which has just centred column 4 along with the rest.
    hraci->setColumnAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    hraci->useGameScrollBar();
    hraci->setSelectMode(GameGrid::Select::None);
    hraci->fitRows(25);
    hraci->fitWidth(GameGrid::kScrollBarWidth);
    hraci->move(4, 40);
    // The index k ties together the caption, the object name and the entry of PoolCounters, so the
    // three have to keep the same order.
    for (int k = 0; k < 5; ++k) {
        static const char* kCaptions[5] = {"Celkem:", "B:", "O:", "Z:", "U:"};
        auto* caption = new QLabel(QString::fromUtf8(kCaptions[k]), this);
        caption->setGeometry(20 + 84 * k, 432, 54, 16);
        caption->setStyleSheet("color: white; background: transparent;");
        auto* value = new QLabel(this);
        value->setObjectName(kCounterNames[k]);
        value->setGeometry(76 + 84 * k, 432, 26, 16);
        counters_[std::size_t(k)] = value;
    }
    pokracb = new TSwapImage(this);
    pokracb->setObjectName("pokracb");
    pokracb->setGeometry(554, 449, 74, 22);
    zrusb = new TSwapImage(this);
    zrusb->setObjectName("zrusb");
    zrusb->setGeometry(472, 449, 74, 22);
    // An invisible widget of no size that can hold the keyboard focus; formShow gives it the focus
    // so that no visible control has it.
    Panel5 = new QWidget(this);
    Panel5->setGeometry(0, 0, 0, 0);
    Panel5->setFocusPolicy(Qt::StrongFocus);
    connect(hraci, &QTableWidget::cellDoubleClicked, this, [this] { hraciDblClick(); });
    connect(zrusb, &TSwapImage::clicked, this, [this] { zrusbClick(); });
    connect(pokracb, &TSwapImage::clicked, this, [this] { pokracbClick(); });
}

void Tnompoolf::formShow() {
    if (tag() == 0) PrepareScreenForm(this);
    setCursor(Qt::ArrowCursor);
    Panel5->setFocus();
    QImage background;
    LoadPicture(background, TablesPicsPath, "reprenom.jpg");
    pozadi->setPixmap(QPixmap::fromImage(background));
    pokracb->SetImages(ButtonsPath + "b_pokracovat.gif", ButtonsPath + "b_pokracovat_over.gif");
    zrusb->SetImages(ButtonsPath + "b_zrusit.gif", ButtonsPath + "b_zrusit_over.gif");
    setMayClose(false);
    // The busy screen covers the gathering over every league's clubs and
    // closes after the opening message (however the gathering ends).
    BusyScope busy;
    pool_ = GatherNominationPool();
    hraci->clearContents();
    // One row more than the pool for the header, and never fewer than 2, so an empty pool still
    // shows a blank row.
    hraci->setRowCount(std::max<int>(int(pool_.rows.size()) + 1, 2));
    QStringList header;
    for (const char* h : kPoolHeader) header << QString::fromUtf8(h);
    hraci->setHeaderTexts(header);
    for (int r = 1; r <= int(pool_.rows.size()); ++r) {
        for (int c = 0; c < 9; ++c) hraci->setCellText(r, c, Q(pool_.rows[std::size_t(r - 1)].cells[std::size_t(c)]));
        paintRow(r);
    }
    UpdateNominationCounters();
    ShowGameMessage(kPoolTitle, PoolOpeningMessage(), {"OK"});
}

// Takes a grid row from 1 to the pool's size; row 0 would index before the first entry. Selection
// and unavailability set different colours, so a row can show both.
void Tnompoolf::paintRow(int row) {
    const PoolRow& r = pool_.rows[std::size_t(row - 1)];
    hraci->setRowColours(row, r.selected ? kPoolSelected : hraci->gridColour, r.unavailable ? kPoolUnavailable : 0);
}

void Tnompoolf::UpdateNominationCounters() {
    const auto counters = PoolCounters(pool_);
    for (int k = 0; k < 5; ++k) {
        QLabel* l = counters_[std::size_t(k)];
        l->setText(Q(counters[std::size_t(k)].value));
        const QColor c = WinColor(counters[std::size_t(k)].met ? kCounterMet : kCounterShort);
        l->setStyleSheet(QString("color: %1; background: transparent;").arg(c.name()));
    }
}

void Tnompoolf::hraciDblClick() {
    const int row = hraci->currentRow();
    // When the toggle is refused nothing has changed, so the repaint and the recount are skipped.
    if (!TogglePoolRow(pool_, row)) return;
    paintRow(row);
    UpdateNominationCounters();
}

// Drops the picks but leaves the screen open; every row is repainted because any of them may have
// been selected.
void Tnompoolf::zrusbClick() {
    ClearPoolSelection(pool_);
    for (int r = 1; r <= int(pool_.rows.size()); ++r) paintRow(r);
    UpdateNominationCounters();
}

void Tnompoolf::pokracbClick() {
    // A refused selection keeps the screen open with the picks intact.
    if (!ApplyNominationPool(pool_)) return;
    finish();
}

// Lets go of the pictures only. formShow loads them again and replaces pool_ on the next showing.
void Tnompoolf::formClose() {
    pozadi->clear();
    pokracb->Disable();
    zrusb->Disable();
}

void RegisterNominationPoolScreen() {
    RegisterScreen("Tnompoolf", [] {
        // Nobody picks while the season is simulated: the squad stays.
        if (NominationPoolClosesItself()) return;
        RunScreenInPanel<Tnompoolf>();
    });
}

}  // namespace tlv
