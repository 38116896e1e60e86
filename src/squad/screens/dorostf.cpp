/*
 * Builds a small modal dialog that asks for a position and a length and hands both back through
 * the shared YouthDialog() record. The registered opener takes the spin box's maximum from that
 * record, runs the dialog and copies the answers out once it has closed. allowClose() answers with
 * closeFlag_, so both buttons set the flag just before close(), and formShow resets it.
 */
#include "squad/screens/dorostf.h"

#include <QLineEdit>

#include "platform/core/asker.h"
#include "squad/youth.h"
#include "world/pictures.h"

namespace tlv {

Tdorostf::Tdorostf(QWidget* parent) : PopupForm(parent) {
    chrome = MakePopupChrome(this, 138, 77, QStringLiteral("Dorost"), QRect(0, 22, 138, 33));
    Label1 = MakeLabel(this, 6, 30, QStringLiteral("P:"), true);
    pozice = new QComboBox(this);
    pozice->setGeometry(20, 27, 40, 21);
    pozice->setEditable(false);
    Label2 = MakeLabel(this, 68, 30, QStringLiteral("Z:"), true);
    delka = new QSpinBox(this);
    delka->setGeometry(84, 27, 48, 21);
    delka->setRange(0, 20);
    // Only the arrows change the length.
    if (auto* edit = delka->findChild<QLineEdit*>()) edit->setReadOnly(true);
    pootb = MakePictureButton(this, QRect(0, 55, 69, 22));
    zrusib = MakePictureButton(this, QRect(69, 55, 69, 22));
    connect(pootb, &TSwapImage::clicked, this, &Tdorostf::pootbClick);
    connect(zrusib, &TSwapImage::clicked, this, &Tdorostf::zrusibClick);
}

void Tdorostf::formShow() {
    chrome.nadpis->setText(QStringLiteral("Dorost"));
    Label1->setText(QStringLiteral("P:"));
    Label2->setText(QStringLiteral("Z:"));
    // On the first show the list is empty and the index is -1. Adding to an empty combo box
    // selects its first item, so the saved index is put back and the dialog opens with no position
    // chosen.
    const int chosen = pozice->currentIndex();
    pozice->clear();
    for (const char* p : kYouthPositions) pozice->addItem(QString::fromLatin1(p));
    pozice->setCurrentIndex(chosen);
    setWindowTitle(ProductCaption());
    LoadPopupChrome(chrome);
    LoadPictureButton(pootb, "b_potvrdit");
    LoadPictureButton(zrusib, "b_zrusit");
    closeFlag_ = false;
}

void Tdorostf::pootbClick() {
    if (!ConfirmYouthDialog(pozice->currentText().toStdString(), delka->value())) return;
    closeFlag_ = true;
    close();
}

void Tdorostf::zrusibClick() {
    // The opener copies the position out after a cancel too, so the zero length is what marks one.
    delka->setValue(0);
    closeFlag_ = true;
    close();
}

void Tdorostf::formClose() {
    pootb->Disable();
    zrusib->Disable();
    ReleasePopupChrome(chrome);
}

void RegisterYouthDialog() {
    RegisterScreen("Tdorostf", [] {
        YouthDialogProtocol& d = YouthDialog();
        Tdorostf dialog;
        dialog.delka->setMaximum(d.delkaMax);
        dialog.delka->setValue(0);
        dialog.pozice->setCurrentIndex(-1);
        dialog.runModal();
        d.delka = dialog.delka->value();
        d.pozice = dialog.pozice->currentText().toStdString();
    });
}

}  // namespace tlv
