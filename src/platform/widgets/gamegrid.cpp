#include "platform/widgets/gamegrid.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace tlv {

QColor WinColor(uint32_t bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

class GameGridDelegate : public QStyledItemDelegate {
public:
    explicit GameGridDelegate(GameGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int r = index.row(), c = index.column();
        QColor bg = index.data(Qt::BackgroundRole).value<QColor>();
        if (!bg.isValid()) bg = WinColor(12358033);
        if (r == 0) bg = WinColor(grid_->headerColour);
        else if (r >= grid_->highlightFirst_ && r <= grid_->highlightLast_) bg = WinColor(grid_->highlightColour_);
        else if (grid_->select_ != GameGrid::Select::None && (option.state & QStyle::State_Selected))
            bg = WinColor(grid_->selectedColour);
        p->fillRect(option.rect, bg);
        if (grid_->drawHook && r > 0 && grid_->drawHook(p, option.rect, r, c)) return;
        QColor fg = index.data(Qt::ForegroundRole).value<QColor>();
        if (!fg.isValid()) fg = r == 0 ? Qt::white : Qt::black;
        p->setPen(fg);
        const int align = index.data(Qt::TextAlignmentRole).isValid() ? index.data(Qt::TextAlignmentRole).toInt()
                                                                       : int(Qt::AlignLeft | Qt::AlignVCenter);
        p->drawText(option.rect.adjusted(2, 0, -2, 0), align, index.data(Qt::DisplayRole).toString());
    }

private:
    GameGrid* grid_;
};

GameGrid::GameGrid(QWidget* parent) : QTableWidget(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectMode(Select::Row);
    setItemDelegate(new GameGridDelegate(this));
    setShowGrid(true);
    setRowPixels(15);
    QFont f("Arial Narrow");
    f.setPixelSize(11);
    setFont(f);
}

void GameGrid::setColumns(const std::vector<int>& widths) {
    setColumnCount(int(widths.size()));
    int total = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        setColumnWidth(int(i), widths[i]);
        total += widths[i] + 1;
    }
    setFixedWidth(total + 2);
}

void GameGrid::setHeaderTexts(const QStringList& texts) {
    if (rowCount() < 1) setRowCount(1);
    for (int c = 0; c < texts.size() && c < columnCount(); ++c) setCellText(0, c, texts[c]);
}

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

void GameGrid::setRowColours(int row, uint32_t background, uint32_t font) {
    for (int c = 0; c < columnCount(); ++c) setCellColours(row, c, background, font);
}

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

void GameGrid::setSelectMode(Select mode) {
    select_ = mode;
    setSelectionBehavior(mode == Select::Cell ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    setSelectionMode(mode == Select::None ? QAbstractItemView::NoSelection : QAbstractItemView::SingleSelection);
}

void GameGrid::selectRow(int row) {
    if (row < 1 || row >= rowCount()) {
        clearSelection();
        setCurrentCell(-1, -1);
        return;
    }
    setCurrentCell(row, 0);
    QTableWidget::selectRow(row);
}

void GameGrid::selectCell(int row, int col) {
    if (row < 1 || row >= rowCount()) return;
    setCurrentCell(row, col);
}

void GameGrid::setHighlight(int first, int last, uint32_t colour) {
    highlightFirst_ = first;
    highlightLast_ = last;
    highlightColour_ = colour;
    viewport()->update();
}

void GameGrid::setRowPixels(int h) {
    rowPixels_ = h;
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(h + 1);
}

// A row's section includes its grid line here, so a row of the game's height
// and its line take rowPixels + 1 pixels.
void GameGrid::fitRows(int rows) { setFixedHeight(rows * (rowPixels_ + 1) + 2); }

}  // namespace tlv
