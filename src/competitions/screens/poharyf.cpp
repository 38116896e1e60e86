/*
 * Shows one stage of a cup competition and lets the user step through its stages and act on a
 * match. The competition code sits in the day state and the stage in the game state, so both
 * outlive the form and are read again at each use. formShow prepares the pictures and brings the
 * stage into range, then kcbClick rebuilds everything that depends on the stage. The arrows change
 * the stage and call kcbClick again, and kcbClick ends in pohsgClick, which fits the match button
 * to the selected row.
 */
#include "competitions/screens/poharyf.h"

#include <QPainter>

#include "competitions/screens/screenkit.h"
#include "competitions/tables.h"
#include "dayengine/world_access.h"
#include "platform/core/asker.h"
#include "platform/widgets/fonts.h"
#include "ui/protocol.h"
#include "world/lookup.h"
#include "world/pictures.h"

namespace tlv {

namespace {
constexpr int kRowPixels = 14;
}

Tpoharyf::Tpoharyf(QWidget* parent) : ScreenForm(parent) {
    setObjectName("poharyf");
    pozadi = StyleCompetitionScreen(this);
    // The cups screen's title is 24 pixels high.
    napisl = CompetitionHeading(this, QRect(140, 7, 440, 34), 24);
    napisl->setObjectName("napisl");
    iliga = CompetitionLogo(this);
    Ssipleft = new TSwapImage(this);
    Ssipleft->setObjectName("Ssipleft");
    Ssipleft->setGeometry(116, 14, 18, 18);
    Ssipright = new TSwapImage(this);
    Ssipright->setObjectName("Ssipright");
    Ssipright->setGeometry(584, 14, 18, 18);
    pohsg = new GameGrid(this);
    pohsg->setObjectName("pohsg");
    pohsg->setRowPixels(kRowPixels);
    pohsg->setColumns(kCupColumns);
    pohsg->setColumnAlignment(1, Qt::AlignCenter);
    pohsg->setColumnAlignment(3, Qt::AlignCenter);
    pohsg->setColumnAlignment(4, Qt::AlignCenter);
    pohsg->useGameScrollBar();
    pohsg->setSelectMode(GameGrid::Select::Row);
    pohsg->move(58, 50);
    // The hook captures the form itself; the grid is the form's child, so it never outlives what
    // the hook points at.
    pohsg->drawHook = [this](QPainter* p, const QRect& cell, int row, int col) { return drawCell(p, cell, row, col); };
    pen = new TSwapImage(this);
    pen->setObjectName("pen");
    pen->setGeometry(621, 6, 13, 13);
    skupin1b = new TSwapImage(this);
    skupin1b->setObjectName("skupin1b");
    skupin1b->setGeometry(58, 449, 124, 22);
    strelcib = new TSwapImage(this);
    strelcib->setObjectName("strelcib");
    strelcib->setGeometry(190, 449, 124, 22);
    ukazatb = new TSwapImage(this);
    ukazatb->setObjectName("ukazatb");
    ukazatb->setGeometry(322, 449, 124, 22);
    zpetb = new TSwapImage(this);
    zpetb->setObjectName("zpetb");
    zpetb->setGeometry(554, 449, 74, 22);
    zpetb->SetImages(ButtonsPath + "b_zpet.gif", ButtonsPath + "b_zpet_over.gif");
    nomcb = new QComboBox(this);
    nomcb->setObjectName("nomcb");
    nomcb->setGeometry(322, 420, 180, 22);
    nomb = new TSwapImage(this);
    nomb->setObjectName("nomb");
    nomb->setGeometry(506, 420, 124, 22);
    Panel5 = FocusPanel(this);

    connect(Ssipleft, &TSwapImage::clicked, this, [this] { SpinButton1DownClick(); });
    connect(Ssipright, &TSwapImage::clicked, this, [this] { SpinButton1UpClick(); });
    connect(skupin1b, &TSwapImage::clicked, this, [this] { skupin1bClick(); });
    connect(strelcib, &TSwapImage::clicked, this, [this] { strelcibClick(); });
    connect(nomb, &TSwapImage::clicked, this, [this] { skupin2bClick(); });
    connect(ukazatb, &TSwapImage::clicked, this, [this] { ukazatbClick(); });
    connect(zpetb, &TSwapImage::clicked, this, [this] { zpetbClick(); });
    connect(pen, &TSwapImage::clicked, this, [this] { penClick(); });
    connect(pohsg, &QTableWidget::cellClicked, this, [this] { pohsgClick(); });
    connect(pohsg, &QTableWidget::cellDoubleClicked, this, [this] { pohsgDblClick(); });
}

std::string Tpoharyf::code() const { return Day().CompetitionCode; }

// Qt gives -1 when there is no current cell and row 0 is the header, so callers treat everything
// below 1 as no match.
int Tpoharyf::selectedRow() const { return pohsg->currentRow(); }

void Tpoharyf::formShow() {
    auto& g = Game();
    if (CupScreenClosesItself(code(), Day().ShownFromDay)) {
        // Simulated, or the day's preview is off: closed as soon as shown.
        closedItself_ = true;
        setMayClose(true);
        // The close is queued, so it runs from the event loop after this handler has returned and
        // not in the middle of showing the form. Closing is allowed first, and the return skips
        // the rest of the preparation.
        QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
        return;
    }
    if (tag() == 0) PrepareScreenForm(this);
    pen->setVisible(!IsNationalTeamSelected());
    if (QWidget* main = PopupHost::mainWindow()) SetFormCaption(main);
    setCursor(Qt::ArrowCursor);
    Panel5->setFocus();
    setMayClose(false);

    // Only the picture differs: both buttons end in zpetbClick, which finishes the screen.
    if (Day().ContinueButton) zpetb->SetImages(ButtonsPath + "b_pokracovat.gif", ButtonsPath + "b_pokracovat_over.gif");
    else zpetb->SetImages(ButtonsPath + "b_zpet.gif", ButtonsPath + "b_zpet_over.gif");
    QImage background;
    LoadPicture(background, TablesPicsPath, "prehled.jpg");
    pozadi->setPixmap(QPixmap::fromImage(background));
    pen->ShowSpec(IconsPath + "*i_penize_m.gif");
    ukazatb->SetImages(ButtonsPath + "b_ukazat.gif", ButtonsPath + "b_ukazat_over.gif");
    skupin1b->SetImages(ButtonsPath + "b_skupiny.gif", ButtonsPath + "b_skupiny_over.gif");
    nomb->SetImages(ButtonsPath + "b_nominace.gif", ButtonsPath + "b_nominace_over.gif");
    strelcib->SetImages(ButtonsPath + "b_strelci.gif", ButtonsPath + "b_strelci_over.gif");
    Ssipleft->SetImages(IconsPath + "*sipka_left.gif", IconsPath + "*sipka_left_over.gif");
    Ssipright->SetImages(IconsPath + "*sipka_right.gif", IconsPath + "*sipka_right_over.gif");

    // The stored stage is brought into the range of this competition before the first view is
    // built, since the logo, the list and the arrows all start from it.
    g.CupScreenStage = ClampCupStage(code(), g.CupScreenStage);
    // Everything is shown first; kcbClick at the end hides again what this stage does not offer.
    // The logo is loaded only here, so stepping through the stages leaves it as it is.
    for (QWidget* w : std::initializer_list<QWidget*>{ukazatb, Ssipleft, Ssipright, skupin1b, strelcib}) w->show();
    nomb->setEnabled(true);
    LoadImage(iliga, LogosPath, BuildCupStageView(code(), g.CupScreenStage).logo);
    kcbClick();
}

// Rebuilds the whole screen from one view of the current stage: heading, list, buttons and
// nations. It keeps nothing of the old selection, because the view brings its own selected row, so
// callers skip it when the stage has not changed.
void Tpoharyf::kcbClick() {
    const CupStageView v = BuildCupStageView(code(), Game().CupScreenStage);
    // A view without a title leaves the heading as it was.
    if (!v.title.empty()) {
        // The fitting starts from 24 pixels for each title, so a short title after a long one gets
        // its full size back.
        napisl->setText(Q(v.title));
        // A long tournament stage takes a smaller size rather than losing
        // its ends between the arrows.
        napisl->setFont(FontFitting(PixelFont("Impact", 24), {napisl->text()}, napisl->width(), 14));
    }
    pohsg->clearContents();
    pohsg->setRowCount(int(v.rows.size()) + 1);
    QStringList header;
    for (const auto& h : v.header) header << Q(h);
    pohsg->setHeaderTexts(header);
    for (int r = 1; r <= int(v.rows.size()); ++r) {
        // Grid row r shows view row r - 1, as the header takes grid row 0.
        const CupScreenRow& row = v.rows[std::size_t(r - 1)];
        for (int c = 0; c < 5; ++c) pohsg->setCellText(r, c, Q(row.cells[std::size_t(c)]));
        pohsg->setRowColours(r, kScreenColour, row.navy ? kNavy : 0);
    }
    pohsg->setColumns(kCupColumns);
    pohsg->fitRows(v.visibleRows);
    pohsg->fitWidth(v.scrollBar ? GameGrid::kScrollBarWidth : 0);
    pohsg->selectRow(v.selectedRow);
    skupin1b->setVisible(v.groupsButton);
    strelcib->setVisible(v.scorersButton);
    Ssipleft->setVisible(v.arrows);
    Ssipright->setVisible(v.arrows);
    nomcb->clear();
    for (const auto& n : v.nations) nomcb->addItem(Q(n));
    // The box was just emptied and refilled, so its choice has to be set again; with no nations
    // there is no index to set.
    if (!v.nations.empty()) nomcb->setCurrentIndex(v.nationSelected);
    nomcb->setVisible(v.nationList);
    nomb->setVisible(v.nominationsButton);
    // selectRow does not send cellClicked, so the match button is brought up to date by hand.
    // Without this call it would still belong to the previous stage's match.
    pohsgClick();
}

void Tpoharyf::pohsgClick() {
    Panel5->setFocus();
    const int row = selectedRow();
    // Nothing can be done with the header or with a list that holds only the header, so the button
    // goes away.
    if (row < 1 || pohsg->rowCount() < 2) {
        ukazatb->hide();
        return;
    }
    const CupMatchButton b = CupMatchButtonOf(code(), Game().CupScreenStage, row);
    // An empty picture name keeps the pictures already loaded; whether the button is seen is
    // decided separately.
    if (!b.picture.empty()) ukazatb->SetImages(ButtonsPath + b.picture + ".gif", ButtonsPath + b.picture + "_over.gif");
    ukazatb->setVisible(b.visible);
}

void Tpoharyf::pohsgDblClick() {
    Panel5->setFocus();
    // A double click counts as pressing the match button, so it does nothing while that button is
    // hidden or disabled.
    if (ukazatb->isVisible() && ukazatb->OEnabled) ukazatbClick();
}

void Tpoharyf::ukazatbClick() {
    const int row = selectedRow();
    if (row < 1) return;
    const CupMatchButton b = ActOnCupMatch(code(), Game().CupScreenStage, row);
    // For a match still to be played the action gives back a new picture, and the button takes it
    // over at once. MouseEnter then puts up the hover version, as setting the pictures alone does
    // not show that the pointer is there.
    if (!b.played && !b.picture.empty()) {
        ukazatb->SetImages(ButtonsPath + b.picture + ".gif", ButtonsPath + b.picture + "_over.gif");
        ukazatb->MouseEnter();
    }
}

void Tpoharyf::SpinButton1DownClick() {
    auto& g = Game();
    const CupStep step = PreviousCupStage(code(), g.CupScreenStage);
    // The same stage coming back means there is none before it. Leaving here saves a redraw that
    // would reset the selected row.
    if (step.stage == g.CupScreenStage) return;
    g.CupScreenStage = step.stage;
    kcbClick();
}

void Tpoharyf::SpinButton1UpClick() {
    auto& g = Game();
    const CupStep step = NextCupStage(code(), g.CupScreenStage);
    // A message title means the next stage cannot be shown yet: the user is told so, and the stage
    // and the list stay as they are.
    if (!step.messageTitle.empty()) {
        ShowGameMessage(step.messageTitle, kStageNotDrawn, {"OK"});
        return;
    }
    if (step.stage == g.CupScreenStage) return;
    g.CupScreenStage = step.stage;
    kcbClick();
}

void Tpoharyf::skupin1bClick() { OpenCupGroupTables(code()); }

void Tpoharyf::strelcibClick() {
    setCursor(Qt::WaitCursor);
    OpenCupScorers(code());
    setCursor(Qt::ArrowCursor);
}

void Tpoharyf::skupin2bClick() {
    // The nation is passed on as the text shown in the box, so an empty box has nothing to
    // nominate for.
    if (nomcb->count() == 0) return;
    OpenTournamentNomination(nomcb->currentText().toStdString());
}

void Tpoharyf::penClick() { ShowGameMessage("Peníze", MoneyText(), {"OK"}); }

bool Tpoharyf::drawCell(QPainter* p, const QRect& cell, int row, int col) {
    // Only columns 0 and 2 get a crest; the header, the other columns and competitions without
    // crests return false with nothing drawn.
    if (!CupCrestsShown(code()) || row < 1 || (col != 0 && col != 2)) return false;
    const QString text = pohsg->cellText(row, col);
    DrawCellCrest(p, QPoint(cell.left() - 1, cell.top()), CupCrestName(text.toStdString()), 16);
    DrawCellText(p, cell, 17, 0, text);
    return true;
}

void Tpoharyf::formClose() {
    pozadi->clear();
    ReleasePicture(iliga);
    pen->Release();
    for (TSwapImage* b : {skupin1b, zpetb, ukazatb, strelcib, nomb}) b->Disable();
    // formShow reads this flag to decide whether to close at once. It is cleared here so that a
    // later opening counts as the day's own only if the flag is set again.
    Day().ShownFromDay = false;
}

}  // namespace tlv
