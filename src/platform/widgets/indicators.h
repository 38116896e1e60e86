#pragma once
// Check boxes and radio buttons whose marks are drawn by the game itself: a
// white box or circle with a dark rim and a black tick or dot, whatever the
// desktop's style and colours, and always whole inside the control (the live
// window's check box is only 13 x 13).
#include <QAbstractButton>

namespace tlv {

// The indicator is 13 x 13 pixels, as the layouts' check boxes are.
constexpr int kIndicatorPixels = 13;

// Gives the control the game's own indicator drawing.
void UseSolidIndicator(QAbstractButton* control);

}  // namespace tlv
