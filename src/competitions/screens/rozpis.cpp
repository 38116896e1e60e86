/*
 * Builds the calendar grid once and refills it at each showing, in two passes. The first two
 * columns come from CurrentProgramme, the third from BuildCalendarOpponents, and both use the row
 * number as the day, with row 0 as the heading. The first pass clears the grid and sets its row
 * count, so it has to run before the day is selected and the opponents are written. The single
 * form is held by Form(), which the start-up registration and rozpisf() share.
 */
#include "competitions/screens/rozpis.h"

#include <QPainter>
#include <QPointer>
#include <algorithm>

#include "competitions/calendar.h"
#include "competitions/tables.h"
#include "platform/core/asker.h"
#include "competitions/programme.h"
#include "ui/startupforms.h"
#include "ui/swapimage.h"
#include "world/gamestate.h"
#include "world/pictures.h"

namespace tlv {

namespace {


constexpr int kRowHeight = 18;
constexpr int kCrestSize = 16;
// Column widths: kind of match, round, opponent (crest and name).
const std::vector<int> kColumns = {186, 150, 226};
// Rows in view below the heading.
constexpr int kVisibleDays = 20;
constexpr int kScrollBarWidth = 15;

// The QPointer turns null by itself when the form is destroyed, so rozpisf() then makes a new form
// instead of returning a dangling pointer.
QPointer<Trozpisf>& Form() {
    static QPointer<Trozpisf> form;
    return form;
}

}  // namespace

// ---- the screen ---------------------------------------------------------------------

Trozpisf::Trozpisf(QWidget* parent) : ScreenForm(parent) {
    setObjectName("Trozpisf");
    setFixedSize(640, 480);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, WinColor(kScreenColour));
    setPalette(pal);

    // Made before the other controls because Qt stacks later children above earlier ones, and this
    // label covers the whole form.
    pozadi = new QLabel(this);
    pozadi->setObjectName("pozadi");
    pozadi->setGeometry(0, 0, 640, 480);

    rozpissg = new GameGrid(this);
    rozpissg->setObjectName("rozpissg");
    rozpissg->setRowPixels(kRowHeight);
    rozpissg->setColumns(kColumns);
    // Room for the scroll bar beside the three columns.
    rozpissg->setFixedWidth(rozpissg->width() + kScrollBarWidth);
    // The bar stays on even when all rows fit, so the width added for it above is always filled.
    rozpissg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // One row more than the visible days, for the heading.
    rozpissg->fitRows(kVisibleDays + 1);
    // Centring reads the grid's width, so it has to follow the columns and the widening for the
    // scroll bar.
    rozpissg->move((640 - rozpissg->width()) / 2, 52);
    rozpissg->setStyleSheet(
        "QTableView { gridline-color: rgb(120, 120, 150); }"
        "QTableWidget { border: 1px solid rgb(57, 56, 100); }"
        "QScrollBar:vertical { background: rgb(145, 145, 188); width: " + QString::number(kScrollBarWidth) + "px; margin: 0; }"
        "QScrollBar::handle:vertical { background: rgb(97, 96, 128); min-height: 24px; border: 1px solid rgb(57, 56, 100); }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }");
    rozpissg->drawHook = [this](QPainter* p, const QRect& rect, int row, int col) {
        return rozpissgDrawCell(p, rect, row, col);
    };

    zpetb = new TSwapImage(this);
    zpetb->setObjectName("zpetb");
    zpetb->setGeometry(560, 454, 74, 22);

    // The invisible panel that takes the keyboard focus from the grid.
    Panel5 = new QWidget(this);
    Panel5->setObjectName("Panel5");
    Panel5->setGeometry(0, 0, 0, 0);
    Panel5->setFocusPolicy(Qt::StrongFocus);

    connect(rozpissg, &QTableWidget::cellClicked, this, [this] { rozpissgClick(); });
    connect(rozpissg, &QTableWidget::cellDoubleClicked, this, [this] { rozpissgDblClick(); });
    connect(zpetb, &TSwapImage::clicked, this, [this] { zpetbClick(); });
}

void Trozpisf::formShow() {
    if (tag() == 0) prepare();
    setCursor(Qt::ArrowCursor);
    QImage background;
    LoadPicture(background, MatchPicsPath, "program.jpg");
    pozadi->setPixmap(QPixmap::fromImage(background));
    zpetb->SetImages(ButtonsPath + "b_zpet.gif", ButtonsPath + "b_zpet_over.gif");

    // Must come first: it sets the row count read on the next line and clears the opponents of the
    // last showing.
    FillProgramme();
    const int rows = rozpissg->rowCount();
    const int day = Game().SeasonDay;
    rozpissg->setFocus();
    // Selecting nine days ahead first scrolls them into view; the current
    // day is then selected near the top of the grid.
    SelectDay(2);
    // Both selections are cut to the last row. With 300 rows and day 295, day + 9 gives 304 and
    // becomes 299, while the day itself stays 295.
    SelectDay(std::min(day + 9, rows - 1));
    SelectDay(std::min(day, rows - 1));

    // Names is indexed by grid row, so entry 0 falls on the heading and is skipped. Rows beyond
    // the end of the list get an empty text.
    const CalendarOpponents opponents = BuildCalendarOpponents();
    const auto& names = opponents.Names;
    for (int r = 1; r < rows; ++r)
        rozpissg->setCellText(r, 2, r < int(names.size()) ? Q(names[std::size_t(r)]) : QString());
    // Takes the focus back from the grid, which received it before the rows were selected.
    Panel5->setFocus();
    // A qualifier opponent missing from the national teams leaves its row
    // empty; the user is told which country it is, and the game goes on.
    if (!opponents.Error.empty()) ShowGameMessage("Program sezóny", opponents.Error, {"OK"});
}

// The heading and the first two columns, as the main menu laid the
// programme out at its last showing.
void Trozpisf::FillProgramme() {
    const SeasonProgramme& programme = CurrentProgramme();
    // The grid may be longer than the programme: with GridRows 300 and 280 programme rows it gets
    // 300, and the last 20 keep their first two columns blank. At least one row is kept for the
    // heading.
    const int rows = std::max<int>(programme.GridRows, int(programme.Rows.size()));
    rozpissg->clearContents();
    rozpissg->setRowCount(std::max(rows, 1));
    // An empty programme still gets column titles; the loop below then has nothing to write.
    const ProgrammeRow heading = programme.Rows.empty() ? ProgrammeRow{"Druh utkání", "Kolo"} : programme.Rows[0];
    rozpissg->setHeaderTexts({Q(heading.Competition), Q(heading.Round), QStringLiteral("Soupeř")});
    for (int r = 1; r < int(programme.Rows.size()); ++r) {
        rozpissg->setCellText(r, 0, Q(programme.Rows[std::size_t(r)].Competition));
        rozpissg->setCellText(r, 1, Q(programme.Rows[std::size_t(r)].Round));
    }
}

// Row 0 is the heading and is never scrolled to. A row past the end is not scrolled to either,
// which matters for the fixed row 2 in a very short grid.
void Trozpisf::SelectDay(int row) {
    rozpissg->selectRow(row);
    if (row >= 1 && row < rozpissg->rowCount()) rozpissg->scrollTo(rozpissg->model()->index(row, 0));
}

// Paints only the opponent column below the heading and returns true there; for other cells it
// returns false without touching the painter.
bool Trozpisf::rozpissgDrawCell(QPainter* p, const QRect& rect, int row, int col) {
    if (col != 2 || row < 1) return false;
    const QString name = rozpissg->cellText(row, col);
    if (!name.isEmpty())
        if (const QImage* crest = GetCrest(name.toStdString(), kCrestSize); crest && !crest->isNull())
            p->drawImage(QPoint(rect.left() - 1, rect.top()), *crest);
    p->setPen(Qt::black);
    // The name starts 17 pixels in whether or not a crest was found, so all names line up to the
    // right of the 16 pixel crests.
    p->drawText(rect.adjusted(17, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, name);
    return true;
}

void Trozpisf::rozpissgClick() { Panel5->setFocus(); }

void Trozpisf::rozpissgDblClick() { Panel5->setFocus(); }

void Trozpisf::penClick() { ShowGameMessage("Peníze", MoneyText(), {"OK"}); }

// The form outlives the showing, so its background picture is dropped here and loaded again by the
// next formShow.
void Trozpisf::formClose() {
    pozadi->clear();
    zpetb->Release();
    zpetb->Disable();
    rozpissg->setFocus();
}

// ---- the form of the run ------------------------------------------------------------

Trozpisf* rozpisf() {
    if (!Form()) Form() = new Trozpisf;
    return Form();
}

void ShowSeasonCalendar() { rozpisf()->runIn(PopupHost::contentPanel()); }

void RegisterCalendarScreen() {
    // The form made at start-up is stored in Form(), so later calls of rozpisf() find it and make
    // no second one.
    RegisterStartupForm("Trozpisf", [] {
        Form() = new Trozpisf;
        return Form().data();
    });
    RegisterScreen("Trozpisf", [] { ShowSeasonCalendar(); });
}

}  // namespace tlv
