#pragma once
// The game's message box: a picture-styled popup with a title, a wrapped
// text and one to three buttons; it returns the caption of the button
// pressed. It is the real answerer behind ShowGameMessage.
#include <string>

#include "platform/widgets/screen.h"
#include "ui/swapimage.h"
#include "ui/tileimage.h"

namespace tlv {

class Tzpravaf : public PopupForm {
    Q_OBJECT
public:
    explicit Tzpravaf(QWidget* parent = nullptr);

    TTileImage* lista;
    QLabel* nadpis;
    TTileImage* vypln;
    QLabel* Text;
    TSwapImage* Bu[3];
    TSwapLabel* SIBu[3];

    // Lays out one, two or three buttons for the captions (empty captions
    // mean fewer buttons).
    void Arrange(const std::string& title, const std::string& text, const std::string& c1, const std::string& c2,
                 const std::string& c3);
    // A click on button n (1..3).
    void Press(int n);

protected:
    bool allowClose() override { return true; }
    void formShow() override;
    void formClose() override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

// The number (1..3) of the button pressed in the open box, 0 while none.
extern int MessageBoxResult;

// Shows the box until a button is pressed and returns that button's caption.
std::string ShowGameMessageBox(const std::string& title, const std::string& text, const std::string& caption1,
                               const std::string& caption2 = {}, const std::string& caption3 = {});
// The open box, or nullptr (tests press its buttons).
Tzpravaf* ActiveMessageBox();
// Makes ShowGameMessage of the game logic show this box.
void InstallGameMessageBox();

}  // namespace tlv
