/*
 * Lists ten friendly slots and offers one button whose meaning follows the selected row.
 * pratelsgClick asks FriendlyActionFor about the row and sets the button's picture; dzubClick asks
 * again and carries the action out. Other screens are opened through stepAside, with their inputs
 * and the picker's answer passed in fields of Game(). After a change only the affected row is
 * rewritten and the button is worked out anew.
 */
#include "business/screens/pratelf.h"

#include "platform/core/asker.h"
#include "world/gamestate.h"

namespace tlv {

Tpratelf::Tpratelf(QWidget* parent) : PopupForm(parent) {
    chrome = MakePopupChrome(this, 328, 231, QStringLiteral("Přátelská utkání"), QRect(0, 209, 328, 22));
    pratelsg = new GameGrid(this);
    pratelsg->setRowPixels(16);
    pratelsg->setColumns({251, 50, 24});
    pratelsg->setSelectMode(GameGrid::Select::Row);
    pratelsg->selectedFontColour = 0xFFFFFF;
    pratelsg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pratelsg->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pratelsg->setRowCount(11);
    pratelsg->fitRows(11);
    pratelsg->move(0, 22);
    pratelsg->setColumnAlignment(1, Qt::AlignCenter);
    pratelsg->setColumnAlignment(2, Qt::AlignCenter);
    Panel1 = new QWidget(this);
    // A grid row takes 16 pixels plus a line, 17 in all. The header and five slots end at 22 + 6 *
    // 17 = 124, so the line at 123 separates slots 1 to 5 from 6 to 10. All 11 rows end at 22 +
    // 187 = 209, where the buttons begin.
    Panel1->setGeometry(1, 22 + 6 * 17 - 1, 326, 1);
    Panel1->setAutoFillBackground(true);
    QPalette line = Panel1->palette();
    line.setColor(QPalette::Window, Qt::black);
    Panel1->setPalette(line);
    dzub = MakePictureButton(this, QRect(90, 209, 74, 22));
    zpetb = MakePictureButton(this, QRect(164, 209, 74, 22));
    Panel5 = MakeFocusPanel(this);
    connect(pratelsg, &QTableWidget::cellClicked, this, [this] { pratelsgClick(); });
    connect(pratelsg, &QTableWidget::cellDoubleClicked, this, [this] { Panel5->setFocus(); });
    connect(dzub, &TSwapImage::clicked, this, &Tpratelf::dzubClick);
    connect(zpetb, &TSwapImage::clicked, this, &Tpratelf::zpetbClick);
}

void Tpratelf::writeRow(int n) {
    // Row 0 is the header, so slot n and grid row n have the same number.
    const auto cells = FriendlyRow(n);
    for (int c = 0; c < 3; ++c) pratelsg->setCellText(n, c, Q(cells[std::size_t(c)]));
}

void Tpratelf::formShow() {
    // The setup runs once per object, so a repeated showing keeps the selected row and the rows'
    // texts. A new popup object is needed for a fresh start, which is how the registered opener
    // creates it.
    if (shown_) return;
    shown_ = true;
    chrome.nadpis->setText(QStringLiteral("Přátelská utkání"));
    setWindowTitle(ProductCaption());
    LoadPopupChrome(chrome);
    Panel5->setFocus();
    LoadPictureButton(dzub, "b_domluvit");
    LoadPictureButton(zpetb, "b_zpet");
    closeFlag_ = false;
    pratelsg->setHeaderTexts({QStringLiteral("Soupeř"), QStringLiteral("Kde"), QStringLiteral("V")});
    for (int n = 1; n <= 10; ++n) writeRow(n);
    pratelsg->selectRow(FriendlyStartRow());
    pratelsgClick();
}

void Tpratelf::pratelsgClick() {
    Panel5->setFocus();
    dzub->hide();
    action = FriendlyAction::None;
    const int n = pratelsg->selectedRowIndex();
    if (n < 1 || n > 10) return;
    action = FriendlyActionFor(n);
    switch (action) {
        case FriendlyAction::Arrange: LoadPictureButton(dzub, "b_domluvit"); break;
        case FriendlyAction::Cancel: LoadPictureButton(dzub, "b_zrusit"); break;
        case FriendlyAction::Show: LoadPictureButton(dzub, "b_ukazat"); break;
        // Returning here skips the show below, so a row without an action has no button.
        case FriendlyAction::None: return;
    }
    dzub->show();
}

void Tpratelf::dzubClick() {
    auto& g = Game();
    const int n = pratelsg->selectedRowIndex();
    if (n < 1 || n > 10) return;
    switch (FriendlyActionFor(n)) {
        case FriendlyAction::Cancel:
            if (ShowGameMessage("Zrušit zápas", "Opravdu chcete zrušit toto přátelské utkání?", {"Ano", "Ne"}) != "Ano") break;
            CancelFriendly(n);
            writeRow(n);
            pratelsgClick();
            break;
        case FriendlyAction::Arrange:
            // TeamPickerMode carries the request out and the answer back: it goes in as "prat" and
            // must come back as "ok" for the slot to be redrawn. FriendlySlot tells the picker
            // what slot is meant.
            g.TeamPickerMode = "prat";
            g.FriendlySlot = n;
            try {
                stepAside([] { OpenScreen("Tvybligf"); });
            } catch (...) {
                // The mode is cleared before the exception travels on, so a failed opening does
                // not leave the "prat" request behind.
                g.TeamPickerMode = "";
                throw;
            }
            if (g.TeamPickerMode.str() == "ok") {
                writeRow(n);
                pratelsgClick();
            }
            g.TeamPickerMode = "";
            break;
        case FriendlyAction::Show:
            // Without a match details screen there is nothing to show.
            if (!ScreenRegistered("Tdetailyf")) break;
            // The details screen takes its inputs from these fields, so they are set before it
            // opens, and the round and mode are reset once it returns.
            g.MatchScreenMode = "prat";
            g.ShownRound = n;
            g.LastMatch = g.WorkTeam.Friendlies[n].Sides;
            stepAside([] { OpenScreen("Tdetailyf"); });
            g.ShownRound = 0;
            g.MatchScreenMode = "";
            break;
        case FriendlyAction::None: break;
    }
}

void Tpratelf::zpetbClick() {
    // allowClose returns this flag, so it has to be set before close is called.
    closeFlag_ = true;
    close();
}

void Tpratelf::formClose() {
    dzub->Disable();
    zpetb->Disable();
    ReleasePopupChrome(chrome);
}

}  // namespace tlv
