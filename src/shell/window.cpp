/*
 * Computes the full-screen size and the content scale from the screen size alone.
 */
#include "shell/window.h"

#include <algorithm>
#include <cmath>

namespace tlv {

DisplayMode FullScreenTarget(int screenWidth, int screenHeight) {
    DisplayMode m;
    // Guards the division below; the result is then a mode of zeros.
    if (screenWidth <= 0 || screenHeight <= 0) return m;
    m.width = screenWidth < 1280 ? screenWidth : 1280;
    // For 1920 x 1080 the width is 1280 and the height 1080 * 1280 / 1920 = 720.
    m.height = int(std::nearbyint(double(screenHeight) * m.width / screenWidth));
    m.bitsPerPixel = 32;
    return m;
}

double FullScreenScale(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return 1.0;
    // For 1920 x 1080 this is the smaller of 2.25 and 3.0, so the height decides.
    return std::min(double(screenHeight) / 480.0, double(screenWidth) / 640.0);
}

}  // namespace tlv
