/*
 * Builds five squad screens that show data and change none of it. The constructors create the
 * widgets at fixed pixel positions. Showing a screen then resolves the archive paths, loads the
 * pictures, asks a Make... function for finished text and copies that text into the grid, lists or
 * labels. Closing a screen drops its big pictures again. Three small helpers keep the attendance
 * and transfers screens alike, and the registration at the end ties the screens to the names they
 * are opened by.
 */
#include "squad/screens/squadviews.h"

#include <QMouseEvent>
#include <QPainter>

#include "competitions/screens/screenkit.h"
#include "competitions/tables.h"
#include "platform/core/asker.h"
#include "platform/core/paths.h"
#include "platform/widgets/fonts.h"
#include "squad/teamscreen.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/pictures.h"

namespace tlv {

namespace {

// An image that is still null after loading becomes an empty pixmap, so callers can hand the
// result straight to a label and a missing picture just leaves it blank.
QPixmap Picture(const std::string& archive, const std::string& entry) {
    QImage img;
    LoadPicture(img, archive, entry);
    return img.isNull() ? QPixmap() : QPixmap::fromImage(img);
}

// Gives the button its place but neither pictures nor a click handler: the pictures come in
// formShow through SetImages, and the caller connects the click itself.
TSwapImage* BackButton(QWidget* parent, int x, int y, int w = 74, int h = 22) {
    auto* b = new TSwapImage(parent);
    b->setGeometry(x, y, w, h);
    return b;
}

// The message text is built when the icon is clicked, not here, so it shows the money of that
// moment. Passing the parent as context ends the connection when the parent is destroyed.
TSLabel* MoneyIcon(QWidget* parent) {
    auto* pen = new TSLabel(parent);
    pen->setGeometry(600, 8, 24, 24);
    pen->setCursor(Qt::PointingHandCursor);
    QObject::connect(pen, &TSLabel::clicked, parent, [] { ShowGameMessage("Peníze", MoneyText(), {"OK"}); });
    return pen;
}

// The band the two overviews share: the background, the heading, the logo,
// the money icon and the back button.
void MakeOverviewBand(ScreenForm* screen, QLabel*& pozadi, QLabel*& napisl, QLabel*& iliga, TSLabel*& pen, TSwapImage*& zpetb) {
    // Qt stacks later siblings above earlier ones, so the background has to be made before the
    // widgets that lie on it. The pointers come in by reference because this call fills the
    // caller's members, and the caller still has to connect the back button.
    pozadi = StyleCompetitionScreen(screen);
    napisl = CompetitionHeading(screen, QRect(60, 10, 520, 34));
    iliga = new QLabel(screen);
    iliga->setGeometry(16, 6, 40, 40);
    iliga->setScaledContents(true);
    pen = MoneyIcon(screen);
    zpetb = BackButton(screen, 283, 446);
}

// Needs EnsureArchivePaths to have run, since it reads the path variables. The logo is left out
// because the two screens load different ones.
void LoadOverviewBand(QLabel* pozadi, TSLabel* pen, TSwapImage* zpetb) {
    pozadi->setPixmap(Picture(TablesPicsPath, "prehled.jpg"));
    zpetb->SetImages(ButtonsPath + "b_zpet.gif", ButtonsPath + "b_zpet_over.gif");
    pen->setPixmap(Picture(IconsPath, "i_penize_m.gif"));
}

// Also clears the logo that the screens set themselves. The labels stay, as their parent owns
// them; the heading keeps its text until the next formShow overwrites it.
void ReleaseOverviewBand(QLabel* pozadi, QLabel* iliga, TSLabel* pen, TSwapImage* zpetb) {
    pozadi->clear();
    pen->clear();
    iliga->clear();
    zpetb->Disable();
}

QFont Px(const char* family, int px, bool bold = false) { return PixelFont(family, px, bold); }

}  // namespace

// ---------------------------------------------------------------------------
// Thistf

Thistf::Thistf(QWidget* parent) : PopupForm(parent) {
    chrome = MakePopupChrome(this, 481, 312, QStringLiteral("Historie"), QRect(0, 22, 481, 290), 465);
    krizek = new QLabel(this);
    krizek->setGeometry(465, 5, 12, 12);
    // A QLabel has no clicked signal, so clicks on the cross are caught in eventFilter.
    krizek->installEventFilter(this);
    histsg = new GameGrid(this);
    histsg->setRowPixels(16);
    // Nine widths for the nine cells formShow writes in a row. They add up to 456 of the 481
    // pixels, which leaves room for the scroll bar.
    histsg->setColumns({17, 107, 36, 60, 92, 38, 61, 18, 27});
    histsg->setSelectMode(GameGrid::Select::Row);
    histsg->setFont(Px("Arial", 11));
    histsg->move(0, 22);
    histsg->setFixedHeight(290);
    // The 41 rows of 16 pixels need at least 656 pixels and the grid is 290 high, so the table has
    // to scroll.
    histsg->useGameScrollBar();
    histsg->fitWidth(GameGrid::kScrollBarWidth);
    Panel5 = MakeFocusPanel(this);
    // Clicking still selects a row, but the keyboard focus goes back to the panel instead of
    // staying in the grid.
    connect(histsg, &QTableWidget::cellClicked, this, [this] { Panel5->setFocus(); });
    connect(histsg, &QTableWidget::cellDoubleClicked, this, [this] { Panel5->setFocus(); });
}

void Thistf::formShow() {
    LoadPopupChrome(chrome);
    EnsureArchivePaths();
    const QImage cross = LoadSpec(IconsPath + "*krizek.gif");
    krizek->setPixmap(cross.isNull() ? QPixmap() : QPixmap::fromImage(cross));
    Panel5->setFocus();
    const auto& g = Game();
    // The popup takes no player as an argument: it shows whoever is in slot 0 of team 0 at the
    // moment it opens.
    const HistoryView v = MakeHistoryView(g.LeagueTeams[0].Players[0], g.Career.Season);
    chrome.nadpis->setText(Q(v.caption));
    // One header row plus 40 history rows. Grid row r shows v.rows[r - 1], so the view has to
    // supply 40 rows of nine cells.
    histsg->setRowCount(41);
    QStringList header;
    for (const auto& h : v.header) header << Q(h);
    histsg->setHeaderTexts(header);
    for (int r = 1; r <= 40; ++r)
        for (int c = 0; c < 9; ++c) histsg->setCellText(r, c, Q(v.rows[std::size_t(r - 1)][std::size_t(c)]));
    // selectedRow counts grid rows, so 1 is the first row under the header. A value outside 1 to
    // 40 selects nothing.
    if (v.selectedRow >= 1 && v.selectedRow <= 40) histsg->selectRow(v.selectedRow);
}

// Reacts to the release of whichever mouse button was pressed on the cross and swallows that
// event. Everything else goes on to PopupForm, which may have filters of its own to serve.
bool Thistf::eventFilter(QObject* watched, QEvent* event) {
    if (watched == krizek && event->type() == QEvent::MouseButtonRelease) {
        krizekClick();
        return true;
    }
    return PopupForm::eventFilter(watched, event);
}

void Thistf::krizekClick() { close(); }

void Thistf::formClose() {
    ReleasePopupChrome(chrome);
    krizek->clear();
}

// ---------------------------------------------------------------------------
// Trozestf

Trozestf::Trozestf(QWidget* parent) : ScreenForm(parent) {
    pozadi = StyleCompetitionScreen(this);
    roz = new QLabel(this);
    roz->setGeometry(0, 0, 640, 480);
    // The overlay covers the whole screen, so without this it would take the mouse events meant
    // for the widgets below it.
    roz->setAttribute(Qt::WA_TransparentForMouseEvents);
    sestavab = BackButton(this, 520, 445, 105, 22);
    connect(sestavab, &TSwapImage::clicked, this, [this] { sestavabClick(); });
}

void Trozestf::formShow() {
    if (tag() == 0) prepare();
    EnsureArchivePaths();
    // An empty mode counts as "sest". The mode decides the view, the height of the texts around a
    // player and, for "alls", where the kits come from.
    const std::string mode = SquadScreens().FormationMode.empty() ? "sest" : SquadScreens().FormationMode;
    view_ = MakeFormationView(mode);
    pozadi->setPixmap(Picture(MainPicsPath, "rozestaveni.jpg"));
    sestavab->SetImages(ButtonsPath + view_.buttonPicture + ".gif", ButtonsPath + view_.buttonPicture + "_over.gif");
    // Everything is drawn on a transparent overlay over the pitch.
    QImage overlay(640, 480, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be cleared before the painter adds to it.
    overlay.fill(Qt::transparent);
    QPainter p(&overlay);
    QImage teamKit;
    // One kit shared by the whole team, loaded once before the loop. In the mode "alls" the loop
    // loads a kit for each player instead.
    if (!view_.teamKitArchive.empty()) LoadPictureFromArchive(teamKit, view_.teamKitArchive, view_.teamKitPicture, 0);
    const QFont bold = [] {
        QFont f("Verdana");
        f.setPointSize(9);
        f.setBold(true);
        return f;
    }();
    QFont normal("Verdana");
    normal.setPointSize(9);
    for (const FormationPlayer& f : view_.players) {
        QImage kit = teamKit;
        if (mode == "alls") LoadPictureFromArchive(kit, f.kitArchive, f.kitPicture, 0);
        // The text positions depend on the kit height, so 33 stands in when there is no picture
        // and the name and info still get a sensible place.
        const int h = kit.isNull() ? 33 : kit.height();
        p.setPen(Qt::black);
        p.setFont(bold);
        const QString name = Q(f.name);
        const int w1 = QFontMetrics(bold).horizontalAdvance(name);
        // f.x is the middle of the player, so a name 61 pixels wide at x = 320 starts at 320 - 30
        // = 290. drawText expects the baseline, hence the ascent added to the top that
        // FormationTextY gives.
        p.drawText(f.x - w1 / 2, FormationTextY(mode, f.y, h, 1) + QFontMetrics(bold).ascent(), name);
        p.setFont(normal);
        const QString info = Q(f.info);
        const int w2 = QFontMetrics(normal).horizontalAdvance(info);
        p.drawText(f.x - w2 / 2, FormationTextY(mode, f.y, h, 2) + QFontMetrics(normal).ascent(), info);
        // f.y is the middle of the kit: a picture 33 pixels high at y = 200 starts at 200 - 16 =
        // 184.
        if (!kit.isNull()) p.drawImage(f.x - kit.width() / 2, f.y - kit.height() / 2, kit);
    }
    QFont small("Arial");
    small.setPointSize(8);
    const QFontMetrics fm(small);
    p.setFont(small);
    for (const FormationBenchLine& b : view_.bench) {
        // A substitute who came on is written in the overlay's transparent
        // colour: his line leaves the pitch showing, only the others read.
        p.setCompositionMode(b.grey ? QPainter::CompositionMode_Source : QPainter::CompositionMode_SourceOver);
        // The pen and the mode stay on the painter until changed, so both are set again for each
        // line, not just for the grey ones.
        p.setPen(b.grey ? QColor(Qt::transparent) : QColor(Qt::black));
        const int base = b.y + fm.ascent();
        p.drawText(70, base, Q(b.position));
        // The name starts at 91 and the next column at 174, so it is cut letter by letter until it
        // fits 80 pixels. At least one letter stays, which also ends the loop.
        QString name = Q(b.name);
        while (name.size() > 1 && fm.horizontalAdvance(name) > 80) name.chop(1);
        p.drawText(91, base, name);
        QString info = Q(b.info);
        // Only a club name is cut, and to 33 pixels before the brackets are added, so the finished
        // text is wider than 33. Other info is drawn whole.
        if (b.infoIsClub) {
            while (info.size() > 1 && fm.horizontalAdvance(info) > 33) info.chop(1);
            info = "(" + info + ")";
        }
        p.drawText(174, base, info);
    }
    p.end();
    roz->setPixmap(QPixmap::fromImage(overlay));
    // The order matters: the overlay goes above the background first, then the button above the
    // overlay. The other way round the overlay's drawing could cover the button.
    roz->raise();
    sestavab->raise();
}

void Trozestf::sestavabClick() { finish(); }

void Trozestf::formClose() {
    pozadi->clear();
    roz->clear();
    sestavab->Disable();
}

// ---------------------------------------------------------------------------
// Tnavf

Tnavf::Tnavf(QWidget* parent) : ScreenForm(parent) {
    MakeOverviewBand(this, pozadi, napisl, iliga, pen, zpetb);
    divaci = new GameGrid(this);
    divaci->setRowPixels(15);
    // Seven widths, matching the seven cells formShow copies for a row.
    divaci->setColumns({21, 97, 52, 51, 93, 49, 94});
    divaci->setSelectMode(GameGrid::Select::Row);
    divaci->setFont(Px("Arial", 11));
    divaci->move(62, 60);
    // The table is for reading only: a disabled grid takes no clicks, so the highlighted row stays
    // the one formShow picked.
    divaci->setEnabled(false);
    connect(zpetb, &TSwapImage::clicked, this, [this] { zpetbClick(); });
}

void Tnavf::formShow() {
    if (tag() == 0) prepare();
    EnsureArchivePaths();
    const auto& g = Game();
    LoadOverviewBand(pozadi, pen, zpetb);
    iliga->setPixmap(Picture(LogosPath, "i_" + g.CurrentLeague.Key.str() + ".png"));
    const AttendanceView v = MakeAttendanceView();
    napisl->setText(Q(v.caption));
    // One row more than the data, because row 0 is the header. Data row i goes to grid row i + 1.
    divaci->setRowCount(int(v.rows.size()) + 1);
    // Counts 16 pixels for a row set to 15, plus one at the end. With 16 data rows there are 17
    // grid rows, so the height is 16 * 17 + 1 = 273.
    divaci->setFixedHeight(16 * divaci->rowCount() + 1);
    QStringList header;
    for (const auto& h : v.header) header << Q(h);
    divaci->setHeaderTexts(header);
    for (int r = 0; r < int(v.rows.size()); ++r)
        for (int c = 0; c < 7; ++c) divaci->setCellText(r + 1, c, Q(v.rows[std::size_t(r)][std::size_t(c)]));
    // Cleared first because a selectedRow of 0 means no highlight, and a selection left in the
    // grid would otherwise remain.
    divaci->clearSelection();
    if (v.selectedRow > 0) divaci->selectRow(v.selectedRow);
}

void Tnavf::zpetbClick() { finish(); }

void Tnavf::formClose() {
    ReleaseOverviewBand(pozadi, iliga, pen, zpetb);
}

// ---------------------------------------------------------------------------
// Tprestf

Tprestf::Tprestf(QWidget* parent) : ScreenForm(parent) {
    MakeOverviewBand(this, pozadi, napisl, iliga, pen, zpetb);
    // The panel holds both lists side by side, 45 + 535 = 580 pixels, so they read as one table of
    // two columns.
    auto* panel = new QWidget(this);
    panel->setGeometry(30, 60, 580, 372);
    LBtypy = new QListWidget(panel);
    LBtypy->setGeometry(0, 0, 45, 372);
    LBprestupy = new QListWidget(panel);
    LBprestupy->setGeometry(45, 0, 535, 372);
    for (QListWidget* l : {LBtypy, LBprestupy}) {
        l->setFont(Px("Arial", 11));
        l->setFrameShape(QFrame::NoFrame);
        // Without scroll bars neither list can be dragged away from the other, which keeps their
        // lines level.
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setStyleSheet("QListWidget { background: rgb(145, 145, 188); color: black; }");
        connect(l, &QListWidget::itemClicked, this, [this] { Panel5->setFocus(); });
    }
    // Has to follow the loop, which gives both lists the plain font. The pixel size is the same,
    // so the rows still match.
    LBtypy->setFont(Px("Arial", 11, true));
    Panel5 = new QWidget(this);
    Panel5->setGeometry(0, 0, 0, 0);
    Panel5->setFocusPolicy(Qt::StrongFocus);
    connect(zpetb, &TSwapImage::clicked, this, [this] { Button1Click(); });
}

void Tprestf::formShow() {
    napisl->setText(QStringLiteral("Ligové a světové přestupy"));
    pen->setVisible(!IsNationalTeamSelected());
    if (tag() == 0) prepare();
    Panel5->setFocus();
    EnsureArchivePaths();
    LoadOverviewBand(pozadi, pen, zpetb);
    iliga->setPixmap(Picture(LogosPath, "i_prestupy.png"));
    LBtypy->clear();
    LBprestupy->clear();
    // Each transfer adds one item to both lists, so equal row numbers belong together. An item
    // added to one list alone would shift all lines after it.
    for (const TransferLine& line : MakeTransferLines(Game().Career)) {
        LBtypy->addItem(Q(line.type));
        LBprestupy->addItem(Q(line.text));
    }
}

void Tprestf::Button1Click() { finish(); }

void Tprestf::formClose() {
    ReleaseOverviewBand(pozadi, iliga, pen, zpetb);
}

// ---------------------------------------------------------------------------
// Tsfc

Tsfc::Tsfc(QWidget* parent) : ScreenForm(parent) {
    pozadi = StyleCompetitionScreen(this);
    scnazev = CompetitionHeading(this, QRect(28, 4, 584, 32));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setGeometry(31, 43, 578, 100);
    Memo2 = new QPlainTextEdit(this);
    Memo2->setGeometry(31, 159, 289, 126);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (QPlainTextEdit* m : {Memo1, Memo2}) {
        m->setReadOnly(true);
        m->setFont(Px("Arial", 12));
        m->setStyleSheet("QPlainTextEdit { background: rgb(145, 145, 188); color: black; border: none; }");
        m->setFocusPolicy(Qt::NoFocus);
    }
    Image1 = new QLabel(this);
    Image1->setGeometry(331, 159, 281, 133);
    sg = new GameGrid(this);
    sg->setRowPixels(16);
    // Column 0 gets no text: the hook below draws the goal's mark there.
    sg->setColumns({33, 416, 93, 20});
    sg->setHeaderless(true);  // the first goal is a row like the others
    sg->setSelectMode(GameGrid::Select::Row);
    sg->setFont(Px("Arial", 11));
    sg->move(31, 303);
    sg->setFixedHeight(124);
    // Returns true only for a cell it has drawn itself, and false for other columns. The row check
    // covers a paint while the grid has more rows than view_.goals, which would otherwise read
    // past the end.
    sg->drawHook = [this](QPainter* p, const QRect& rect, int row, int col) {
        if (col != 0 || row < 0 || row >= int(view_.goals.size())) return false;
        QImage mark = LoadPictureFile(ResolvePath(
            ScenarioGoalBitmap(view_.goals[std::size_t(row)].achieved, row == sg->selectedRowIndex())));
        p->drawImage(rect.topLeft(), mark);
        return true;
    };
    zpetb = BackButton(this, 283, 446);
    Panel1 = new QWidget(this);
    Panel1->setGeometry(0, 0, 0, 0);
    Panel1->setFocusPolicy(Qt::StrongFocus);
    connect(zpetb, &TSwapImage::clicked, this, [this] { Button1Click(); });
    connect(sg, &QTableWidget::cellClicked, this, [this] {
        Panel1->setFocus();
        // The mark depends on the selected row, so after a click the old and the new row both need
        // repainting.
        sg->viewport()->update();
    });
}

void Tsfc::formShow() {
    if (tag() == 0) prepare();
    EnsureArchivePaths();
    pozadi->setPixmap(Picture(MatchPicsPath, "scenare2.gif"));
    zpetb->SetImages(ButtonsPath + "b_zpet.gif", ButtonsPath + "b_zpet_over.gif");
    // Kept in a member rather than a local because the draw hook reads the goals at later
    // repaints, long after formShow has returned.
    view_ = MakeScenarioView(Game().ScenarioState);
    Memo1->clear();
    Memo2->clear();
    scnazev->setText(Q(view_.name));
    // repaint draws the name at once instead of waiting for the event loop, so it appears before
    // the rest is filled.
    scnazev->repaint();
    Memo1->setPlainText(Q(view_.intro));
    Memo2->setPlainText(Q(view_.details));
    // A missing picture leaves the image empty without a message.
    Image1->clear();
    if (!view_.picture.empty()) {
        QImage img;
        img.load(Q(ResolvePath(view_.picture)));
        if (!img.isNull()) Image1->setPixmap(QPixmap::fromImage(img));
    }
    // The grid has no fixed row: goal i is row i - 1.
    sg->setRowCount(int(view_.goals.size()));
    for (int r = 0; r < int(view_.goals.size()); ++r) {
        const ScenarioGoalRow& goal = view_.goals[std::size_t(r)];
        sg->setCellText(r, 1, Q(goal.text));
        sg->setCellText(r, 2, Q(goal.seasons));
        sg->setCellText(r, 3, Q(goal.group));
    }
    Panel1->setFocus();
}

void Tsfc::Button1Click() { finish(); }

void Tsfc::formClose() {
    pozadi->clear();
    Image1->clear();
    zpetb->Disable();
}

void RegisterSquadViewScreens() {
    // The popup lives on the stack of this lambda: each opening builds a new one, and runModal
    // must not return before it is closed, because it is destroyed right after.
    RegisterScreen("Thistf", [] {
        Thistf popup;
        popup.runModal();
    });
    RegisterScreen("Trozestf", [] { RunScreenInPanel<Trozestf>(); });
    RegisterScreen("Tnavf", [] { RunScreenInPanel<Tnavf>(); });
    RegisterScreen("Tprestf", [] { RunScreenInPanel<Tprestf>(); });
    RegisterScreen("Tsfc", [] { RunScreenInPanel<Tsfc>(); });
}

}  // namespace tlv
