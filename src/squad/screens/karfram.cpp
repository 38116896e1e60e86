/*
 * Turns one season of the career model into what the screens draw: three transfer grids and a line
 * of league positions. Tkarfram::showSeason converts each list to KarGridRows, and fill() writes
 * those below the caption row of a KarGrid. In a KarGrid with captions, row 0 stays the store of
 * their texts but is hidden, and the column header shows a copy, so changes to row 0 have to reach
 * the header through the sync methods. The chart is independent of the grids and is refilled by
 * showPositions.
 */
#include "squad/screens/karfram.h"

#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLineSeries>
#include <QMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>

namespace tlv {

// The lowest byte is red. kKarBackground, 12358033, is 0xBC9191, which gives red 145, green 145
// and blue 188.
QColor KarColor(unsigned bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

namespace {
template <class List>
int usedRows(const List& list) {
    // Counting stops at the first empty player, so an entry behind a gap is not counted. The bound
    // is tested first, which keeps a full list from being read past its end.
    int n = 0;
    while (n < kKarTransferRows && !list[std::size_t(n)].Player.empty()) ++n;
    return n;
}
}  // namespace

int KarUsedRows(const std::array<KarTransfer, kKarTransferRows>& list) { return usedRows(list); }
int KarUsedRows(const std::array<KarExchange, kKarTransferRows>& list) {
    int n = 0;
    while (n < kKarTransferRows && !list[std::size_t(n)].OwnPlayer.empty()) ++n;
    return n;
}

// More than five entries: one row each and the wide grid (scroll bar);
// otherwise six rows. Rows past the entries stay empty, and an amount shows
// only beside a player.
KarGridRows KarTransferRows(const std::array<KarTransfer, kKarTransferRows>& list) {
    // The row count includes the caption row, while g.rows does not. Seven entries give rowCount 8
    // and seven text rows; two entries give rowCount 6 and five text rows.
    KarGridRows g;
    const int n = KarUsedRows(list);
    g.wide = n > 5;
    g.rowCount = g.wide ? n + 1 : 6;
    for (int i = 0; i < std::max(n, 5); ++i) {
        const KarTransfer& t = list[std::size_t(i)];
        g.rows.push_back({t.Player, t.Club, t.Player.empty() ? "" : KarMoney(t.Amount)});
    }
    return g;
}

KarGridRows KarExchangeRows(const std::array<KarExchange, kKarTransferRows>& list) {
    KarGridRows g;
    const int n = KarUsedRows(list);
    g.wide = n > 5;
    g.rowCount = g.wide ? n + 1 : 6;
    for (int i = 0; i < std::max(n, 5); ++i) {
        const KarExchange& t = list[std::size_t(i)];
        // The own player decides whether the balance shows, matching the field by which
        // KarUsedRows counts exchanges.
        g.rows.push_back({t.OwnPlayer, t.TheirPlayer, t.Club, t.OwnPlayer.empty() ? "" : KarMoney(t.Balance)});
    }
    return g;
}

KarGrid::KarGrid(int rows, int columns, QWidget* parent) : QTableWidget(rows, columns, parent) {
    verticalHeader()->hide();
    // The caption row is drawn by the column header, so that it stays in view
    // while the rows scroll; it looks like a fixed row of the grid.
    QHeaderView* head = horizontalHeader();
    head->setSectionsClickable(false);
    head->setHighlightSections(false);
    head->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    head->setMinimumSectionSize(10);

    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setDefaultSectionSize(16);
    QPalette p = palette();
    p.setColor(QPalette::Base, KarColor(kKarBackground));
    p.setColor(QPalette::Highlight, KarColor(kKarSelected));
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
    setGridStyle(Qt::SolidLine);
    setFrameShape(QFrame::NoFrame);
    // Only a grid with more rows than it shows gets a scroll bar (set by its owner).
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont f = font();
    f.setPointSize(8);
    setFont(f);
    // Comes last because it ends in syncCaptions, which copies the grid's font and default row
    // height to the header. The table was already created with this many rows; the call adds the
    // coloured caption items.
    setRows(rows);
}

std::string KarGrid::text(int row, int column) const {
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text().toStdString() : std::string();
}

void KarGrid::setText(int row, int column, const std::string& text) {
    // Positions outside the grid are ignored, so a caller with too many texts loses the surplus
    // without an error.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return;
    QTableWidgetItem* it = item(row, column);
    if (!it) {
        it = new QTableWidgetItem;
        if (row < fixedRows_) it->setBackground(KarColor(kKarFixed));
        setItem(row, column, it);
    }
    it->setText(QString::fromStdString(text));
    // Row 0 is hidden while it holds captions, so a new text there would not be seen until it is
    // copied to the header.
    if (row < fixedRows_) syncCaption(column);
}

void KarGrid::setRows(int rows) {
    // At least one row remains, because row 0 has to exist for the captions. Cells of rows that
    // survive the change keep their old texts, which is why Tkarfram::fill blanks them afterwards.
    setRowCount(std::max(rows, 1));
    for (int c = 0; c < columnCount(); ++c) {
        QTableWidgetItem* it = item(0, c);
        if (!it) {
            it = new QTableWidgetItem;
            setItem(0, c, it);
        }
        if (fixedRows_ > 0) {
            it->setBackground(KarColor(kKarFixed));
            it->setForeground(Qt::white);
        }
    }
    syncCaptions();
}

void KarGrid::setFixedRows(int n) {
    // Any positive number counts as 1; more than one fixed row is not supported. Empty brushes
    // give row 0 back the palette's colours when the captions are switched off.
    fixedRows_ = n > 0 ? 1 : 0;
    for (int c = 0; c < columnCount(); ++c)
        if (QTableWidgetItem* it = item(0, c)) {
            it->setBackground(fixedRows_ ? QBrush(KarColor(kKarFixed)) : QBrush());
            it->setForeground(fixedRows_ ? QBrush(Qt::white) : QBrush());
        }
    syncCaptions();
}

void KarGrid::syncCaption(int column) {
    QTableWidgetItem* h = horizontalHeaderItem(column);
    if (!h) {
        h = new QTableWidgetItem;
        h->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setHorizontalHeaderItem(column, h);
    }
    // Row 0 is the source and the header the copy, so text(0, column) still returns the caption
    // while that row is hidden.
    h->setText(QString::fromStdString(text(0, column)));
}

// Switches between the two ways of showing row 0: as an ordinary row with the header hidden, or as
// the header with the row hidden. Exactly one of them is visible, otherwise the captions would
// appear twice or not at all.
void KarGrid::syncCaptions() {
    QHeaderView* head = horizontalHeader();
    if (fixedRows_ == 0) {
        head->hide();
        setRowHidden(0, false);
        return;
    }
    setRowHidden(0, true);
    // The captions in the grid's own font (a style sheet would otherwise
    // give the header the application's font).
    const QColor fixed = KarColor(kKarFixed);
    // pointSize() is -1 for a font set in pixels, hence the fallback to 8.
    const QString style =
        QString("QHeaderView { background-color: %3; border: none; } "
                "QHeaderView::section { background-color: %1; color: white; border: none; "
                "border-right: 1px solid %2; border-bottom: 1px solid %2; padding-left: 2px; font-size: %4pt; }")
            .arg(fixed.name(), fixed.darker(130).name(), KarColor(kKarBackground).name())
            .arg(font().pointSize() > 0 ? font().pointSize() : 8);
    // Setting a style sheet makes Qt restyle the widget even when the text is the same, and this
    // method runs on every row count change, so an unchanged sheet is not set again.
    if (head->styleSheet() != style) head->setStyleSheet(style);
    head->setFont(font());
    head->setFixedHeight(verticalHeader()->defaultSectionSize());
    for (int c = 0; c < columnCount(); ++c) syncCaption(c);
    head->show();
}

void KarGrid::setHeader(const std::vector<std::string>& captions) {
    // Surplus captions are dropped, and columns without a caption in the list keep their present
    // text.
    for (int c = 0; c < int(captions.size()) && c < columnCount(); ++c) setText(0, c, captions[std::size_t(c)]);
    syncCaptions();
}

// Empties row 0 as well, so the captions need another setHeader afterwards. The items stay, and
// with them their colours.
void KarGrid::clearTexts() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* it = item(r, c)) it->setText(QString());
    syncCaptions();
}

// A hidden row reports height 0, so with captions on, row 0 is counted at the default row height,
// which is also the header's height. Six rows of 16 pixels give 1 + 6 * 17 = 103. Rows beyond the
// grid's count add nothing.
int KarGrid::fittedHeight(int rows) const {
    int h = 1;
    for (int r = 0; r < rows && r < rowCount(); ++r)
        h += (r == 0 && fixedRows_ ? verticalHeader()->defaultSectionSize() : rowHeight(r)) + 1;
    return h;
}

Tkarfram::Tkarfram(QWidget* parent, bool focusOnMouseMove)
    : QFrame(parent), focusOnMouseMove_(focusOnMouseMove) {
    setObjectName("karfr");
    setFocusPolicy(Qt::ClickFocus);
    // Without tracking, Qt sends move events only while a mouse button is held, which would not be
    // enough for taking the focus on a plain move.
    setMouseTracking(focusOnMouseMove);
    SGkoupe = new KarGrid(6, 3, this);
    SGkoupe->setObjectName("SGkoupe");
    SGprodej = new KarGrid(6, 3, this);
    SGprodej->setObjectName("SGprodej");
    SGvymena = new KarGrid(6, 4, this);
    SGvymena->setObjectName("SGvymena");
    SGkoupe->setHeader({"Koupě hráče", "Z týmu", "Částka"});
    SGprodej->setHeader({"Prodej hráče", "Do týmu", "Částka"});
    SGvymena->setHeader({"Výměna hráče", "Za hráče", "Z týmu", "Váš doplatek"});
    // The widths add up to 242 in a grid 244 wide, and those of the exchange grid to 333 in 335.
    // The horizontal scroll bar is off, so wider columns would be cut at the edge.
    for (KarGrid* g : {SGkoupe, SGprodej}) {
        g->setColumnWidth(0, 92);
        g->setColumnWidth(1, 70);
        g->setColumnWidth(2, 80);
    }
    SGvymena->setColumnWidth(0, 88);
    SGvymena->setColumnWidth(1, 88);
    SGvymena->setColumnWidth(2, 70);
    SGvymena->setColumnWidth(3, 87);
    SGkoupe->setGeometry(0, 0, 244, 97);
    SGprodej->setGeometry(0, 104, 244, 97);
    SGvymena->setGeometry(0, 208, 335, 97);
    setFixedSize(360, 306);
}

// Both widths come from the caller. They differ by 17 pixels in all three grids, which is the room
// for the vertical scroll bar, so the columns stay uncovered when it appears.
void Tkarfram::fill(KarGrid* grid, const KarGridRows& rows, int narrow, int wide) {
    grid->setRows(rows.rowCount);
    // Clears what the previous season left. It starts at row 1 to spare the captions, and the
    // texts below are shifted by one row for the same reason.
    for (int r = 1; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c) grid->setText(r, c, "");
    for (int r = 0; r < int(rows.rows.size()); ++r)
        for (int c = 0; c < int(rows.rows[std::size_t(r)].size()); ++c)
            grid->setText(r + 1, c, rows.rows[std::size_t(r)][std::size_t(c)]);
    grid->resize(rows.wide ? wide : narrow, grid->height());
    grid->setVerticalScrollBarPolicy(rows.wide ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void Tkarfram::showSeason(const KarSeason& season) {
    fill(SGkoupe, KarTransferRows(season.Purchases), 244, 261);
    fill(SGprodej, KarTransferRows(season.Sales), 244, 261);
    fill(SGvymena, KarExchangeRows(season.Exchanges), 335, 352);
}

void Tkarfram::mousePressEvent(QMouseEvent* e) {
    setFocus();
    QFrame::mousePressEvent(e);
}

void Tkarfram::mouseMoveEvent(QMouseEvent* e) {
    // A move with a button held arrives even without tracking, so the flag is tested here too.
    if (focusOnMouseMove_) setFocus();
    QFrame::mouseMoveEvent(e);
}

KarPositionChart::KarPositionChart(QWidget* parent) : QWidget(parent) {
    setObjectName("Chart");
    chart_ = new QChart;
    chart_->legend()->hide();
    chart_->setMargins(QMargins(2, 2, 2, 2));
    // The chart's own padding and the view's frame would take the room the
    // axis labels need in the game's small chart.
    chart_->layout()->setContentsMargins(0, 0, 0, 0);
    chart_->setBackgroundRoundness(0);
    chart_->setBackgroundBrush(KarColor(kKarBackground));
    series_ = new QLineSeries;
    series_->setName("Series1");
    series_->setPen(QPen(Qt::red, 2));
    chart_->addSeries(series_);
    axisX_ = new QValueAxis;
    axisY_ = new QValueAxis;
    axisX_->setLabelFormat("%d");
    axisY_->setLabelFormat("%d");
    // A pixel size, so the labels take the same room on every screen: in a
    // point size a denser screen's labels no longer fit the game's small chart.
    QFont small;
    small.setPixelSize(9);
    axisX_->setLabelsFont(small);
    axisY_->setLabelsFont(small);
    axisX_->setTickType(QValueAxis::TicksDynamic);
    axisY_->setTickType(QValueAxis::TicksDynamic);
    // Rounds and positions count from 1; the series' first point (0, 0) lies
    // outside the plot, so the line starts at round 1's position.
    axisX_->setTickAnchor(1);
    axisY_->setTickAnchor(1);
    axisY_->setReverse(true);  // position 1 at the top
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);
    // attachAxis works only when the series and the axis already belong to the same chart, so
    // addSeries and addAxis have to come first. The chart then owns all three, and the view owns
    // the chart.
    series_->attachAxis(axisX_);
    series_->attachAxis(axisY_);
    view_ = new QChartView(chart_, this);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setFrameStyle(QFrame::NoFrame);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(view_);
    clear();
}

void KarPositionChart::clear() {
    series_->clear();
    // The range must not be empty, so an empty chart still spans 1 to 2.
    axisX_->setRange(1, 2);
    axisY_->setRange(1, 2);
}

// x counts played rounds and is not the index in the array: positions 3, 0, 5 become the points
// (0, 0), (1, 3) and (2, 5). The label spacing is worked out from the widget's present height, so
// the chart should have its final size before this call; a later resize does not recompute it.
void KarPositionChart::showPositions(const std::array<int, kKarRounds>& positions, int teamCount, int roundsAxis) {
    series_->clear();
    int x = 0;
    series_->append(x++, 0);
    for (int p : positions)
        if (p != 0) series_->append(x++, p);
    axisY_->setRange(1, std::max(teamCount, 2));
    // Each label needs its line: in a short chart (the career screen's) the
    // vertical labels step wider rather than being cut to "…".
    const int labelRow = QFontMetrics(axisY_->labelsFont()).height() + 8;
    const int plot = std::max(1, height() - 4 - labelRow);
    // The step grows by 2 until the labels fit. With 16 teams, a labelRow of 19 and a plot of 80,
    // step 4 needs 5 * 19 = 95, so step 6 is taken with 3 * 19 = 57, and the labels are 1, 7 and
    // 13.
    int interval = teamCount > 12 ? 4 : 2;
    while (interval < teamCount && (teamCount / interval + 1) * labelRow > plot) interval += 2;
    axisY_->setTickInterval(interval);
    axisX_->setRange(1, std::max(roundsAxis, 2));
    // Ticks count from the anchor 1: 30 rounds are labelled 1, 6, 11 up to 26, and 34 rounds 1,
    // 11, 21, 31.
    axisX_->setTickInterval(roundsAxis > 30 ? 10 : roundsAxis > 10 ? 5 : 1);
}

int KarPositionChart::pointCount() const { return int(series_->count()); }
// Index 0 is the starting point (0, 0), so the first played round is at 1. The index must be below
// pointCount().
double KarPositionChart::pointY(int i) const { return series_->at(i).y(); }
int KarPositionChart::verticalMax() const { return int(axisY_->max()); }
int KarPositionChart::horizontalMax() const { return int(axisX_->max()); }
int KarPositionChart::verticalMin() const { return int(axisY_->min()); }
int KarPositionChart::horizontalMin() const { return int(axisX_->min()); }
bool KarPositionChart::verticalInverted() const { return axisY_->isReverse(); }

// Reads the text items back from the chart's scene. They come in the scene's stacking order, with
// the labels of both axes mixed together.
QStringList KarPositionChart::axisLabels() const {
    QStringList out;
    for (QGraphicsItem* item : view_->scene()->items()) {
        if (!item->isVisible()) continue;
        if (auto* t = dynamic_cast<QGraphicsTextItem*>(item); t && !t->toPlainText().isEmpty()) out << t->toPlainText();
    }
    return out;
}

}  // namespace tlv
