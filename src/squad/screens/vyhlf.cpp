/*
 * Lets the user search for players by criteria and lists the hits. The dialog copies the shared
 * criteria of SearchDialog() into its controls and back, and the accepted flag tells the screen
 * whether to search after the dialog closes. The hits are kept in rows_, which showRows copies
 * into the grid; sorting reorders rows_ and fills the grid again. Grid row i must therefore stay
 * in step with rows_[i - 1], because opening a hit's club looks the hit up by the selected row.
 */
#include "squad/screens/vyhlf.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <optional>

#include "competitions/tables.h"
#include "platform/core/asker.h"
#include "platform/widgets/fonts.h"
#include "ui/startupforms.h"
#include "world/busy.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/pictures.h"

namespace tlv {

namespace {

QFont Px(int px, bool bold = false) { return PixelFont("Arial", px, bold); }

// The range also clamps what load() sets: a stored 0 becomes 1, and read() then returns the 1. The
// inner edit is looked up as a child because QSpinBox keeps its lineEdit() protected.
QSpinBox* Spin(QWidget* parent, int x, int y) {
    auto* s = new QSpinBox(parent);
    s->setGeometry(x, y, 40, 20);
    s->setRange(1, 50);
    s->setFont(Px(11));
    // Only the arrows change the value.
    if (auto* edit = s->findChild<QLineEdit*>()) edit->setReadOnly(true);
    return s;
}

// The default width of 16 is for a bare box whose caption is a separate label.
QCheckBox* Check(QWidget* parent, const QString& text, int x, int y, int w = 16) {
    auto* c = new QCheckBox(text, parent);
    c->setGeometry(x, y, w, 18);
    c->setFont(Px(11));
    return c;
}

QRadioButton* Radio(QWidget* parent, const QString& text, int x, int y, int w) {
    auto* r = new QRadioButton(text, parent);
    r->setGeometry(x, y, w, 18);
    r->setFont(Px(11));
    return r;
}

// Gives null when the startup form is absent or of another class; hledatbClick then makes a dialog
// of its own.
Tdotazf* SearchDialogForm() {
    return qobject_cast<Tdotazf*>(StartupForm("Tdotazf"));
}

}  // namespace

// ---------------------------------------------------------------------------
// Tdotazf

Tdotazf::Tdotazf(QWidget* parent) : PopupForm(parent) {
    chrome = MakePopupChrome(this, 236, 298, QStringLiteral("Hledat hráče"), QRect(0, 22, 236, 276));
    MakeLabel(this, 60, 26, QStringLiteral("Od"), true);
    MakeLabel(this, 104, 26, QStringLiteral("Do"), true);
    // y is the top of the current row and moves down as the form is built: the ranges take 42, 64
    // and 86, the positions 108, the leagues 150, the nationality 194 and the name 238. The
    // buttons end at 238 + 30 + 22 = 290, inside the height of 298.
    int y = 42;
    // Takes the member pointers by reference and fills them, then moves y on to the next row.
    auto rangeRow = [&](const char* caption, QCheckBox*& cb, QSpinBox*& a, QSpinBox*& b) {
        MakeLabel(this, 6, y + 2, QString::fromUtf8(caption), true);
        cb = Check(this, {}, 32, y);
        a = Spin(this, 54, y);
        b = Spin(this, 98, y);
        y += 22;
    };
    rangeRow("FS:", fscb, fs1, fs2);
    rangeRow("TS:", tscb, ts1, ts2);
    rangeRow("V:", vcb, v1, v2);
    MakeLabel(this, 6, y + 2, QStringLiteral("P:"), true);
    poscb = Check(this, {}, 32, y);
    pb = Check(this, QStringLiteral("Brankář"), 54, y, 80);
    po = Check(this, QStringLiteral("Obránce"), 140, y, 80);
    pz = Check(this, QString::fromUtf8("Záložník"), 54, y + 18, 80);
    pu = Check(this, QString::fromUtf8("Útočník"), 140, y + 18, 80);
    y += 42;
    // Radio buttons with one parent exclude each other, so the leagues and the nationalities need
    // a group each; otherwise choosing one would clear the other pair.
    auto* ligy = new QButtonGroup(this);
    ligy0 = Radio(this, QString::fromUtf8("Všechny ligy"), 6, y, 100);
    ligy1 = Radio(this, QString::fromUtf8("Určitá liga"), 110, y, 100);
    ligy->addButton(ligy0, 0);
    ligy->addButton(ligy1, 1);
    sezlig = new QComboBox(this);
    sezlig->setGeometry(6, y + 20, 222, 20);
    sezlig->setFont(Px(11));
    y += 44;
    ncb = Check(this, {}, 6, y);
    auto* nar = new QButtonGroup(this);
    nar0 = Radio(this, QString::fromUtf8("Nejčastější národnosti"), 26, y, 150);
    nar1 = Radio(this, QString::fromUtf8("Jiná národnost"), 26, y + 18, 110);
    nar->addButton(nar0, 0);
    nar->addButton(nar1, 1);
    seznar = new QComboBox(this);
    seznar->setGeometry(176, y, 54, 20);
    seznar->setFont(Px(11));
    // Filled before the signals are connected: the first item added becomes the current one and
    // would otherwise tick the nationality switch.
    for (const auto& code : SearchNationalities()) seznar->addItem(Q(code));
    jinanar = new QLineEdit(this);
    jinanar->setGeometry(176, y + 20, 54, 20);
    jinanar->setMaxLength(3);
    y += 44;
    MakeLabel(this, 6, y + 2, QStringLiteral("J:"), true);
    jcb = Check(this, {}, 22, y);
    jm = new QLineEdit(this);
    jm->setGeometry(42, y, 188, 20);
    jm->setMaxLength(50);
    okb = new QPushButton(QStringLiteral("OK"), this);
    zrusb = new QPushButton(QString::fromUtf8("Zrušit"), this);
    // The buttons under the name row, clear of every criterion.
    okb->setGeometry(40, y + 30, 74, 22);
    zrusb->setGeometry(122, y + 30, 74, 22);
    for (QPushButton* b : {okb, zrusb}) b->setStyleSheet("QPushButton { background: rgb(145, 145, 188); }");
    connect(okb, &QPushButton::clicked, this, &Tdotazf::okbClick);
    connect(zrusb, &QPushButton::clicked, this, &Tdotazf::zrusbClick);
    // The edits that tick their switches.
    connect(nar, &QButtonGroup::idClicked, this, [this] {
        if (!loading_) ncb->setChecked(true);
    });
    // Unlike idClicked, this signal also fires when load() sets the index. The loading_ check
    // keeps that from ticking a switch the stored criteria have off.
    connect(seznar, &QComboBox::currentTextChanged, this, [this] {
        if (!loading_) ncb->setChecked(true);
    });
    connect(jinanar, &QLineEdit::textEdited, this, [this](const QString& t) {
        // Shown and matched in capitals.
        const QString upper = Q(AnsiUpper(t.toStdString()));
        // setText does not emit textEdited, so the handler does not call itself. It does move the
        // cursor to the end, so it is skipped when the text is already in capitals.
        if (upper != t) jinanar->setText(upper);
        if (!loading_) ncb->setChecked(true);
    });
    connect(jm, &QLineEdit::textChanged, this, [this](const QString& t) {
        // The name switch follows the text both ways: typing ticks it and emptying the field
        // clears it. The nationality edits above only tick theirs.
        if (!loading_) jcb->setChecked(!t.isEmpty());
    });
}

void Tdotazf::load(const SearchCriteria& c) {
    // Setting the controls below emits their change signals. While this is true those handlers
    // leave the switches alone, so the switches end up as stored.
    loading_ = true;
    fscb->setChecked(c.fscb);
    tscb->setChecked(c.tscb);
    vcb->setChecked(c.vcb);
    poscb->setChecked(c.poscb);
    fs1->setValue(c.fs1);
    fs2->setValue(c.fs2);
    ts1->setValue(c.ts1);
    ts2->setValue(c.ts2);
    v1->setValue(c.v1);
    v2->setValue(c.v2);
    pb->setChecked(c.pb);
    po->setChecked(c.po);
    pz->setChecked(c.pz);
    pu->setChecked(c.pu);
    (c.ligycb == 1 ? ligy1 : ligy0)->setChecked(true);
    sezlig->clear();
    for (const auto& name : c.sezligItems) sezlig->addItem(Q(name));
    // Adding items makes the first one current, so the stored league is chosen explicitly. A name
    // not in the list gives -1, an empty box, which read() returns as an empty string.
    sezlig->setCurrentIndex(sezlig->findText(Q(c.sezlig)));
    ncb->setChecked(c.ncb);
    (c.narcb == 1 ? nar1 : nar0)->setChecked(true);
    // With no code and the switch off the box is left blank; otherwise the code is looked up, and
    // an unknown one also gives -1 and a blank box.
    seznar->setCurrentIndex(c.seznar.empty() && !c.ncb ? -1 : seznar->findText(Q(c.seznar)));
    jinanar->setText(Q(c.jinanar));
    jcb->setChecked(c.jcb);
    jm->setText(Q(c.jm));
    loading_ = false;
}

SearchCriteria Tdotazf::read() const {
    // Starts from the stored criteria so that fields without a control here, such as sezligItems,
    // are carried over and not lost when the result is stored back.
    SearchCriteria c = SearchDialog();
    c.fscb = fscb->isChecked();
    c.tscb = tscb->isChecked();
    c.vcb = vcb->isChecked();
    c.poscb = poscb->isChecked();
    c.fs1 = fs1->value();
    c.fs2 = fs2->value();
    c.ts1 = ts1->value();
    c.ts2 = ts2->value();
    c.v1 = v1->value();
    c.v2 = v2->value();
    c.pb = pb->isChecked();
    c.po = po->isChecked();
    c.pz = pz->isChecked();
    c.pu = pu->isChecked();
    c.ligycb = ligy1->isChecked() ? 1 : 0;
    c.sezlig = sezlig->currentText().toStdString();
    c.ncb = ncb->isChecked();
    c.narcb = nar1->isChecked() ? 1 : 0;
    c.seznar = seznar->currentText().toStdString();
    // Made upper case again because text put in by load() does not pass through the textEdited
    // handler.
    c.jinanar = AnsiUpper(jinanar->text().toStdString());
    c.jcb = jcb->isChecked();
    c.jm = jm->text().toStdString();
    return c;
}

void Tdotazf::formShow() {
    chrome.nadpis->setText(QStringLiteral("Hledat hráče"));
    setWindowTitle(ProductCaption());
    LoadPopupChrome(chrome);
    // Must come before load(), which copies the prepared criteria into the controls.
    PrepareSearchDialog(SearchDialog());
    load(SearchDialog());
    closeFlag_ = false;
}

// The criteria are stored before they are checked, so a refusal leaves the dialog open with the
// entries intact and already in the shared criteria.
void Tdotazf::okbClick() {
    SearchDialog() = read();
    if (!ConfirmSearchCriteria(SearchDialog())) return;
    closeFlag_ = true;
    close();
}

// Keeps the entries for the next opening as well, but does not call ConfirmSearchCriteria, so
// nothing here accepts them for a search.
void Tdotazf::zrusbClick() {
    SearchDialog() = read();
    closeFlag_ = true;
    close();
}

void Tdotazf::formClose() { ReleasePopupChrome(chrome); }

// ---------------------------------------------------------------------------
// Tvyhlf

Tvyhlf::Tvyhlf(QWidget* parent) : ScreenForm(parent) {
    setFixedSize(640, 480);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, WinColor(12358033));
    setPalette(pal);
    pozadi = new QLabel(this);
    pozadi->setGeometry(0, 0, 640, 480);
    hraci = new GameGrid(this);
    hraci->setRowPixels(15);
    // Nine widths for the nine cells of a hit, 564 pixels together in a grid 590 wide.
    hraci->setColumns({149, 12, 29, 15, 68, 15, 15, 141, 120});
    hraci->setSelectMode(GameGrid::Select::Row);
    hraci->setFont(Px(11));
    // Packed with red in the low byte, then green and blue: 145 + 145 * 256 + 188 * 65536 =
    // 12358033, the number the window colour above uses too.
    hraci->gridColour = 145 | 145 << 8 | 188 << 16;
    hraci->headerColour = 97 | 97 << 8 | 128 << 16;
    hraci->setGeometry(25, 54, 590, 369);
    hraci->hide();
    kvrb = new QRadioButton(QStringLiteral("Kvalita"), this);
    prb = new QRadioButton(QStringLiteral("Cena"), this);
    vrb = new QRadioButton(QString::fromUtf8("Věk"), this);
    int x = 200;
    // The three share a parent and no other radio button has it, so Qt keeps at most one checked.
    // They stay hidden until there are hits to sort.
    for (QRadioButton* r : {kvrb, prb, vrb}) {
        r->setGeometry(x, 428, 70, 16);
        r->setFont(Px(11, true));
        UseWhiteCaption(r);
        r->hide();
        x += 72;
    }
    auto button = [this](int left) {
        auto* b = new TSwapImage(this);
        b->setGeometry(left, 446, 74, 22);
        return b;
    };
    hledatb = button(40);
    seradb = button(200);
    ukazatb = button(360);
    zpetb = button(526);
    seradb->hide();
    ukazatb->hide();
    pen = new TSLabel(this);
    pen->setGeometry(608, 8, 24, 24);
    connect(pen, &TSLabel::clicked, this, [] { ShowGameMessage("Peníze", MoneyText(), {"OK"}); });
    Panel5 = new QWidget(this);
    Panel5->setGeometry(0, 0, 0, 0);
    Panel5->setFocusPolicy(Qt::StrongFocus);
    connect(hledatb, &TSwapImage::clicked, this, [this] { hledatbClick(); });
    connect(seradb, &TSwapImage::clicked, this, [this] { seradbClick(); });
    connect(ukazatb, &TSwapImage::clicked, this, [this] { KColButton1Click(); });
    connect(zpetb, &TSwapImage::clicked, this, [this] { zpetbClick(); });
    connect(hraci, &QTableWidget::cellClicked, this, [this] { Panel5->setFocus(); });
    // A double click does the same as the show button, and only while that button could be
    // pressed.
    connect(hraci, &QTableWidget::cellDoubleClicked, this, [this] {
        Panel5->setFocus();
        if (ukazatb->isVisible() && ukazatb->isEnabled()) KColButton1Click();
    });
}

void Tvyhlf::formShow() {
    if (tag() == 0) prepare();
    EnsureArchivePaths();
    // Goes with the search picture loaded below. showRows swaps the picture only when shown_
    // changes, so the flag and the picture have to agree before it is called.
    shown_ = false;
    QImage bg;
    LoadPicture(bg, TablesPicsPath, "hledani.jpg");
    pozadi->setPixmap(bg.isNull() ? QPixmap() : QPixmap::fromImage(bg));
    hledatb->SetImages(ButtonsPath + "b_hledat.gif", ButtonsPath + "b_hledat_over.gif");
    seradb->SetImages(ButtonsPath + "b_seradit.gif", ButtonsPath + "b_seradit_over.gif");
    ukazatb->SetImages(ButtonsPath + "b_ukazat.gif", ButtonsPath + "b_ukazat_over.gif");
    zpetb->SetImages(ButtonsPath + "b_zpet.gif", ButtonsPath + "b_zpet_over.gif");
    QImage money;
    LoadPicture(money, IconsPath, "i_penize.gif");
    pen->setPixmap(money.isNull() ? QPixmap() : QPixmap::fromImage(money));
    pen->setVisible(!IsNationalTeamSelected());
    kvrb->setChecked(true);
    QStringList header;
    for (const char* h : kSearchHeader) header << QString::fromUtf8(h);
    hraci->setHeaderTexts(header);
    showRows();
}

void Tvyhlf::showRows() {
    const bool any = !rows_.empty();
    // Counts the header, so 30 hits make r = 31. Without hits the grid keeps two rows but is
    // hidden.
    const int r = int(rows_.size()) + 1;
    hraci->setRowCount(any ? r : 2);
    for (int i = 0; i < int(rows_.size()); ++i)
        for (int c = 0; c < 9; ++c) hraci->setCellText(i + 1, c, Q(rows_[std::size_t(i)][std::size_t(c)]));
    for (QWidget* w : std::initializer_list<QWidget*>{hraci, seradb, ukazatb, kvrb, prb, vrb}) w->setVisible(any);
    if (any) {
        const SearchGridBox box = SearchResultsBox(r);
        hraci->setGeometry(box.left, box.top, box.width, box.height);
        // Up to 22 hits plus the header fit without a scroll bar; the 23rd hit makes r = 24 and
        // brings it in.
        if (r > 23) hraci->useGameScrollBar();
        else hraci->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Row 0 is the header, so this picks the first hit. After a sort the selection returns
        // here too, and does not follow the player.
        hraci->selectRow(1);
    }
    // The picture is loaded again only when the screen changes between having hits and having
    // none, not at each search or sort.
    if (any != shown_) {
        QImage bg;
        LoadPicture(bg, TablesPicsPath, any ? "najithrace.jpg" : "hledani.jpg");
        pozadi->setPixmap(bg.isNull() ? QPixmap() : QPixmap::fromImage(bg));
    }
    for (TSwapImage* b : {hledatb, zpetb}) b->move(b->x(), any ? 443 : 446);
    shown_ = any;
}

void Tvyhlf::runSearch() {
    // The European list is read first: a missing file ends the search with
    // its error and the rows shown stay. The busy screen then covers the
    // gathering over every club and closes however it ends.
    std::optional<BusyScope> busy;
    rows_ = SearchPlayers(SearchDialog(), [&busy] {
        busy.emplace();
        RepaintBusyScreen();
    });
    showRows();
    // Ended by hand because the scope would otherwise last until the function returns, and the
    // busy screen would still be up during the message.
    busy.reset();
    ShowGameMessage("Hledat hráče", SearchResultMessage(int(rows_.size())), {"OK"});
}

// Before there are hits the whole background works as the search button; once the table is shown a
// click on it does nothing.
void Tvyhlf::pozadiClick() {
    if (!shown_) hledatbClick();
}

void Tvyhlf::mouseReleaseEvent(QMouseEvent* event) {
    // The background picture passes its clicks on to the screen.
    if (event->button() == Qt::LeftButton && pozadi->geometry().contains(event->position().toPoint())) pozadiClick();
    ScreenForm::mouseReleaseEvent(event);
}

void Tvyhlf::hledatbClick() {
    // Cleared before the dialog opens, so an acceptance left from an earlier search cannot start a
    // new one after a cancel.
    SearchCriteriaAccepted() = false;
    if (Tdotazf* dialog = SearchDialogForm()) {
        dialog->runModal();
    } else {
        Tdotazf local;
        local.runModal();
    }
    if (!SearchCriteriaAccepted()) return;
    runSearch();
}

void Tvyhlf::seradbClick() {
    const SearchSort by = prb->isChecked() ? SearchSort::Price : vrb->isChecked() ? SearchSort::Age : SearchSort::Quality;
    // With more than kMaxSortedHits hits the handler returns without the busy screen and without
    // filling the grid again.
    if (int(rows_.size()) > kMaxSortedHits) {
        SortSearchRows(rows_, by);
        return;
    }
    ShowBusyScreen();
    SortSearchRows(rows_, by);
    // The grid holds copies of the texts, so it must be filled again after rows_ is reordered;
    // otherwise the selected line would open another player's club.
    showRows();
    Game().GameReady = true;
    CloseBusyScreen();
}

void Tvyhlf::KColButton1Click() {
    const int row = hraci->selectedRowIndex();
    // Stops on the header or when nothing valid is selected. Grid row 3 belongs to rows_[2].
    if (row < 1 || row > int(rows_.size())) return;
    // The rows stay as they were, even when the visit changed the club.
    OpenSearchHitClub(rows_[std::size_t(row - 1)]);
}

void Tvyhlf::zpetbClick() { finish(); }

void Tvyhlf::formClose() {
    pozadi->clear();
    pen->clear();
    for (TSwapImage* b : {zpetb, hledatb, seradb, ukazatb}) b->Disable();
}

void RegisterSearchScreens() {
    // The name has to match the one SearchDialogForm asks for. The dialog is registered as a
    // startup form, while the search screen below is registered like the other screens.
    RegisterStartupForm("Tdotazf", [] { return new Tdotazf; });
    RegisterScreen("Tvyhlf", [] { RunScreenInPanel<Tvyhlf>(); });
}

}  // namespace tlv
