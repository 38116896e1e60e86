/*
 * Shows three popups for lending players: the terms of a loan, the list of clubs offering one, and
 * the squad of an offering club. Constructors lay the widgets out at fixed pixel positions, while
 * formShow sets captions and loads pictures each time a form appears. The first two hand back
 * their result through what is left in them after closing: the chosen box indexes, or the tag and
 * the selected row. Their buttons set closeFlag_ just before close(), and formShow clears it
 * again. The offers list opens the squad view as a modal form on top of itself.
 */
#include "business/screens/hostf.h"

#include <QMouseEvent>

#include "business/dialogs.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/pictures.h"

namespace tlv {

// ---- loan terms ----

Thostf::Thostf(QWidget* parent) : PopupForm(parent) {
    chrome = MakePopupChrome(this, 148, 128, QStringLiteral("Hostování"), QRect(0, 22, 148, 107));
    Label5 = MakeLabel(this, 4, 32, QStringLiteral("Plat nyní:"));
    platNyni = MakeLabel(this, 56, 32, QString());
    Label2 = MakeLabel(this, 4, 56, QStringLiteral("Uhrazení:"));
    CBplat = new QComboBox(this);
    CBplat->setGeometry(56, 53, 62, 21);
    // The index times ten is the percentage: index 3 stands for 30 %. Index -1 means that nothing
    // is chosen yet.
    for (int i = 0; i <= 10; ++i) CBplat->addItem(QString::number(10 * i) + "%");
    CBplat->setCurrentIndex(-1);
    Label1 = MakeLabel(this, 121, 56, QStringLiteral("platu"));
    Label3 = MakeLabel(this, 4, 80, QStringLiteral("Délka:"));
    // The lengths are not filled in here, and neither is the present wage in platNyni; both have
    // to be set from outside before the user can choose.
    CBdelka = new QComboBox(this);
    CBdelka->setGeometry(56, 77, 49, 21);
    Label4 = MakeLabel(this, 109, 80, QStringLiteral("zápasů"));
    potb = MakePictureButton(this, QRect(0, 106, 74, 22));
    zrusb = MakePictureButton(this, QRect(74, 106, 74, 22));
    connect(potb, &TSwapImage::clicked, this, &Thostf::potbClick);
    connect(zrusb, &TSwapImage::clicked, this, &Thostf::zrusbClick);
}

void Thostf::formShow() {
    chrome.nadpis->setText(QStringLiteral("Hostování"));
    Label2->setText(QStringLiteral("Uhrazení:"));
    Label1->setText(QStringLiteral("platu"));
    Label3->setText(QStringLiteral("Délka:"));
    Label4->setText(QStringLiteral("zápasů"));
    setWindowTitle(ProductCaption());
    LoadPopupChrome(chrome);
    LoadPictureButton(potb, "b_potvrdit");
    LoadPictureButton(zrusb, "b_zrusit");
    // The label was created with an empty text, so it is fitted to the wage set since then.
    platNyni->adjustSize();
    closeFlag_ = false;
}

void Thostf::potbClick() {
    // Receives the box indexes, not the percentage or the number of matches; -1 is passed on when
    // nothing is chosen. If the terms are not confirmed, the form stays open with the choices
    // kept.
    if (!ConfirmLoanTerms(CBplat->currentIndex(), CBdelka->currentIndex())) return;
    closeFlag_ = true;
    close();
}

void Thostf::zrusbClick() {
    // Both boxes go back to -1, so whoever reads them after closing finds no terms and can tell a
    // cancelled loan from a confirmed one.
    CBplat->setCurrentIndex(-1);
    CBdelka->setCurrentIndex(-1);
    closeFlag_ = true;
    close();
}

void Thostf::formClose() {
    potb->Disable();
    zrusb->Disable();
}

// ---- loan offers ----

Thostnabf::Thostnabf(QWidget* parent) : PopupForm(parent) {
    chrome = MakePopupChrome(this, 222, 135, QStringLiteral("Nabídky na hostování"), QRect(0, 22, 222, 113));
    nabidka = new GameGrid(this);
    nabidka->setRowPixels(14);
    nabidka->setColumns({142, 26, 34});
    nabidka->setSelectMode(GameGrid::Select::Row);
    nabidka->setGeometry(0, 22, 222, 91);
    nabidka->setHeaderTexts({QStringLiteral("Název týmu"), QStringLiteral("Platu"), QStringLiteral("Délka")});
    potb = MakePictureButton(this, QRect(0, 113, 74, 22));
    ukazatb = MakePictureButton(this, QRect(74, 113, 74, 22));
    zrusitb = MakePictureButton(this, QRect(148, 113, 74, 22));
    Panel5 = MakeFocusPanel(this);
    connect(potb, &TSwapImage::clicked, this, &Thostnabf::potbClick);
    connect(ukazatb, &TSwapImage::clicked, this, &Thostnabf::ukazatbClick);
    connect(zrusitb, &TSwapImage::clicked, this, &Thostnabf::zrusitbClick);
    // Focus is moved off the grid after a click or double click, so the keyboard does not stay
    // with the table.
    connect(nabidka, &QTableWidget::cellClicked, this, [this] { Panel5->setFocus(); });
    connect(nabidka, &QTableWidget::cellDoubleClicked, this, [this] { Panel5->setFocus(); });
}

void Thostnabf::setOffers(const std::vector<std::array<QString, 3>>& offers) {
    const int n = int(offers.size());
    // Row 0 holds the headings, so offer i stands in row i + 1 and three offers need four rows.
    nabidka->setRowCount(n + 1);
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c) nabidka->setCellText(i + 1, c, offers[std::size_t(i)][std::size_t(c)]);
    // Position and size depend on the number of offers; only the top edge stays at 22, below the
    // title bar.
    const GridBox box = LoanOffersGridBox(n);
    nabidka->move(box.left, 22);
    nabidka->setFixedSize(box.width, box.height);
    if (n > 5) nabidka->useGameScrollBar();
    else nabidka->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The first offer is selected in advance, so confirming without a click still has a row to
    // refer to. An empty list has no row to select.
    if (n > 0) nabidka->selectRow(1);
}

void Thostnabf::formShow() {
    chrome.nadpis->setText(QStringLiteral("Nabídky na hostování"));
    nabidka->setHeaderTexts({QStringLiteral("Název týmu"), QStringLiteral("Platu"), QStringLiteral("Délka")});
    setWindowTitle(ProductCaption());
    // 0 stands for confirmed and 1 for cancelled. It is reset at each showing, as a tag left from
    // an earlier cancel would make a confirmation look like another one.
    tag = 0;
    LoadPopupChrome(chrome);
    Panel5->setFocus();
    LoadPictureButton(potb, "b_potvrdit");
    LoadPictureButton(ukazatb, "b_ukazat");
    LoadPictureButton(zrusitb, "b_zrusit");
    closeFlag_ = false;
}

// Leaves tag at 0; the accepted offer is the row selected in the grid.
void Thostnabf::potbClick() {
    closeFlag_ = true;
    close();
}

void Thostnabf::zrusitbClick() {
    tag = 1;
    closeFlag_ = true;
    close();
}

void Thostnabf::ukazatbClick() {
    // Row 0 is the heading, and lower values mean no selection. The club is found again through
    // the name shown in the cell, so the first column must hold a name that the lookup knows;
    // otherwise the click does nothing.
    const int row = nabidka->selectedRowIndex();
    if (row < 1) return;
    const int team = LeagueTeamIndexAnyName(nabidka->cellText(row, 0).toStdString());
    if (team < 1) return;
    // The form lives on the stack and runModal lasts until it is closed. The offers form stays
    // open beneath it with its selection.
    Thostsestf squad(team);
    squad.runModal();
}

void Thostnabf::formClose() {
    potb->Disable();
    zrusitb->Disable();
    ReleasePopupChrome(chrome);
}

// ---- an offering club's squad ----

Thostsestf::Thostsestf(int teamIndex, QWidget* parent) : PopupForm(parent) {
    setFixedSize(174, 278);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, WinColor(kPopupColour));
    setPalette(pal);
    lista = new TTileImage(this);
    lista->setGeometry(0, 0, 174, 22);
    lista->SetTileImage(true);
    const Ttym& club = Game().LeagueTeams[teamIndex];
    nadpis = new QLabel(Q(club.ShortName.str()), this);
    nadpis->setGeometry(0, 0, 156, 22);
    nadpis->setAlignment(Qt::AlignCenter);
    {
        QFont f("Arial");
        f.setPixelSize(16);
        f.setBold(true);
        nadpis->setFont(f);
        nadpis->setStyleSheet("color: white; background: transparent;");
    }
    setDragHandle(nadpis);
    krizek = new QLabel(this);
    krizek->setGeometry(156, 5, 12, 12);
    // A QLabel has no click signal, so the mouse release is caught in eventFilter.
    krizek->installEventFilter(this);
    hraci = new GameGrid(this);
    hraci->setRowPixels(14);
    hraci->setColumns({130, 11, 14, 14});
    hraci->setGeometry(0, 22, 174, 256);
    hraci->setSelectMode(GameGrid::Select::None);
    hraci->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One heading row and slots 1..16, the grid row being the slot number. An empty slot keeps its
    // row, and its position is left blank instead of being looked up.
    hraci->setRowCount(17);
    for (int s = 1; s <= 16; ++s) {
        const Thrac& p = club.Players[s];
        hraci->setCellText(s, 0, Q(PlayerFullName(p.Name.str())));
        hraci->setCellText(s, 1, p.Position.empty() ? QString() : Q(PositionLetter(p.Position.str())));
        hraci->setCellText(s, 2, QString::number(int(p.FS)));
        hraci->setCellText(s, 3, QString::number(int(p.TS)));
    }
    hraci->setEnabled(false);
    // A thin line over the grid, visible because it is created after it. Seventeen rows in 256
    // pixels take about 15 each, so y 202, 180 below the grid's top, falls under row 11, between
    // the eleven and the reserves.
    Panel1 = new QWidget(this);
    Panel1->setGeometry(1, 202, 172, 1);
    Panel1->setAutoFillBackground(true);
    QPalette line = Panel1->palette();
    line.setColor(QPalette::Window, WinColor(7343872));
    Panel1->setPalette(line);
}

void Thostsestf::formShow() {
    hraci->setHeaderTexts({QStringLiteral("Jméno hráče"), QStringLiteral("P"), QStringLiteral("Fs"), QStringLiteral("Ts")});
    // Has to run before IconsPath is used for the two pictures below.
    EnsureArchivePaths();
    lista->SetPicture(LoadSpec(IconsPath + "*lista.gif"));
    const QImage cross = LoadSpec(IconsPath + "*krizek.gif");
    // A picture that fails to load leaves an empty label, which still takes the click that closes
    // the form.
    krizek->setPixmap(cross.isNull() ? QPixmap() : QPixmap::fromImage(cross));
}

bool Thostsestf::eventFilter(QObject* watched, QEvent* event) {
    // The release over the cross is consumed here; other events go on to the base class, which
    // must keep receiving them.
    if (watched == krizek && event->type() == QEvent::MouseButtonRelease) {
        krizekClick();
        return true;
    }
    return PopupForm::eventFilter(watched, event);
}

void Thostsestf::krizekClick() { close(); }

// Drops the title bar picture; formShow loads it again at the next showing.
void Thostsestf::formClose() { lista->SetPicture(QImage()); }

}  // namespace tlv
