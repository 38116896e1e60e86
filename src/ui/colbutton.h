#pragma once
// An owner-drawn push button with its own face colour and a second colour
// while it has the focus or is the default button.
#include <QColor>
#include <QPushButton>

namespace tlv {

class TKColButton : public QPushButton {
    Q_OBJECT
public:
    explicit TKColButton(QWidget* parent = nullptr);

    QColor Color;                      // the face colour
    QColor ColorOnFocus{0, 255, 0};    // 65280, pure green
    bool IsDefault() const { return isDefault(); }
    void SetButtonStyle(bool isDefaultButton);

    // Draws the button into a painter as a paint does (tests draw offscreen).
    void DrawItem(QPainter& p, bool pressed, bool focused) const;
    // The colour the face is filled with in a given state.
    QColor FaceColor(bool focused) const { return (IsDefault() || focused) ? ColorOnFocus : Color; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A colour given as the game's number (blue x 65536 + green x 256 + red).
inline QColor ColorFromNumber(unsigned value) { return QColor(int(value & 0xff), int((value >> 8) & 0xff), int((value >> 16) & 0xff)); }

}  // namespace tlv
