#pragma once
// The grid every table of the game is drawn with: row 0 is the fixed header
// (unless the grid is made headerless),
// rows and single cells carry their own background and font colours (given as
// Windows colour values, red in the low byte), selection by cell, by row or
// none, a permanently highlighted row range, a drawing hook for crests and
// icons, no focus frame, and the cell texts readable from tests. The header
// row stays in view while the other rows scroll.
#include <QFontMetrics>
#include <QTableWidget>
#include <cstdint>
#include <functional>
#include <vector>

namespace tlv {

// A Windows colour value (0x00BBGGRR) as a QColor: the one conversion.
QColor WinColor(uint32_t bgr);

// Where a cell's text is drawn: two pixels in from each side, or the whole
// cell when the text fits only so (a one-letter column of 11 pixels), so a
// narrow column's text is not cut.
QRect CellTextRect(const QRect& cell, const QFontMetrics& metrics, const QString& text);

class GameGrid : public QTableWidget {
    Q_OBJECT
public:
    enum class Select { Cell, Row, None };
    explicit GameGrid(QWidget* parent = nullptr);

    // Column widths without their grid line (each column takes one pixel
    // more); the grid becomes exactly as wide as its columns and frame.
    void setColumns(const std::vector<int>& widths);
    int columnPixels(int col) const;
    // Widens (or narrows, for a negative delta) one column and refits the width.
    void widenColumn(int col, int delta);
    // Width := the columns, one pixel of line each, the frame and `extra`
    // pixels (room for the vertical scroll bar).
    void fitWidth(int extra = 0);
    // The vertical scroll bar of a list longer than the grid, kScrollBarWidth
    // wide in the screens' colours (grids that style their own leave it).
    void useGameScrollBar();
    static constexpr int kScrollBarWidth = 18;
    void setHeaderTexts(const QStringList& texts);
    // A grid without a fixed header row: row 0 is an ordinary row that is
    // drawn, highlighted, selected and hooked like every other.
    void setHeaderless(bool headerless);
    int fixedRows() const { return fixedRows_; }
    // The first `count` columns are fixed too: drawn in the fixed colour with
    // white text, never highlighted by the selection.
    void setFixedColumns(int count);
    int fixedColumns() const { return fixedColumns_; }
    void setCellText(int row, int col, const QString& text);
    QString cellText(int row, int col) const;
    void setRowColours(int row, uint32_t background, uint32_t font);
    void setCellColours(int row, int col, int64_t background, int64_t font = -1);
    void setSelectMode(Select mode);
    Select selectMode() const { return select_; }
    void selectRow(int row);
    void selectCell(int row, int col);
    int selectedRowIndex() const { return currentRow(); }
    // Rows first..last (columns firstCol..lastCol, all when lastCol < 0)
    // drawn in the highlight colour whatever the selection.
    void setHighlight(int first, int last, uint32_t colour, int firstCol = 0, int lastCol = -1);
    void clearHighlight() { setHighlight(0, -1, 0); }
    // Height for `rows` visible rows, each rowHeight plus a grid line.
    void fitRows(int rows);
    int rowPixels() const { return rowPixels_; }
    void setRowPixels(int h);
    // Returns true when it drew the cell itself.
    std::function<bool(QPainter*, const QRect&, int row, int col)> drawHook;

    uint32_t selectedColour = 12744960;  // the screens' selected row or cell
    uint32_t headerColour = 8413537;     // fixed cells
    uint32_t gridColour = 12358033;      // cells without a colour of their own
    int64_t selectedFontColour = -1;     // font of selected cells; -1 keeps the cell's own
    // Alignment of a column's cells that have none of their own.
    void setColumnAlignment(int col, Qt::Alignment alignment);

    // A row scrolled to the top of the view would lie under the pinned
    // header: the view stops one row short of it.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The header row is fixed: pressing, releasing or dragging onto it
    // neither selects it nor moves the current cell, and sends no click.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The header row drawn over the top of the scrolled rows, only while the
    // grid is scrolled (unscrolled, row 0 itself is in its place).
    void placePinnedHeader();
    bool onHeader(const QMouseEvent* event) const;
    QTableView* pinned_ = nullptr;
    bool headerPressed_ = false;
    Select select_ = Select::Row;
    int rowPixels_ = 15;
    int fixedRows_ = 1;
    int fixedColumns_ = 0;
    int highlightFirst_ = 0, highlightLast_ = -1;
    int highlightFirstCol_ = 0, highlightLastCol_ = -1;
    std::vector<int> widths_;
    std::vector<Qt::Alignment> alignments_;
    uint32_t highlightColour_ = 0;
    friend class GameGridDelegate;
};

}  // namespace tlv
