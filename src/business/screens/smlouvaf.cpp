/*
 * Lets the user answer a player's contract demand with a salary and a number of years. The scroll
 * bar penize holds the salary that counts, and the edit prachy mirrors it in both directions.
 * Confirming passes both values to ConfirmContract and closes only if that succeeds, while
 * cancelling calls CancelContract and closes. Enter confirms as well, through the form's key
 * handler or the event filter on the two input fields.
 */
#include "business/screens/smlouvaf.h"

#include <QKeyEvent>
#include <algorithm>

#include "business/dialogs.h"
#include "business/state.h"

namespace tlv {

Tsmlouvaf::Tsmlouvaf(QWidget* parent) : PopupForm(parent) {
    chrome = MakePopupChrome(this, 225, 156, QStringLiteral("Kontrakt"), QRect(0, 22, 225, 134));
    jmeno = new QLabel(this);
    jmeno->setGeometry(0, 24, 225, 17);
    jmeno->setAlignment(Qt::AlignCenter);
    {
        QFont f("Arial");
        f.setPixelSize(11);
        f.setBold(true);
        jmeno->setFont(f);
        jmeno->setStyleSheet("background: transparent; color: black;");
    }
    Label2 = MakeLabel(this, 8, 40, QStringLiteral("Požadavky:"));
    proku = MakeLabel(this, 68, 40, QString());
    pplat = MakeLabel(this, 68, 56, QString());
    auto* bevel = new QFrame(this);
    bevel->setGeometry(8, 72, 209, 2);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    penize = new QScrollBar(Qt::Horizontal, this);
    penize->setGeometry(8, 80, 209, 17);
    penize->setRange(0, kMaxContractSalary);
    penize->setSingleStep(1);
    Label5 = MakeLabel(this, 16, 107, QStringLiteral("Plat:"));
    prachy = new QLineEdit(this);
    prachy->setGeometry(40, 104, 73, 21);
    Label1 = MakeLabel(this, 116, 107, QStringLiteral("€"));
    Label6 = MakeLabel(this, 16, 131, QStringLiteral("Roků:"));
    roky = new QSpinBox(this);
    roky->setGeometry(48, 128, 38, 24);
    roky->setRange(1, 6);
    // The spin box's inner edit is made read-only, so the years change by stepping and cannot be
    // typed.
    roky->findChild<QLineEdit*>()->setReadOnly(true);
    potb = MakePictureButton(this, QRect(144, 105, 74, 22));
    zrub = MakePictureButton(this, QRect(144, 129, 74, 22));
    chrome.nadpis->raise();
    prachy->installEventFilter(this);
    roky->installEventFilter(this);
    connect(potb, &TSwapImage::clicked, this, &Tsmlouvaf::potbClick);
    connect(zrub, &TSwapImage::clicked, this, &Tsmlouvaf::zrubClick);
    connect(penize, &QScrollBar::valueChanged, this, &Tsmlouvaf::penizeChange);
    // textEdited is sent for the user's typing but not for setText, so the text written by
    // penizeChange does not come back here as a new edit.
    connect(prachy, &QLineEdit::textEdited, this, &Tsmlouvaf::prachyChange);
}

void Tsmlouvaf::penizeChange(int position) { prachy->setText(QString::number(position)); }

void Tsmlouvaf::prachyChange(const QString& text) {
    // The scroll bar keeps its range; when that moves it, the edit follows.
    const int v = ContractSalaryFromText(text.toStdString());
    // Qt limits setValue to the bar's range. If v were 400000 with the bar at 1000, the bar would
    // move to 350000 and penizeChange would write "350000" into the edit.
    if (v != penize->value()) penize->setValue(v);
}

void Tsmlouvaf::formShow() {
    chrome.nadpis->setText(QStringLiteral("Kontrakt"));
    Label2->setText(QStringLiteral("Požadavky:"));
    Label5->setText(QStringLiteral("Plat:"));
    Label6->setText(QStringLiteral("Roků:"));
    Label1->setText(QStringLiteral("€"));
    setWindowTitle(ProductCaption());
    LoadPopupChrome(chrome);
    LoadPictureButton(potb, "b_potvrdit");
    LoadPictureButton(zrub, "b_zrusit");
    closeFlag_ = false;
    const auto& c = Contract();
    jmeno->setText(Q(ContractPlayerLine()));
    penize->setPageStep(ContractPageStep(c.ContractDemandSalary));
    {
        // With its signals blocked the bar does not write into the edit; the edit receives the
        // demand directly below. The clamp keeps the value within the bar's range.
        const QSignalBlocker block(penize);
        penize->setValue(std::clamp(c.ContractDemandSalary, 0, kMaxContractSalary));
    }
    prachy->setText(QString::number(c.ContractDemandSalary));
    roky->setValue(ContractStartYears());
    proku->setText(Q(ContractYearsLine()));
    // The label was created with an empty text and sized to it, so it must be resized to show the
    // new line.
    proku->adjustSize();
    pplat->setText(Q(ContractSalaryLine()));
    pplat->adjustSize();
    prachy->setFocus();
}

void Tsmlouvaf::potbClick() {
    // The salary comes from the bar, not from the edit's text. When ConfirmContract returns false
    // the dialog stays open and the offer can be changed.
    if (ConfirmContract(penize->value(), roky->value())) {
        closeFlag_ = true;
        close();
    }
}

void Tsmlouvaf::zrubClick() {
    CancelContract();
    closeFlag_ = true;
    close();
}

namespace {
bool IsEnter(const QEvent* event) {
    // The type is tested before the cast, because the filter also receives events that are not
    // QKeyEvent. Reacting to the release gives one confirmation per keystroke.
    if (event->type() != QEvent::KeyRelease) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
}  // namespace

void Tsmlouvaf::keyReleaseEvent(QKeyEvent* event) {
    if (IsEnter(event)) {
        event->accept();
        potbClick();
        return;
    }
    PopupForm::keyReleaseEvent(event);
}

// The form sees the keys before its controls: Enter confirms from any of them.
bool Tsmlouvaf::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == prachy || watched == roky) && IsEnter(event)) {
        potbClick();
        // Returning true ends the event here; passed on, the same release could reach
        // keyReleaseEvent and confirm a second time.
        return true;
    }
    return PopupForm::eventFilter(watched, event);
}

void Tsmlouvaf::formClose() {
    potb->Disable();
    zrub->Disable();
    ReleasePopupChrome(chrome);
}

void RunContractDialog() {
    Tsmlouvaf dialog;
    dialog.runModal();
}

}  // namespace tlv
