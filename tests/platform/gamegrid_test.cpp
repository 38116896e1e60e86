#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "platform/widgets/gamegrid.h"

using namespace tlv;

namespace {
// A grid of 30 rows (header included) of which 10 are in view.
struct LongGrid {
    GameGrid grid;
    LongGrid() {
        grid.setColumns({60, 40});
        grid.setHeaderTexts({"Tým", "B"});
        for (int r = 1; r < 30; ++r) grid.setCellText(r, 0, QString::number(r));
        grid.fitRows(10);
        grid.show();
    }
    QTableView* pinned() const {
        for (QTableView* v : grid.findChildren<QTableView*>())
            if (v != &grid) return v;
        return nullptr;
    }
    // The row drawn at the top of the scrolled area, below a pinned header.
    int firstRowInView() const {
        const bool pinnedShown = pinned() && pinned()->isVisible();
        return grid.rowAt(pinnedShown ? grid.rowHeight(0) : 0);
    }
};
}  // namespace

TEST(GameGrid, HeaderRowStaysInViewWhileTheRowsScroll) {
    LongGrid g;
    ASSERT_NE(g.pinned(), nullptr);
    EXPECT_FALSE(g.pinned()->isVisible());  // unscrolled, row 0 is in its own place
    EXPECT_EQ(g.firstRowInView(), 0);

    g.grid.verticalScrollBar()->setValue(5);
    ASSERT_TRUE(g.pinned()->isVisible());
    EXPECT_EQ(g.pinned()->geometry().top(), g.grid.viewport()->geometry().top());
    EXPECT_EQ(g.pinned()->height(), g.grid.rowHeight(0));
    EXPECT_EQ(g.pinned()->model()->index(0, 0).data().toString(), "Tým");
    EXPECT_EQ(g.pinned()->columnWidth(0), g.grid.columnWidth(0));
    EXPECT_EQ(g.firstRowInView(), 6);

    g.grid.verticalScrollBar()->setValue(0);
    EXPECT_FALSE(g.pinned()->isVisible());
}

TEST(GameGrid, EveryRowCanBeBroughtIntoViewBelowThePinnedHeader) {
    LongGrid g;
    // Down to the last row, then back up row by row: each lands below the header.
    for (int row : {29, 20, 12, 5, 2, 1}) {
        g.grid.selectRow(row);
        g.grid.scrollTo(g.grid.model()->index(row, 0));
        const int top = g.firstRowInView();
        EXPECT_LE(top, row) << row;
        EXPECT_GT(top + 9, row) << row;  // nine rows below the header when scrolled
    }
    EXPECT_EQ(g.grid.verticalScrollBar()->value(), 0);
}

// The header row is fixed: a click on it neither selects it nor takes the
// selection from the row that has it.
TEST(GameGrid, HeaderRowIsNeverSelected) {
    for (GameGrid::Select mode : {GameGrid::Select::Row, GameGrid::Select::Cell}) {
        LongGrid g;
        g.grid.setSelectMode(mode);
        if (mode == GameGrid::Select::Row) g.grid.selectRow(3);
        else g.grid.selectCell(3, 1);
        const int column = g.grid.currentColumn();
        ASSERT_EQ(g.grid.currentRow(), 3);
        const QPoint header = g.grid.visualRect(g.grid.model()->index(0, 1)).center();
        QTest::mouseClick(g.grid.viewport(), Qt::LeftButton, {}, header);
        EXPECT_EQ(g.grid.currentRow(), 3);
        EXPECT_EQ(g.grid.currentColumn(), column);
        const QModelIndexList selected = g.grid.selectionModel()->selectedIndexes();
        ASSERT_FALSE(selected.isEmpty());
        for (const QModelIndex& i : selected) EXPECT_EQ(i.row(), 3);
    }
}

// The match statistics' narrow columns (11 pixels for the position letter,
// 15 for the mark, Arial 11 px): every letter and a two-digit mark have room
// for their whole width; a text that fits keeps its two-pixel margins.
TEST(GameGrid, ANarrowColumnsTextIsNotCut) {
    QFont f("Arial");
    f.setPixelSize(11);
    const QFontMetrics m(f);
    struct Case {
        int width;
        const char* text;
    };
    for (const Case& c : {Case{11, "O"}, Case{11, "B"}, Case{11, "Z"}, Case{11, "U"}, Case{15, "10"}, Case{15, "-1"}}) {
        const QRect cell(100, 20, c.width, 16);
        const QRect at = CellTextRect(cell, m, QString::fromUtf8(c.text));
        EXPECT_GE(at.width(), m.horizontalAdvance(QString::fromUtf8(c.text))) << c.text;
        EXPECT_TRUE(cell.contains(at)) << c.text;
    }
    const QRect wide(0, 0, 146, 16);
    EXPECT_EQ(CellTextRect(wide, m, "Jméno hráče"), wide.adjusted(2, 0, -2, 0));
}
