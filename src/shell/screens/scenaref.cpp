/*
 * Lets the player pick a scenario from a list, read its texts and start it. formShow fills the
 * table from ListScenarios, and the row number then serves as the index into both entries_ and
 * marks_. Each change of selection redraws the ticks and reads the scenario file again for its
 * title, texts, picture and author. Play reads the file once more, checks it, and stores the
 * choice in the game state before the screen closes. Back closes the screen and stores nothing.
 */
#include "shell/screens/scenaref.h"

#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>

#include "platform/core/asker.h"
#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "platform/widgets/fonts.h"
#include "world/gamestate.h"
#include "world/pictures.h"
#include "world/scenario.h"

namespace tlv {

namespace {

QFont Px(const char* family, int px, bool italic = false) { return PixelFont(family, px, false, italic); }

// Gives a null image when the path does not resolve, the file is missing or it cannot be decoded.
// Callers test isNull and do without the picture.
QImage FromProgramFolder(const std::string& logical) {
    const std::string path = ResolvePath(logical);
    QImage img;
    if (!path.empty() && QFileInfo::exists(QString::fromStdString(path))) img.load(QString::fromStdString(path));
    return img;
}

constexpr const char* kText = "QPlainTextEdit { background: #5F5F9F; color: white; border: none; }";

QPlainTextEdit* Memo(QWidget* parent, const char* name, const QRect& r) {
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(name);
    m->setGeometry(r);
    m->setReadOnly(true);
    m->setFont(Px("Arial", 11));
    m->setStyleSheet(kText);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Clicks give the memo focus, which eventFilter then passes on to Panel1; the Tab key does not
    // stop here.
    m->setFocusPolicy(Qt::ClickFocus);
    return m;
}

}  // namespace

Tscenaref::Tscenaref(QWidget* parent) : ScreenForm(parent) {
    setObjectName("Tscenaref");
    setFixedSize(640, 480);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x91, 0x91, 0xBC));
    setPalette(pal);
    pozadi = new QLabel(this);
    pozadi->setGeometry(0, 0, 640, 480);
    sg = new QTableWidget(0, 2, this);
    sg->setObjectName("sg");
    sg->setGeometry(31, 77, 263, 171);
    sg->horizontalHeader()->hide();
    sg->verticalHeader()->hide();
    sg->setColumnWidth(0, 210);
    // The columns take 210 + 33 = 243 of the 263 pixels, which leaves 20 for the scroll bar.
    sg->setColumnWidth(1, 33);
    sg->verticalHeader()->setDefaultSectionSize(16);
    sg->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg->setSelectionMode(QAbstractItemView::SingleSelection);
    sg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sg->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    sg->setShowGrid(false);
    sg->setFocusPolicy(Qt::NoFocus);
    sg->setFont(Px("Arial", 12));
    // Matches the second column's width and the row height of 16, so the tick fills its cell.
    sg->setIconSize(QSize(33, 16));
    sg->setStyleSheet("QTableWidget { background: #5F5F9F; color: white; border: none; }"
                      "QTableWidget::item:selected { background: #0079C2; color: white; }");
    scnazev = new QLabel(this);
    scnazev->setGeometry(26, 20, 426, 32);
    scnazev->setFont(Px("Impact", 27, true));
    scnazev->setStyleSheet("color: white; background: transparent;");
    Memo1 = Memo(this, "Memo1", QRect(336, 78, 269, 169));
    Memo2 = Memo(this, "Memo2", QRect(31, 284, 263, 147));
    Image1 = new QLabel(this);
    Image1->setGeometry(321, 269, 281, 133);
    Image1->setScaledContents(true);
    Image2 = new QLabel(this);
    Image2->setGeometry(321, 412, 281, 28);
    Image2->setStyleSheet("background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #393864, stop:1 #5F5F9F);");
    Lautor = new QLabel(this);
    Lautor->setGeometry(336, 419, 260, 16);
    Lautor->setFont(Px("Arial", 11));
    Lautor->setStyleSheet("color: white; background: transparent;");
    hratb = new TSwapImage(this);
    hratb->setGeometry(442, 446, 74, 22);
    zpetb = new TSwapImage(this);
    zpetb->setGeometry(528, 446, 74, 22);
    Panel1 = new QWidget(this);
    // An empty rectangle that can still hold the keyboard focus. The list and the texts give the
    // focus to it, so no focus frame is seen.
    Panel1->setGeometry(264, 16, 0, 0);
    Panel1->setFocusPolicy(Qt::StrongFocus);
    Memo1->installEventFilter(this);
    Memo2->installEventFilter(this);
    // Runs for the player's own selections. formShow blocks this signal while it fills the table
    // and makes the same three calls itself.
    connect(sg, &QTableWidget::itemSelectionChanged, this, [this] {
        showTicks();
        ListBox1Click();
        Panel1->setFocus();
    });
    connect(hratb, &TSwapImage::clicked, this, [this] { hratbClick(); });
    connect(zpetb, &TSwapImage::clicked, this, [this] { Button1Click(); });
}

bool Tscenaref::eventFilter(QObject* watched, QEvent* event) {
    // No caret or focus frame stays in the texts.
    if ((watched == Memo1 || watched == Memo2) && event->type() == QEvent::FocusIn) Panel1->setFocus();
    // The event is passed on and not swallowed, so the memo still handles its focus change
    // normally.
    return ScreenForm::eventFilter(watched, event);
}

void Tscenaref::formShow() {
    if (tag() == 0) prepare();
    setCursor(Qt::ArrowCursor);
    EnsureArchivePaths();
    QImage background;
    LoadPicture(background, MatchPicsPath, "scenare.gif");
    pozadi->setPixmap(QPixmap::fromImage(background));
    hratb->SetImages(ButtonsPath + "b_hrat.gif", ButtonsPath + "b_hrat_over.gif");
    zpetb->SetImages(ButtonsPath + "b_zpet.gif", ButtonsPath + "b_zpet_over.gif");
    entries_ = ListScenarios();
    // Emptied before refilling, because the screen may be shown more than once and marks_ is only
    // appended to.
    marks_.clear();
    // Blocks the table's signals until the function ends. Otherwise selectRow would run the
    // selection handler as well as the direct calls below.
    const QSignalBlocker quiet(sg);
    sg->setRowCount(int(entries_.size()));
    for (int r = 0; r < int(entries_.size()); ++r) {
        const auto& e = entries_[std::size_t(r)];
        sg->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(e.name)));
        sg->setItem(r, 1, new QTableWidgetItem);
        sg->setRowHeight(r, 16);
        // One letter for each row: three scenarios with only the second completed give "ftf".
        marks_ += e.completed ? 't' : 'f';
    }
    // Hidden before the early return, so an empty list shows no author strip. With no rows there
    // is no current row either, and Play does nothing.
    Image2->hide();
    Lautor->hide();
    if (entries_.empty()) return;
    sg->setFixedWidth(ScenarioListWidth(int(entries_.size())));
    sg->selectRow(0);
    showTicks();
    ListBox1Click();
    Panel1->setFocus();
}

void Tscenaref::showTicks() {
    // Both pictures are loaded at the first call and kept for the rest of the run.
    static const QImage tick = FromProgramFolder("data\\true.bmp");
    static const QImage selectedTick = FromProgramFolder("data\\true2.bmp");
    const int selected = sg->currentRow();
    for (int r = 0; r < sg->rowCount() && r < int(marks_.size()); ++r) {
        QTableWidgetItem* cell = sg->item(r, 1);
        if (!cell) continue;
        const QImage& pic = r == selected ? selectedTick : tick;
        // The value is written for every row, also an empty pixmap, because the row that was
        // selected before has to change back to the plain tick. A tick picture that failed to load
        // leaves the cell empty.
        cell->setData(Qt::DecorationRole, marks_[std::size_t(r)] == 't' && !pic.isNull() ? QPixmap::fromImage(pic) : QPixmap());
    }
}

void Tscenaref::ListBox1Click() {
    // Cleared before the file is read, so a file that fails to load does not leave the previous
    // scenario's texts standing.
    Memo1->clear();
    Memo2->clear();
    const int row = sg->currentRow();
    if (row < 0 || row >= int(entries_.size())) return;
    ScenarioFile s;
    try {
        s = ReadScenarioFile(entries_[std::size_t(row)].path);
    } catch (const GameError&) {
        // A damaged file shows its name only; Play refuses it.
        scnazev->setText(QString::fromStdString(entries_[std::size_t(row)].name));
        Image1->clear();
        Image2->hide();
        Lautor->hide();
        return;
    }
    scnazev->setText(QString::fromStdString(s.name));
    Image1->clear();
    // The picture is found by the scenario's id, cut to a length of 20, and not by its file name
    // or title.
    const std::string id = Utf8Left(s.id, 20);
    QImage picture = FromProgramFolder("update\\scenare\\" + id + ".gif");
    // The .gif is preferred; the .jpg is tried only when the first gives no picture.
    if (picture.isNull()) picture = FromProgramFolder("update\\scenare\\" + id + ".jpg");
    // An empty id would lead to a file named just ".gif", so such a scenario shows no picture.
    if (!picture.isNull() && !id.empty()) Image1->setPixmap(QPixmap::fromImage(picture));
    Memo1->setPlainText(QString::fromStdString(ScenarioText(s.text1)));
    Memo2->setPlainText(QString::fromStdString(ScenarioText(s.text2)));
    // The strip and the label on it appear together, and only when the file has an author field
    // that is not empty.
    const bool author = s.hasAuthor && !s.author.empty();
    Image2->setVisible(author);
    Lautor->setVisible(author);
    if (author) Lautor->setText(QString::fromStdString("Autor scénáře: " + s.author));
}

void Tscenaref::hratbClick() {
    const int row = sg->currentRow();
    if (row < 0 || row >= int(entries_.size())) return;
    ScenarioPlayCheck check;
    try {
        // The file is read again here, so the check works on what is on disk at this moment and
        // not on what was shown when the row was selected.
        check = CheckScenarioPlayable(ReadScenarioFile(entries_[std::size_t(row)].path));
    } catch (const GameError& e) {
        // A malformed file starts no game.
        ShowGameMessage("Nekompatabilita", e.what(), {"OK"});
        return;
    }
    // A refusal returns without finish, so the player stays on the list and can choose another
    // scenario.
    if (!check.ok) {
        ShowScenarioRefusal(check);
        return;
    }
    // Counted from 1: the first row stores 1. It is set before finish, so the number is in place
    // when the screen ends.
    Game().ScenarioNumber = row + 1;
    finish();
}

void Tscenaref::Button1Click() { finish(); }

// The background is loaded again by the next formShow.
void Tscenaref::formClose() { pozadi->clear(); }

void RegisterScenarioScreen() {
    RegisterScreen("Tscenaref", [] { RunScreenInPanel<Tscenaref>(); });
}

}  // namespace tlv
