/*
 * Asks the player a question in a popup and holds the caller until a button has put its number
 * into MessageBoxResult. ShowGameMessageBox creates the box, Arrange chooses the button layout,
 * formShow loads the pictures, and Press stores the number and closes the box. The number is then
 * turned back into the caption to return. Nested boxes share MessageBoxResult and g_active, so
 * each call restores both when it ends.
 */
#include "ui/zpravaf.h"

#include <QKeyEvent>

#include "platform/widgets/fonts.h"
#include "world/pictures.h"
#include "platform/core/asker.h"

namespace tlv {

int MessageBoxResult = 0;

namespace {
Tzpravaf* g_active = nullptr;

QFont ArialPx(int px, bool bold = false) { return PixelFont("Arial", px, bold); }
}  // namespace

Tzpravaf* ActiveMessageBox() { return g_active; }

Tzpravaf::Tzpravaf(QWidget* parent) : PopupForm(parent) {
    setFixedSize(244, 137);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(145, 145, 188));
    setPalette(pal);
    lista = new TTileImage(this);
    lista->setGeometry(0, 0, 244, 22);
    lista->SetTileImage(true);
    nadpis = new QLabel(this);
    nadpis->setTextFormat(Qt::PlainText);  // the game's texts are never markup
    nadpis->setGeometry(0, 0, 244, 22);
    nadpis->setAlignment(Qt::AlignCenter);
    nadpis->setFont(ArialPx(16, true));
    nadpis->setStyleSheet("color: white; background: transparent;");
    vypln = new TTileImage(this);
    vypln->setGeometry(0, 22, 244, 115);
    vypln->SetTileImage(true);
    Text = new QLabel(this);
    Text->setTextFormat(Qt::PlainText);
    Text->setGeometry(8, 22, 226, 91);
    Text->setAlignment(Qt::AlignCenter);
    Text->setWordWrap(true);
    Text->setFont(ArialPx(12));
    Text->setStyleSheet("color: black; background: transparent;");
    for (int i = 0; i < 3; ++i) {
        Bu[i] = new TSwapImage(this);
        Bu[i]->setGeometry(1 + 81 * i, 112, 81, 25);
        Bu[i]->hide();
        SIBu[i] = new TSwapLabel(this);
        SIBu[i]->setTextFormat(Qt::PlainText);
        SIBu[i]->setGeometry(i == 2 ? 162 : 1 + 81 * i, 117, 81, 17);
        SIBu[i]->setAlignment(Qt::AlignCenter);
        SIBu[i]->setFont(ArialPx(11));
        SIBu[i]->setStyleSheet("color: white; background: transparent;");
        SIBu[i]->setText(QStringLiteral("Řozmyslet si"));
        SIBu[i]->hide();
        SIBu[i]->setCursor(Qt::PointingHandCursor);
        // Button numbers start at 1 and array indexes at 0. The lambdas capture n by value,
        // because the loop is long over when a click arrives.
        const int n = i + 1;
        connect(Bu[i], &TSwapImage::clicked, this, [this, n] { Press(n); });
        // The caption takes the mouse where it covers the button, so both have to lead to Press.
        connect(SIBu[i], &TSLabel::clicked, this, [this, n] { Press(n); });
        // The caption lies over its button: hovering it highlights the button.
        SIBu[i]->OnOverChange = [this, i](TSLabel* label) {
            if (label->MouseOver) Bu[i]->MouseEnter();
            else Bu[i]->MouseLeave();
        };
    }
    setDragHandle(nadpis);
}

// One caption uses the middle pair, so its answer is 2; two captions use the outer pairs and
// answer 1 and 3; three use all. An empty c2 means one button, even when c3 has a text.
void Tzpravaf::Arrange(const std::string& title, const std::string& text, const std::string& c1, const std::string& c2,
                       const std::string& c3) {
    nadpis->setText(QString::fromStdString(title));
    Text->setText(QString::fromStdString(text));
    const int buLeft[3] = {1, 82, 163}, labLeft[3] = {1, 82, 162};
    // Puts every pair back in its three-button place first, since the two-button layout moves the
    // outer pairs to 28 and 135.
    for (int i = 0; i < 3; ++i) {
        Bu[i]->move(buLeft[i], 112);
        SIBu[i]->move(labLeft[i], 117);
        Bu[i]->hide();
        SIBu[i]->hide();
    }
    auto showPair = [this](int i, const std::string& caption) {
        SIBu[i]->setText(QString::fromStdString(caption));
        Bu[i]->show();
        SIBu[i]->show();
    };
    if (c2.empty()) {
        showPair(1, c1);
    } else if (c3.empty()) {
        showPair(0, c1);
        showPair(2, c2);
        Bu[0]->move(28, 112);
        SIBu[0]->move(28, 117);
        Bu[2]->move(135, 112);
        SIBu[2]->move(135, 117);
    } else {
        showPair(0, c1);
        showPair(1, c2);
        showPair(2, c3);
    }
    setWindowTitle(ProductCaption());
}

void Tzpravaf::Press(int n) {
    MessageBoxResult = n;
    close();
}

void Tzpravaf::formShow() {
    EnsureArchivePaths();
    lista->SetPicture(LoadSpec(IconsPath + "*lista2.gif"));
    vypln->SetPicture(LoadSpec(IconsPath + "*vypln2.gif"));
    for (TSwapImage* b : Bu) b->SetImages(ButtonsPath + "db_hranaty.gif", ButtonsPath + "db_hranaty_over.gif");
    for (TSwapLabel* l : SIBu) l->raise();
    setFocus();
}

// The buttons keep their pictures but stop swapping; SetImages in formShow switches them on again.
void Tzpravaf::formClose() {
    lista->SetPicture(QImage());
    vypln->SetPicture(QImage());
    for (TSwapImage* b : Bu) b->Disable();
}

void Tzpravaf::keyReleaseEvent(QKeyEvent* event) {
    // Enter answers only the one-button layout; Esc never answers.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && Bu[0]->isHidden()) {
        event->accept();
        Press(2);
        return;
    }
    PopupForm::keyReleaseEvent(event);
}

std::string ShowGameMessageBox(const std::string& title, const std::string& text, const std::string& caption1,
                               const std::string& caption2, const std::string& caption3) {
    Tzpravaf box;
    box.Arrange(title, text, caption1, caption2, caption3);
    Tzpravaf* previous = g_active;
    g_active = &box;
    MessageBoxResult = 0;
    // Closing the box in any other way (Alt+F4) does not end the call.
    for (int guard = 0; MessageBoxResult == 0; ++guard) {
        box.runModal();
        // After more than 10000 rounds without an answer, a box that is no longer visible ends the
        // wait, and the result is an empty string.
        if (MessageBoxResult == 0 && !box.isVisible() && guard > 10000) break;
    }
    g_active = previous;
    int n = MessageBoxResult;
    // The caption is read from the label in that slot: with two buttons, answer 3 reads SIBu[2],
    // which holds caption2.
    std::string result = n >= 1 && n <= 3 ? box.SIBu[n - 1]->text().toStdString() : std::string();
    // Back to 0, so that an outer box still waiting doesn't take this answer for its own.
    MessageBoxResult = 0;
    return result;
}

void InstallGameMessageBox() {
    SetMessageHandler([](const std::string& title, const std::string& text, const std::vector<std::string>& buttons) {
        // An empty list still gives one "OK" button; entries after the third are ignored.
        std::string c1 = buttons.size() > 0 ? buttons[0] : std::string("OK");
        std::string c2 = buttons.size() > 1 ? buttons[1] : std::string();
        std::string c3 = buttons.size() > 2 ? buttons[2] : std::string();
        return ShowGameMessageBox(title, text, c1, c2, c3);
    });
}

}  // namespace tlv
