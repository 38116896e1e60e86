#pragma once
// The main window's layout rules (its state that the screens set: ui/mainwindowstate.h).
namespace tlv {

struct DisplayMode {
    int width = 0, height = 0, bitsPerPixel = 0, refreshRate = 0;
};

// The full-screen size for a screen: the width is the smaller of the screen's
// and 1280, the height keeps the screen's proportions (rounded).
DisplayMode FullScreenTarget(int screenWidth, int screenHeight);

// The enlargement of the 640 x 480 content in full screen: it fills the
// screen's height, or its width when the screen is narrower than 4:3.
double FullScreenScale(int screenWidth, int screenHeight);

}  // namespace tlv
