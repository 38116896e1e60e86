/*
 * Draws check box and radio button indicators by hand through a proxy style and leaves everything
 * else to the underlying style. The control asks the style for the indicator's size and later has
 * it drawn, and both answers rest on kIndicatorPixels. A single style object serves all the
 * controls it is given to.
 */
#include "platform/widgets/indicators.h"

#include <QApplication>
#include <algorithm>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

namespace tlv {
namespace {

class SolidIndicatorStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight: return kIndicatorPixels;
            default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                       const QWidget* widget) const override {
        if (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton) {
            QProxyStyle::drawPrimitive(element, option, p, widget);
            return;
        }
        // The mark shrinks with a small rectangle and is centred in height: one 20 pixels high
        // gives side 13 and starts 3 pixels down.
        const int side = std::min({option->rect.width(), option->rect.height(), kIndicatorPixels});
        const QRect box(option->rect.left(), option->rect.top() + (option->rect.height() - side) / 2, side, side);
        const bool on = option->state & State_On;
        const bool enabled = option->state & State_Enabled;
        const QColor rim(40, 40, 70), mark = enabled ? QColor(Qt::black) : QColor(110, 110, 110);
        // The tick and the dot change pen, brush and antialiasing, which must not leak into the
        // rest of the control's drawing.
        p->save();
        if (element == PE_IndicatorCheckBox) {
            p->setPen(Qt::NoPen);
            p->fillRect(box, Qt::white);
            p->setPen(rim);
            // A one-pixel outline reaches one pixel beyond the rectangle's size, so 12 by 12 fills
            // exactly the 13 by 13 box.
            p->drawRect(box.adjusted(0, 0, -1, -1));
            if (on) {
                p->setRenderHint(QPainter::Antialiasing);
                p->setPen(QPen(mark, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
                // Leaves 7 by 7 pixels for the tick, which runs from the middle of the left side
                // to the bottom and up to the top right corner.
                const QRectF r = QRectF(box).adjusted(3, 3, -3, -3);
                p->drawPolyline(QPolygonF({QPointF(r.left(), r.center().y()), QPointF(r.left() + r.width() * 0.4, r.bottom()),
                                           QPointF(r.right(), r.top())}));
            }
        } else {
            p->setRenderHint(QPainter::Antialiasing);
            p->setPen(rim);
            p->setBrush(Qt::white);
            // The half-pixel inset keeps the whole width of the rim inside the box.
            p->drawEllipse(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
            if (on) {
                p->setPen(Qt::NoPen);
                p->setBrush(mark);
                // At 13 pixels the radius is 3.25, so the dot is half as wide as the box.
                const double r = side / 4.0;
                p->drawEllipse(QRectF(box).center(), r, r);
            }
        }
        p->restore();
    }
};

}  // namespace

void UseSolidIndicator(QAbstractButton* control) {
    if (!control) return;
    // One style for every such control, owned by the application.
    static QPointer<SolidIndicatorStyle> style;
    // The pointer turns null when the application deletes its children, so a later application
    // gets a fresh style.
    if (!style) {
        style = new SolidIndicatorStyle;
        // setStyle does not take ownership, so the parent is what frees the style; the application
        // must exist by now.
        style->setParent(qApp);
    }
    control->setStyle(style);
}

}  // namespace tlv
