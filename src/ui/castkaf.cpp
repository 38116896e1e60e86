/*
 * Asks for a sum in a small modal dialog whose text field also carries the result. AskAmount
 * writes the proposal into the field, runs the dialog and reads the field back once it has closed,
 * with -1 standing for cancel. Closing is blocked by closeFlag_, which formShow clears and which
 * confirming or cancelling sets just before close().
 */
#include "ui/castkaf.h"

#include <QKeyEvent>

#include "platform/core/asker.h"
#include "platform/core/text.h"
#include "platform/widgets/fonts.h"
#include "world/pictures.h"

namespace tlv {
namespace {
Tcastkaf* g_active = nullptr;
QFont Px(const char* family, int px, bool bold = false) { return PixelFont(family, px, bold); }
}  // namespace

Tcastkaf* ActiveAmountDialog() { return g_active; }

Tcastkaf::Tcastkaf(QWidget* parent) : PopupForm(parent) {
    setFixedSize(148, 76);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    lista = new TTileImage(this);
    lista->setGeometry(0, 0, 148, 22);
    lista->SetTileImage(true);
    nadpis = new QLabel(QStringLiteral("Částka"), this);
    nadpis->setGeometry(0, 0, 148, 22);
    nadpis->setAlignment(Qt::AlignCenter);
    nadpis->setFont(Px("Arial", 16, true));
    nadpis->setStyleSheet("color: white; background: transparent;");
    suma = new QLineEdit(this);
    suma->setGeometry(0, 22, 129, 32);
    suma->setFont(Px("Arial", 19));
    // Eight digits reach at most 99999999, which fits the int that Potvrdit parses into.
    suma->setMaxLength(8);
    suma->setStyleSheet("color: black;");
    Label2 = new QLabel(QStringLiteral("€"), this);
    Label2->setGeometry(129, 22, 19, 33);
    Label2->setFont(Px("Times New Roman", 29));
    potb = new TSwapImage(this);
    potb->setGeometry(0, 54, 74, 22);
    zrusb = new TSwapImage(this);
    zrusb->setGeometry(74, 54, 74, 22);
    connect(potb, &TSwapImage::clicked, this, &Tcastkaf::Potvrdit);
    connect(zrusb, &TSwapImage::clicked, this, &Tcastkaf::Zrusit);
    connect(suma, &QLineEdit::returnPressed, this, &Tcastkaf::Potvrdit);
    setDragHandle(nadpis);
}

// Text whose conversion throws reads as -1, the same value as a cancel.
long long Tcastkaf::Suma() const {
    long long v = -1;
    try {
        v = StrToInt64(suma->text().toStdString());
    } catch (...) {
    }
    return v;
}

void Tcastkaf::SetSuma(long long value) { suma->setText(QString::number(value)); }

void Tcastkaf::Potvrdit() {
    int v = 0;
    // A refused entry, such as a text that is no number or -5, leaves the dialog open with the
    // field unchanged.
    if (!TryStrToInt(suma->text().toStdString(), v) || v < 0) return;
    closeFlag_ = true;
    close();
}

void Tcastkaf::Zrusit() {
    // Overwrites whatever was typed, so that Suma returns -1 after the close.
    SetSuma(-1);
    closeFlag_ = true;
    close();
}

void Tcastkaf::formShow() {
    EnsureArchivePaths();
    nadpis->setText(QStringLiteral("Částka"));
    Label2->setText(QStringLiteral("€"));
    setWindowTitle(ProductCaption());
    lista->SetPicture(LoadSpec(IconsPath + "*lista.gif"));
    potb->SetImages(ButtonsPath + "b_potvrdit.gif", ButtonsPath + "b_potvrdit_over.gif");
    zrusb->SetImages(ButtonsPath + "b_zrusit.gif", ButtonsPath + "b_zrusit_over.gif");
    closeFlag_ = false;
    suma->setFocus();
    // With the proposal selected, the first typed digit replaces it.
    suma->selectAll();
}

void Tcastkaf::formClose() {
    potb->Disable();
    zrusb->Disable();
    lista->SetPicture(QImage());
}

void Tcastkaf::keyPressEvent(QKeyEvent* event) {
    // The spin edit's arrows.
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        int v = 0;
        if (TryStrToInt(suma->text().toStdString(), v)) {
            long long next = (long long)v + (event->key() == Qt::Key_Up ? 1 : -1);
            // These are the widest values that fit the field's 8 characters: eight digits, or a
            // minus and seven. Up at 99999999 would give 100000000 and is ignored. Down at 0 gives
            // -1, which Potvrdit refuses.
            if (next <= 99999999 && next >= -9999999) SetSuma(next);
        }
        // The arrows are consumed even when the text is no number, so the base form does not see
        // them.
        return;
    }
    PopupForm::keyPressEvent(event);
}

long long AskAmount(long long proposed) {
    Tcastkaf dialog;
    dialog.SetSuma(proposed);
    // The previous pointer is put back afterwards, so a nested call leaves the outer dialog
    // registered as the active one.
    Tcastkaf* previous = g_active;
    g_active = &dialog;
    dialog.runModal();
    g_active = previous;
    return dialog.Suma();
}

void InstallAmountDialog() { SetAmountHandler([](long long proposed) { return AskAmount(proposed); }); }

}  // namespace tlv
