/*
 * Lists the user's players who can be offered for one wanted player and sends the chosen one as an
 * exchange proposal. formShow fetches the candidates into rows_ and fills the grid in the same
 * order, so grid row n belongs to rows_[n - 1]. vymenbClick passes that entry's slot to
 * ProposeExchange and closes the popup if it succeeds.
 */
#include "business/screens/vymenf.h"

#include "ui/castkaf.h"

namespace tlv {

Tvymenf::Tvymenf(int wantedSlot, QWidget* parent) : PopupForm(parent), wanted_(wantedSlot) {
    chrome = MakePopupChrome(this, 437, 44, QStringLiteral("Vyměnit hráče"), QRect(0, 22, 437, 22));
    chrome.nadpis->setGeometry(0, 0, 437, 25);
    vymenb = MakePictureButton(this, QRect(144, 22, 74, 22));
    zrusitb = MakePictureButton(this, QRect(216, 22, 74, 22));
    nabidka = new GameGrid(this);
    nabidka->move(0, 44);
    nabidka->setRowPixels(14);
    // The 13 widths add up to 423; one pixel per column and one for the edge make 437, the popup's
    // width.
    nabidka->setColumns({123, 12, 27, 15, 61, 16, 16, 16, 16, 16, 16, 16, 73});
    nabidka->setSelectMode(GameGrid::Select::Row);
    nabidka->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    nabidka->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    {
        QFont f("Arial");
        f.setPixelSize(9);
        nabidka->setFont(f);
    }
    Panel5 = MakeFocusPanel(this);
    connect(vymenb, &TSwapImage::clicked, this, &Tvymenf::vymenbClick);
    connect(zrusitb, &TSwapImage::clicked, this, &Tvymenf::zrusitbClick);
    connect(nabidka, &QTableWidget::cellClicked, this, [this] { Panel5->setFocus(); });
    connect(nabidka, &QTableWidget::cellDoubleClicked, this, [this] { Panel5->setFocus(); });
}

void Tvymenf::formShow() {
    chrome.nadpis->setText(QStringLiteral("Vyměnit hráče"));
    LoadPopupChrome(chrome);
    LoadPictureButton(vymenb, "b_vymenit");
    LoadPictureButton(zrusitb, "b_zrusit");
    Panel5->setFocus();
    closeFlag_ = false;
    rows_ = ExchangeCandidates(wanted_);
    const int r = int(rows_.size()) + 1;
    nabidka->setRowCount(r);
    nabidka->setColumnCount(13);
    QStringList headers;
    for (const auto& h : ExchangeHeaders()) headers << Q(h);
    nabidka->setHeaderTexts(headers);
    for (int i = 0; i < int(rows_.size()); ++i)
        for (int c = 0; c < 13; ++c) nabidka->setCellText(i + 1, c, Q(rows_[i].cells[c]));
    // Both scroll bars are off, so grid and popup must grow with the list: four candidates plus
    // the header give 5 * 15 + 1 = 76 pixels, and 120 for the popup.
    nabidka->setFixedHeight(r * 15 + 1);
    setFixedHeight(44 + r * 15 + 1);
    if (!rows_.empty()) nabidka->selectRow(1);
}

void Tvymenf::vymenbClick() {
    // The row keeps its player's slot, so namesakes and an empty list are
    // told apart: no rows, no proposal.
    const int row = nabidka->selectedRowIndex();
    if (row < 1 || row > int(rows_.size())) return;
    // The cash question is handed over as a callback, so ProposeExchange decides if and when it is
    // asked. When it returns false the popup stays open for another choice.
    if (ProposeExchange(rows_[row - 1].slot, wanted_, [] { return AskAmount(0); })) {
        proposed_ = true;
        closeFlag_ = true;
        close();
    }
}

// Closes with proposed_ still false, which is how proposed() tells a cancel from a proposal.
void Tvymenf::zrusitbClick() {
    closeFlag_ = true;
    close();
}

void Tvymenf::formClose() {
    vymenb->Disable();
    zrusitb->Disable();
    ReleasePopupChrome(chrome);
}

void RunExchangeDialog(int wantedSlot) {
    Tvymenf dialog(wantedSlot);
    dialog.runModal();
}

}  // namespace tlv
