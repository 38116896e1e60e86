/*
 * Draws a table whose row 0 usually serves as a header, with its own colours, selection and
 * highlight. The setters store texts and colours in the table's items and the rest in members,
 * which the delegate reads each time it paints a cell. Once the rows are scrolled, a second view
 * on the same model is laid over the top to show row 0. The mouse handlers keep clicks on the
 * header away from the base class. Widths and heights are kept without grid lines, and one pixel
 * is added wherever a section is sized.
 */
#include "platform/widgets/gamegrid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

namespace tlv {

// For example 12744960 is 0xC27900, which gives red 0, green 121 and blue 194.
QColor WinColor(uint32_t bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

// An 11-pixel cell has 7 pixels inside the margins, so a 9-pixel letter gets the whole cell. Text
// wider than the cell gets the whole cell too.
QRect CellTextRect(const QRect& cell, const QFontMetrics& metrics, const QString& text) {
    const QRect inner = cell.adjusted(2, 0, -2, 0);
    return metrics.horizontalAdvance(text) > inner.width() ? cell : inner;
}

// Paints a cell from its item's roles and the grid's settings. The grid and its pinned header each
// have one of these, both pointing at the same grid, so the settings apply to both views.
class GameGridDelegate : public QStyledItemDelegate {
public:
    explicit GameGridDelegate(GameGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int r = index.row(), c = index.column();
        QColor bg = index.data(Qt::BackgroundRole).value<QColor>();
        if (!bg.isValid()) bg = WinColor(grid_->gridColour);
        // Both ends are inclusive, so the default range 0 to -1 matches no row.
        const bool highlighted = r >= grid_->highlightFirst_ && r <= grid_->highlightLast_ &&
                                 c >= grid_->highlightFirstCol_ &&
                                 (grid_->highlightLastCol_ < 0 || c <= grid_->highlightLastCol_);
        const bool selected = grid_->select_ != GameGrid::Select::None && (option.state & QStyle::State_Selected);
        const bool fixed = r < grid_->fixedRows_ || c < grid_->fixedColumns_;
        // The order sets the precedence: fixed cells, then the highlight, then the selection, and
        // last the cell's own colour or the grid colour. A selected row inside the highlighted
        // range therefore keeps the highlight colour.
        if (fixed) bg = WinColor(grid_->headerColour);
        else if (highlighted) bg = WinColor(grid_->highlightColour_);
        else if (selected) bg = WinColor(grid_->selectedColour);
        p->fillRect(option.rect, bg);
        // A cell may carry its own font (a symbol column); else the grid's.
        const QVariant cellFont = index.data(Qt::FontRole);
        p->setFont(cellFont.isValid() ? cellFont.value<QFont>() : option.font);
        QColor fg = index.data(Qt::ForegroundRole).value<QColor>();
        if (!fg.isValid()) fg = fixed ? Qt::white : Qt::black;
        // The selection's font colour overrides the cell's own, and it does so even where the
        // highlight has taken the background.
        if (!fixed && selected && grid_->selectedFontColour >= 0) fg = WinColor(uint32_t(grid_->selectedFontColour));
        p->setPen(fg);
        // The hook runs after the background is filled and the font and pen are set, so it can
        // draw straight away. When it returns false the text is still drawn over whatever it
        // painted.
        if (grid_->drawHook && !fixed && grid_->drawHook(p, option.rect, r, c)) return;
        int align = int(Qt::AlignLeft | Qt::AlignVCenter);
        if (index.data(Qt::TextAlignmentRole).isValid()) align = index.data(Qt::TextAlignmentRole).toInt();
        else if (c >= 0 && c < int(grid_->alignments_.size())) align = int(grid_->alignments_[std::size_t(c)]);
        const QString text = index.data(Qt::DisplayRole).toString();
        p->drawText(CellTextRect(option.rect, p->fontMetrics(), text), align, text);
    }

private:
    GameGrid* grid_;
};

GameGrid::GameGrid(QWidget* parent) : QTableWidget(parent) {
    horizontalHeader()->hide();
    // Without this the style's minimum section width would stretch very narrow columns.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->hide();
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A plain one-pixel frame in the line colour; whatever the cells leave
    // free shows the grid colour, never the system's white.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, WinColor(gridColour));
    pal.setColor(QPalette::Window, WinColor(gridColour));
    pal.setColor(QPalette::WindowText, QColor(64, 64, 96));
    pal.setColor(QPalette::Mid, QColor(96, 96, 128));
    setPalette(pal);
    viewport()->setAutoFillBackground(true);
    setSelectMode(Select::Row);
    setItemDelegate(new GameGridDelegate(this));
    setShowGrid(true);
    setRowPixels(15);
    QFont f("Arial Narrow");
    f.setPixelSize(11);
    setFont(f);

    // The pinned header is a second view of the same cells, showing row 0
    // through the same delegate, so it looks exactly like the header row.
    pinned_ = new QTableView(this);
    // Sharing the model means header texts and colours need no copying; only sizes, font and
    // palette have to be carried over.
    pinned_->setModel(model());
    pinned_->setItemDelegate(new GameGridDelegate(this));
    pinned_->horizontalHeader()->hide();
    pinned_->horizontalHeader()->setMinimumSectionSize(1);
    pinned_->verticalHeader()->hide();
    pinned_->verticalHeader()->setMinimumSectionSize(1);
    pinned_->setFocusPolicy(Qt::NoFocus);
    pinned_->setSelectionMode(QAbstractItemView::NoSelection);
    pinned_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pinned_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pinned_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pinned_->setFrameShape(QFrame::NoFrame);
    pinned_->setShowGrid(true);
    pinned_->hide();
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { placePinnedHeader(); });
    // The range can change without a scroll by the user, as when rows are removed, and the header
    // must then follow too.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { placePinnedHeader(); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int col, int, int size) { pinned_->setColumnWidth(col, size); });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int) {
        if (row == 0) placePinnedHeader();
    });
}

// Shows, places or hides the pinned header to suit the current scroll position. It can be called
// at any time, and whatever changes the scrolling, the size or the fixed rows has to end up here.
void GameGrid::placePinnedHeader() {
    const bool scrolled = fixedRows_ > 0 && verticalScrollBar()->value() > 0 && rowCount() > 0;
    if (!scrolled) {
        pinned_->hide();
        return;
    }
    // Font and palette may have been changed since the last call, so they are copied each time
    // rather than once in the constructor.
    pinned_->setFont(font());
    pinned_->setPalette(palette());
    for (int c = 0; c < columnCount(); ++c) pinned_->setColumnWidth(c, columnWidth(c));
    pinned_->setRowHeight(0, rowHeight(0));
    pinned_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    const QRect vp = viewport()->geometry();
    // The pinned view is a child of the grid, not of the viewport, so it takes the viewport's
    // position inside the frame. Its height is that of row 0, and as it is never scrolled down,
    // row 0 is what it shows.
    pinned_->setGeometry(vp.x(), vp.y(), vp.width(), rowHeight(0));
    pinned_->show();
    pinned_->raise();
    pinned_->viewport()->update();
}

void GameGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTableWidget::scrollTo(index, hint);
    QScrollBar* bar = verticalScrollBar();
    // If the base call scrolls up to row 5 and leaves it topmost, the pinned header covers it; one
    // step back puts row 4 under the header and row 5 just below. Row 0 needs no such step.
    if (fixedRows_ > 0 && index.isValid() && index.row() > 0 && bar->value() > 0 && rowAt(0) == index.row())
        bar->setValue(bar->value() - 1);
}

void GameGrid::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    placePinnedHeader();
}

bool GameGrid::onHeader(const QMouseEvent* event) const {
    // Viewport coordinates. While the rows are scrolled, the pinned copy of
    // the header lies over them and takes its own clicks.
    return fixedRows_ > 0 && rowAt(event->position().toPoint().y()) == 0;
}

// Only the treatment of row 0 changes: no row is added or removed, and its texts stay.
void GameGrid::setHeaderless(bool headerless) {
    fixedRows_ = headerless ? 0 : 1;
    placePinnedHeader();
    viewport()->update();
}

// This affects drawing only. The mouse handlers look at the row alone, so a click in a fixed
// column still reaches the base class.
void GameGrid::setFixedColumns(int count) {
    fixedColumns_ = std::max(0, count);
    viewport()->update();
}

void GameGrid::mousePressEvent(QMouseEvent* event) {
    // Remembers that the gesture began on the header, so that its moves and its release are
    // swallowed wherever the mouse goes next.
    headerPressed_ = onHeader(event);
    if (headerPressed_) {
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void GameGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (headerPressed_) {
        headerPressed_ = false;
        event->accept();
        return;
    }
    QTableWidget::mouseReleaseEvent(event);
}

void GameGrid::mouseMoveEvent(QMouseEvent* event) {
    // The first test stops a drag that started on the header from selecting rows, the second stops
    // a drag from the rows from reaching the header.
    if (headerPressed_ || onHeader(event)) {
        event->accept();
        return;
    }
    QTableWidget::mouseMoveEvent(event);
}

void GameGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (onHeader(event)) {
        // A double click is followed by one more release, which the flag makes the release handler
        // swallow.
        headerPressed_ = true;
        event->accept();
        return;
    }
    QTableWidget::mouseDoubleClickEvent(event);
}

void GameGrid::useGameScrollBar() {
    verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { width: %1px; background: rgb(121,121,160); margin: 0; }"
        "QScrollBar::handle:vertical { background: rgb(97,98,128); min-height: 20px; border: 1px solid rgb(64,64,96); }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
                                           .arg(kScrollBarWidth));
}

// A column's section holds its grid line, so a column of the game's width
// and its line take width + 1 pixels.
void GameGrid::setColumns(const std::vector<int>& widths) {
    widths_ = widths;
    setColumnCount(int(widths.size()));
    for (std::size_t i = 0; i < widths.size(); ++i) setColumnWidth(int(i), widths[i] + 1);
    fitWidth();
}

// Gives the width as it was set, without the grid line, and 0 for a column that setColumns did not
// cover.
int GameGrid::columnPixels(int col) const {
    return col >= 0 && col < int(widths_.size()) ? widths_[std::size_t(col)] : 0;
}

void GameGrid::widenColumn(int col, int delta) {
    if (col < 0 || col >= int(widths_.size())) return;
    widths_[std::size_t(col)] += delta;
    setColumnWidth(col, widths_[std::size_t(col)] + 1);
    fitWidth();
}

// Widths of 30 and 50 with a one-pixel frame give 31 + 51 + 2 = 84. setColumns and widenColumn
// call this with no extra, so room for a scroll bar has to be asked for again after them.
void GameGrid::fitWidth(int extra) {
    int total = 0;
    for (int w : widths_) total += w + 1;
    setFixedWidth(total + 2 * frameWidth() + extra);
}

// Surplus texts are dropped, and columns without a text keep what they had. The columns must exist
// before this is called.
void GameGrid::setHeaderTexts(const QStringList& texts) {
    if (rowCount() < 1) setRowCount(1);
    for (int c = 0; c < texts.size() && c < columnCount(); ++c) setCellText(0, c, texts[c]);
}

// Missing rows are added on demand but missing columns are not. The table owns the item once it is
// set.
void GameGrid::setCellText(int row, int col, const QString& text) {
    if (row >= rowCount()) setRowCount(row + 1);
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(row, col, it);
    }
    it->setText(text);
}

QString GameGrid::cellText(int row, int col) const {
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

// Colours the columns that exist now; ones added later keep the grid colour.
void GameGrid::setRowColours(int row, uint32_t background, uint32_t font) {
    for (int c = 0; c < columnCount(); ++c) setCellColours(row, c, background, font);
}

// A negative value leaves that colour as it is, which is why the parameters are wider than the
// 32-bit colours.
void GameGrid::setCellColours(int row, int col, int64_t background, int64_t font) {
    if (row >= rowCount()) setRowCount(row + 1);
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(row, col, it);
    }
    if (background >= 0) it->setBackground(WinColor(uint32_t(background)));
    if (font >= 0) it->setForeground(WinColor(uint32_t(font)));
}

void GameGrid::setColumnAlignment(int col, Qt::Alignment alignment) {
    if (col < 0) return;
    // Columns skipped on the way get the delegate's own default, so they look the same as before.
    if (col >= int(alignments_.size())) alignments_.resize(std::size_t(col) + 1, Qt::AlignLeft | Qt::AlignVCenter);
    alignments_[std::size_t(col)] = alignment;
    viewport()->update();
}

void GameGrid::setSelectMode(Select mode) {
    select_ = mode;
    setSelectionBehavior(mode == Select::Cell ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    setSelectionMode(mode == Select::None ? QAbstractItemView::NoSelection : QAbstractItemView::SingleSelection);
}

// A header row or a row out of range clears the selection, and selectedRowIndex then returns -1.
// selectCell, by contrast, leaves the selection alone in that case.
void GameGrid::selectRow(int row) {
    if (row < fixedRows_ || row >= rowCount()) {
        clearSelection();
        setCurrentCell(-1, -1);
        return;
    }
    setCurrentCell(row, 0);
    QTableWidget::selectRow(row);
}

void GameGrid::selectCell(int row, int col) {
    if (row < fixedRows_ || row >= rowCount()) return;
    setCurrentCell(row, col);
}

void GameGrid::setHighlight(int first, int last, uint32_t colour, int firstCol, int lastCol) {
    highlightFirst_ = first;
    highlightLast_ = last;
    highlightFirstCol_ = firstCol;
    highlightLastCol_ = lastCol;
    highlightColour_ = colour;
    viewport()->update();
}

// fitRows works from the value stored here, so it must be called again after a change: 10 rows at
// 15 pixels make 10 * 16 + 2 = 162.
void GameGrid::setRowPixels(int h) {
    rowPixels_ = h;
    // The minimum is lowered first so that it does not hold up a small row height.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(h + 1);
}

// A row's section includes its grid line here, so a row of the game's height
// and its line take rowPixels + 1 pixels.
void GameGrid::fitRows(int rows) { setFixedHeight(rows * (rowPixels_ + 1) + 2 * frameWidth()); }

}  // namespace tlv
