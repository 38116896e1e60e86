#pragma once
// What the business popups share: the popup colour, the title bar (tiled
// "lista.gif" under a white bold title that drags the popup), the tiled
// background, the picture buttons and the zero-size focus panel.
#include <QLabel>
#include <QRect>
#include <QString>
#include <cstdint>
#include <string>

#include "platform/widgets/screen.h"
#include "ui/swapimage.h"
#include "ui/tileimage.h"

namespace tlv {

constexpr unsigned kPopupColour = 12358033;

struct PopupChrome {
    TTileImage* lista = nullptr;
    QLabel* nadpis = nullptr;
    TTileImage* vypln = nullptr;
};

// Fixed size in the popup colour, the title bar of `titleWidth` (the whole
// width when 0) and the background tile over `fill`.
PopupChrome MakePopupChrome(PopupForm* form, int width, int height, const QString& title, const QRect& fill,
                            int titleWidth = 0);
// Loads the title bar and the background pictures (on every showing).
void LoadPopupChrome(const PopupChrome& chrome);
// Releases them (on closing).
void ReleasePopupChrome(const PopupChrome& chrome);
// A picture button at `place`; `name` without ".gif" ("b_potvrdit").
TSwapImage* MakePictureButton(QWidget* parent, const QRect& place);
void LoadPictureButton(TSwapImage* button, const std::string& name);
// A full screen of 640 x 480 in the screens' colour with its background
// label (under every other control) for the screen's picture.
QLabel* MakeScreenBackground(ScreenForm* screen);
// An invisible panel that takes the keyboard focus.
QWidget* MakeFocusPanel(QWidget* parent);
// A label at (left, top) sized to its text.
QLabel* MakeLabel(QWidget* parent, int left, int top, const QString& text, bool bold = false);
// A screen that changed the user's money writes it into the main menu's
// money label ("1,234,567 €") and has the menu redrawn when it is shown.
void WriteMenuMoney(int64_t money);

}  // namespace tlv
