/*
 * Shows a list of terms with explanations in a popup that fits itself to its content. ShowHelp
 * creates the popup, has LoadTerms read the list and size the grid and the form, and only then
 * runs it modally. The pictures are loaded when the form is shown and let go when it closes.
 */
#include "ui/helpf.h"

#include <QHeaderView>
#include <algorithm>

#include "platform/core/errors.h"
#include "platform/core/sbyte.h"
#include "platform/core/text.h"
#include "platform/widgets/fonts.h"
#include "world/pictures.h"
#include "world/pictures_index.h"

namespace tlv {
namespace {
Thelpf* g_active = nullptr;
QFont Px(int px, bool bold = false) { return PixelFont("Arial", px, bold); }
}  // namespace

Thelpf* ActiveHelp() { return g_active; }

Thelpf::Thelpf(QWidget* parent) : PopupForm(parent) {
    setFixedWidth(147);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(145, 145, 188));
    setPalette(pal);
    lista = new TTileImage(this);
    lista->setGeometry(0, 0, 147, 22);
    lista->SetTileImage(true);
    nadpis = new QLabel(QStringLiteral("Nápověda"), this);
    nadpis->setGeometry(0, 0, 147, 22);
    nadpis->setAlignment(Qt::AlignCenter);
    nadpis->setFont(Px(16, true));
    nadpis->setStyleSheet("color: white; background: transparent;");
    krizek = new TSwapImage(this);
    krizek->setGeometry(129, 5, 12, 12);
    krizek->setCursor(Qt::PointingHandCursor);
    zkr = new QTableWidget(0, 2, this);
    zkr->setGeometry(0, 22, 147, 1);
    zkr->horizontalHeader()->hide();
    zkr->verticalHeader()->hide();
    zkr->setColumnWidth(0, 28);
    zkr->setColumnWidth(1, 116);
    zkr->verticalHeader()->setDefaultSectionSize(17);
    zkr->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zkr->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zkr->setSelectionBehavior(QAbstractItemView::SelectRows);
    zkr->setEditTriggers(QAbstractItemView::NoEditTriggers);
    zkr->setFrameShape(QFrame::NoFrame);
    zkr->setFont(Px(11));
    zkr->setStyleSheet("QTableWidget { background: rgb(145,145,188); color: black; gridline-color: rgb(120,120,160); }");
    // A panel of no size whose purpose is to hold the keyboard focus: it receives it on showing
    // and again after each click in the grid, so the grid does not keep it.
    Panel5 = new QWidget(this);
    Panel5->setGeometry(0, 0, 0, 0);
    Panel5->setFocusPolicy(Qt::StrongFocus);
    connect(krizek, &TSwapImage::clicked, this, [this] { close(); });
    connect(zkr, &QTableWidget::cellClicked, this, [this] { Panel5->setFocus(); });
    connect(zkr, &QTableWidget::cellDoubleClicked, this, [this] { Panel5->setFocus(); });
    setDragHandle(nadpis);
}

// The whole list is read into memory before the grid is touched, so a list that raises leaves the
// earlier rows and sizes in place.
void Thelpf::LoadTerms(const std::string& listName) {
    IndexReader list("help\\" + listName + ".zkr");
    list.line();
    const int n = StrToInt(list.line());
    // The entry count is held in one signed byte; a negative count lists nothing.
    const int rows = std::max(0, int(SByte::check(n / 2)));
    std::vector<std::pair<std::string, std::string>> terms;
    for (int r = 0; r < rows; ++r) {
        std::string term = list.line();
        std::string text = list.line();
        terms.emplace_back(term, text);
    }
    // One check after the loop covers every line read above, and it has to come before the grid is
    // filled.
    if (list.pastEnd()) throw IoError("Read beyond end of file \"help\\" + listName + ".zkr\"");
    zkr->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        // The table takes ownership of the items and deletes those they replace.
        zkr->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(terms[std::size_t(r)].first)));
        zkr->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(terms[std::size_t(r)].second)));
        zkr->setRowHeight(r, 17);
    }
    // Each row takes 17 pixels and one more closes the grid: 10 rows give 171, and with the
    // 22-pixel title bar the form is 193 high.
    zkr->setFixedHeight(rows * 17 + 1);
    setFixedHeight(zkr->height() + 22);
    // The two columns take at least their usual 28 and 116 pixels and widen to
    // the longest term and explanation, so that no text is cut.
    int widths[2] = {28, 116};
    const QFontMetrics fm(zkr->font());
    // The 8 pixels leave room for the cell margins. A term 60 pixels wide makes its column 68,
    // while one of 15 gives 23 and the column stays at 28.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 2; ++c) widths[c] = std::max(widths[c], fm.horizontalAdvance(zkr->item(r, c)->text()) + 8);
    zkr->setColumnWidth(0, widths[0]);
    zkr->setColumnWidth(1, widths[1]);
    // With both columns at their minimum this is 28 + 116 + 3 = 147, the width set in the
    // constructor.
    const int w = widths[0] + widths[1] + 3;
    setFixedWidth(w);
    zkr->setGeometry(0, 22, w, zkr->height());
    lista->setGeometry(0, 0, w, 22);
    nadpis->setGeometry(0, 0, w, 22);
    // Keeps the cross at the same distance from the right edge: at width 147 it sits at x = 129,
    // as in the constructor.
    krizek->move(w - 18, 5);
}

void Thelpf::formShow() {
    EnsureArchivePaths();
    nadpis->setText(QStringLiteral("Nápověda"));
    setWindowTitle(ProductCaption());
    lista->SetPicture(LoadSpec(IconsPath + "*lista.gif"));
    krizek->ShowSpec(IconsPath + "*krizek.gif");
    // An empty list has no cell to select. The first row is made current before the focus moves to
    // Panel5.
    if (zkr->rowCount() > 0) zkr->setCurrentCell(0, 0);
    Panel5->setFocus();
}

void Thelpf::formClose() {
    lista->SetPicture(QImage());
    krizek->Release();
}

void ShowHelp(const std::string& listName) {
    Thelpf popup;
    // Loaded before the popup is registered, so a list that raises leaves the active pointer
    // unchanged.
    popup.LoadTerms(listName);
    Thelpf* previous = g_active;
    g_active = &popup;
    popup.runModal();
    g_active = previous;
}

}  // namespace tlv
