/*
 * Shows credits over a background picture in three read-only grids and leaves through one button.
 * The constructor lays out the fixed controls once; each showing loads the pictures, reads the
 * rows and fills the grids, and closing drops the background again. An event filter on the grids
 * and the background sends the focus to an invisible panel.
 */
#include "shell/screens/credsf.h"

#include <QEvent>
#include <QHeaderView>

#include "platform/core/asker.h"
#include "world/pictures.h"

namespace tlv {

namespace {

// The size follows from the rows wanted: three rows give 3 * 17 + 2 = 53 pixels, ten give 172. The
// width is the two columns, 146 + 257, plus one pixel, and 18 more where the scroll bar is always
// on.
QTableWidget* Grid(QWidget* parent, const char* name, int x, int y, int visibleRows, bool scroll) {
    auto* g = new QTableWidget(0, 2, parent);
    g->setObjectName(name);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(16);
    g->setColumnWidth(0, 146);
    g->setColumnWidth(1, 257);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(scroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setFocusPolicy(Qt::NoFocus);
    QFont f("Arial");
    f.setPixelSize(11);
    g->setFont(f);
    g->setStyleSheet("QTableWidget { background: rgb(64, 64, 120); color: white; gridline-color: black;"
                     " border: 1px solid black; }");
    const int width = 404 + (scroll ? 18 : 0);
    g->setGeometry(x, y, width, visibleRows * 17 + 2);
    return g;
}

// The table owns the items and deletes the one a cell held before, so filling it again on a later
// showing leaks nothing.
void Fill(QTableWidget* g, const std::vector<CreditRow>& rows) {
    g->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        g->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(rows[std::size_t(r)].first)));
        g->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(rows[std::size_t(r)].second)));
    }
}

}  // namespace

Tcredsf::Tcredsf(QWidget* parent) : ScreenForm(parent) {
    setObjectName("Tcredsf");
    setFixedSize(640, 480);
    pozadi = new QLabel(this);
    pozadi->setGeometry(0, 0, 640, 480);
    zpetb = new TSwapImage(this);
    zpetb->setGeometry(261, 430, 87, 29);
    // Panel1 has no area but can take the focus: it is the sink the event filter uses.
    Panel1 = new QWidget(this);
    Panel1->setGeometry(0, 0, 0, 0);
    Panel1->setFocusPolicy(Qt::StrongFocus);
    StringGrid1 = Grid(this, "StringGrid1", 94, 123, 3, false);
    StringGrid3 = Grid(this, "StringGrid3", 94, 183, 3, false);
    StringGrid2 = Grid(this, "StringGrid2", 94, 244, 10, true);
    // A table's mouse events arrive at its viewport, so the filter has to sit there and not on the
    // table itself.
    for (QTableWidget* g : {StringGrid1, StringGrid2, StringGrid3}) g->viewport()->installEventFilter(this);
    pozadi->installEventFilter(this);
    connect(zpetb, &TSwapImage::clicked, this, [this] { zpetbClick(); });
}

bool Tcredsf::eventFilter(QObject* watched, QEvent* event) {
    // Any click or mouse press on a grid or the background gives the focus
    // back to the sink, so no grid ever shows a focused cell.
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: Panel1->setFocus(); break;
        default: break;
    }
    return ScreenForm::eventFilter(watched, event);
}

void Tcredsf::formShow() {
    if (tag() == 0) prepare();
    setCursor(Qt::ArrowCursor);
    EnsureArchivePaths();
    QImage background;
    LoadPicture(background, MainPicsPath, "credits.jpg");
    pozadi->setPixmap(QPixmap::fromImage(background));
    zpetb->SetImages(ButtonsPath + "b_zpet_v.gif", ButtonsPath + "b_zpet_v_over.gif");
    // Declared outside the try block so that the rows read before a failure are still there for
    // the handler.
    Credits c;
    try {
        ReadCredits(c);
    } catch (...) {
        // The rows read so far are shown; the file error goes on to the report.
        Fill(StringGrid1, c.authors);
        Fill(StringGrid3, c.update);
        Fill(StringGrid2, c.leagues);
        Panel1->setFocus();
        throw;
    }
    Fill(StringGrid1, c.authors);
    Fill(StringGrid3, c.update);
    Fill(StringGrid2, c.leagues);
    Panel1->setFocus();
}

void Tcredsf::formClose() {
    pozadi->clear();
    zpetb->Disable();
}

void Tcredsf::zpetbClick() { finish(); }

void RegisterCreditsScreen() {
    RegisterScreen("Tcredsf", [] { RunScreenInPanel<Tcredsf>(); });
}

}  // namespace tlv
