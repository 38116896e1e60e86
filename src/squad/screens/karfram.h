#pragma once
// The career frame shared by the game's career screen and the viewer's
// statistics page: the three transfer grids of a season (purchases, sales,
// exchanges), and the line chart of the league positions round by round.
// It knows only the career file's season model, so the viewer compiles it in
// without the rest of the game.
#include <QColor>
#include <QFrame>
#include <QTableWidget>
#include <string>
#include <vector>

#include "squad/careerfile.h"

class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;

namespace tlv {

// The screens' colours (stored as the game's BGR numbers).
QColor KarColor(unsigned bgr);
inline constexpr unsigned kKarBackground = 12358033;
inline constexpr unsigned kKarFixed = 8413537;
inline constexpr unsigned kKarSelected = 12744960;
inline constexpr unsigned kKarEvenRow = 13534081;

// What one transfer grid shows: its row count, whether it is wide (room for
// the scroll bar) and the cell texts of rows 1..n.
struct KarGridRows {
    int rowCount = 6;
    bool wide = false;
    std::vector<std::vector<std::string>> rows;
};
// The entries before the first one with an empty player; at most 20.
int KarUsedRows(const std::array<KarTransfer, kKarTransferRows>& list);
int KarUsedRows(const std::array<KarExchange, kKarTransferRows>& list);
KarGridRows KarTransferRows(const std::array<KarTransfer, kKarTransferRows>& list);
KarGridRows KarExchangeRows(const std::array<KarExchange, kKarTransferRows>& list);

// A read-only grid in the screens' colours that never keeps a focus frame.
class KarGrid : public QTableWidget {
    Q_OBJECT
public:
    KarGrid(int rows, int columns, QWidget* parent = nullptr);
    // The text of a cell; a cell without an item reads as "".
    std::string text(int row, int column) const;
    void setText(int row, int column, const std::string& text);
    // Sets the row count, keeping the caption row (row 0, when the grid has
    // one) as the fixed row.
    void setRows(int rows);
    // 1: row 0 holds the column captions: it keeps the fixed colour and stays
    // in view above the rows when the grid scrolls (the default). 0: row 0 is
    // a row like the others (grids whose captions stand in column 0).
    void setFixedRows(int n);
    int fixedRows() const { return fixedRows_; }
    // Fixed-column captions (column 0 of rows) and header captions (row 0).
    void setHeader(const std::vector<std::string>& captions);
    void clearTexts();
    // Height that shows rows 0..rows-1 (each row's height + 1, plus 1).
    int fittedHeight(int rows) const;

private:
    // Shows row 0 in the grid's own column header, which does not scroll.
    void syncCaptions();
    void syncCaption(int column);
    int fixedRows_ = 1;
};

// Tkarfram: the transfer grids of one season.
class Tkarfram : public QFrame {
    Q_OBJECT
public:
    // In the viewer the frame takes the focus on mouse move as well.
    explicit Tkarfram(QWidget* parent = nullptr, bool focusOnMouseMove = false);
    void showSeason(const KarSeason& season);

    KarGrid* SGkoupe;
    KarGrid* SGprodej;
    KarGrid* SGvymena;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void fill(KarGrid* grid, const KarGridRows& rows, int narrow, int wide);
    bool focusOnMouseMove_;
};

// The line chart of league positions: one red series, position 1 at the top.
class KarPositionChart : public QWidget {
    Q_OBJECT
public:
    explicit KarPositionChart(QWidget* parent = nullptr);
    // A first point 0, then one point per played round (position not 0) in
    // round order at consecutive x; vertical maximum the league size.
    void showPositions(const std::array<int, kKarRounds>& positions, int teamCount, int roundsAxis);
    void clear();
    int pointCount() const;
    double pointY(int i) const;
    int verticalMax() const;
    int horizontalMax() const;
    int verticalMin() const;
    int horizontalMin() const;
    bool verticalInverted() const;
    // The axis labels as drawn (an elided label ends with "…").
    QStringList axisLabels() const;

private:
    QChart* chart_;
    QChartView* view_;
    QLineSeries* series_;
    QValueAxis* axisX_;
    QValueAxis* axisY_;
};

}  // namespace tlv
