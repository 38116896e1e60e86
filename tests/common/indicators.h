#pragma once
// Reads what a check box or radio button draws for its indicator, with the
// desktop's text colour made pale (as a dark desktop theme gives it): the
// game's indicators stay black on white and whole.
#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionButton>

namespace tlvtest {

struct IndicatorLook {
    bool darkMark = false;  // a black pixel inside the box (the tick or dot)
    bool wholeRim = false;  // all four sides of the box drawn inside the control
};

inline IndicatorLook LookAtIndicator(QAbstractButton* control) {
    QPalette pale = control->palette();
    pale.setColor(QPalette::Text, QColor(200, 200, 200));
    pale.setColor(QPalette::WindowText, QColor(200, 200, 200));
    control->setPalette(pale);
    const QImage shot = control->grab().toImage();
    QStyleOptionButton option;
    option.initFrom(control);
    const bool box = qobject_cast<QCheckBox*>(control) != nullptr;
    QRect r = control->style()->subElementRect(box ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator,
                                               &option, control);
    r = r.intersected(shot.rect());
    IndicatorLook look;
    for (int y = r.top() + 3; y <= r.bottom() - 3; ++y)
        for (int x = r.left() + 3; x <= r.right() - 3; ++x) look.darkMark |= shot.pixelColor(x, y).lightness() < 60;
    // The rim: darker than the white inside, at the middle of each side,
    // within the control's own picture.
    const int midX = r.center().x(), midY = r.center().y();
    auto rim = [&](int x, int y) { return shot.rect().contains(x, y) && shot.pixelColor(x, y).lightness() < 150; };
    look.wholeRim = rim(r.left(), midY) && rim(r.right(), midY) && rim(midX, r.top()) && rim(midX, r.bottom()) &&
                    r.width() >= 11 && r.height() >= 11;
    return look;
}

}  // namespace tlvtest
