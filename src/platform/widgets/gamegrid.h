#pragma once
// The grid every table of the game is drawn with: row 0 is the fixed header,
// rows and single cells carry their own background and font colours (given as
// Windows colour values, red in the low byte), selection by cell, by row or
// none, a permanently highlighted row range, a drawing hook for crests and
// icons, no focus frame, and the cell texts readable from tests.
#include <QTableWidget>
#include <cstdint>
#include <functional>

namespace tlv {

// A Windows colour value (0x00BBGGRR) as a QColor: the one conversion.
QColor WinColor(uint32_t bgr);

class GameGrid : public QTableWidget {
    Q_OBJECT
public:
    enum class Select { Cell, Row, None };
    explicit GameGrid(QWidget* parent = nullptr);

    void setColumns(const std::vector<int>& widths);
    void setHeaderTexts(const QStringList& texts);
    void setCellText(int row, int col, const QString& text);
    QString cellText(int row, int col) const;
    void setRowColours(int row, uint32_t background, uint32_t font);
    void setCellColours(int row, int col, int64_t background, int64_t font = -1);
    void setSelectMode(Select mode);
    Select selectMode() const { return select_; }
    void selectRow(int row);
    void selectCell(int row, int col);
    int selectedRowIndex() const { return currentRow(); }
    // Rows first..last drawn in the highlight colour whatever the selection.
    void setHighlight(int first, int last, uint32_t colour);
    // Height for `rows` visible rows, each rowHeight plus a grid line.
    void fitRows(int rows);
    int rowPixels() const { return rowPixels_; }
    void setRowPixels(int h);
    // Returns true when it drew the cell itself.
    std::function<bool(QPainter*, const QRect&, int row, int col)> drawHook;

    uint32_t selectedColour = 12744960;  // the screens' selected row or cell
    uint32_t headerColour = 8413537;     // fixed cells

private:
    Select select_ = Select::Row;
    int rowPixels_ = 15;
    int highlightFirst_ = 0, highlightLast_ = -1;
    uint32_t highlightColour_ = 0;
    friend class GameGridDelegate;
};

}  // namespace tlv
