/*
 * Paints a push button by hand, working from the outside in: face, optional frame, bevel or
 * pressed edge, caption and dotted focus rectangle. paintEvent hands the live pressed and focus
 * states to DrawItem, while the default and enabled states are read from the widget itself. Being
 * the default button or having the focus is enough for the second face colour and the outer frame.
 */
#include "ui/colbutton.h"

#include <QPainter>

namespace tlv {

TKColButton::TKColButton(QWidget* parent) : QPushButton(parent) { Color = palette().color(QPalette::Base); }

void TKColButton::SetButtonStyle(bool isDefaultButton) {
    if (isDefault() == isDefaultButton) return;
    setDefault(isDefaultButton);
    update();
}

void TKColButton::DrawItem(QPainter& p, bool pressed, bool focused) const {
    const QPalette pal = palette();
    const QColor frame = pal.color(QPalette::WindowText);
    const QColor shadow = pal.color(QPalette::Dark);
    const QColor highlight = pal.color(QPalette::Light);
    QRect r = rect();
    const bool disabled = !isEnabled();
    const QColor face = FaceColor(focused);
    p.fillRect(r, face);
    if (IsDefault() || focused) {
        p.setPen(frame);
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel beyond the given width and height, hence the -1:
        // on a button 100 wide the right edge falls on x = 99.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    // A disabled button keeps the raised bevel even if asked for as pressed.
    if (pressed && !disabled) {
        p.setPen(shadow);
        p.setBrush(face);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    } else {
        // A raised bevel: light top and left, dark bottom and right.
        p.setPen(highlight);
        p.drawLine(r.bottomLeft(), r.topLeft());
        p.drawLine(r.topLeft(), r.topRight());
        p.setPen(frame);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(shadow);
        p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
        p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    }
    // Starts again from the full rectangle less the frame, which drops the further inset made for
    // a pressed default button.
    if (IsDefault()) r = rect().adjusted(1, 1, -1, -1);
    p.setFont(font());
    if (pressed) r.translate(1, 1);
    if (disabled) {
        // The light copy must come first: the dark one then covers it except for a one-pixel edge
        // at the lower right, which makes the text look engraved.
        p.setPen(highlight);
        p.drawText(r.translated(1, 1), Qt::AlignCenter | Qt::TextSingleLine, text());
        p.setPen(shadow);
        p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text());
    } else {
        p.setPen(pal.color(QPalette::ButtonText));
        p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text());
    }
    if (IsDefault() && focused) {
        QPen dotted(frame, 1, Qt::DotLine);
        p.setPen(dotted);
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}

void TKColButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DrawItem(p, isDown(), hasFocus());
}

}  // namespace tlv
