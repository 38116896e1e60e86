/*
 * Swaps a button's picture as the mouse comes and goes, and turns a left release inside a control
 * into clicked. The Qt events go to the base class first and then to public enter and leave
 * methods, which other controls can call too. Hovering makes a repeated call do nothing, so
 * ShowSpec loads a picture only on a real change.
 */
#include "ui/swapimage.h"

#include <QMouseEvent>
#include <QPixmap>

#include "world/pictures.h"

namespace tlv {

TSwapImage::TSwapImage(QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TSwapImage::ShowSpec(const std::string& spec) {
    ++loads_;
    QImage img = LoadSpec(spec);
    // A picture that fails to load clears the control instead of leaving the last one.
    setPixmap(img.isNull() ? QPixmap() : QPixmap::fromImage(img));
}

void TSwapImage::Release() { setPixmap(QPixmap()); }

void TSwapImage::SetImages(const std::string& normal, const std::string& hover) {
    // Names are cut to 255 bytes; shorter ones stay whole.
    Obrazek1 = normal.substr(0, 255);
    Obrazek2 = hover.substr(0, 255);
    OEnabled = true;
    Hovering = false;
    setCursor(Qt::PointingHandCursor);
    ShowSpec(Obrazek1);
}

void TSwapImage::MouseEnter() {
    if (!OEnabled || Hovering) return;
    Hovering = true;
    ShowSpec(Obrazek2);
}

void TSwapImage::MouseLeave() {
    if (!OEnabled || !Hovering) return;
    Hovering = false;
    ShowSpec(Obrazek1);
}

void TSwapImage::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    MouseEnter();
}

void TSwapImage::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    MouseLeave();
}

void TSwapImage::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A press dragged off the button before the release gives no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void TSLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void TSwapLabel::CMMouseEnter() {
    MouseOver = true;
    if (OnOverChange) OnOverChange(this);
}

void TSwapLabel::CMMouseLeave() {
    MouseOver = false;
    if (OnOverChange) OnOverChange(this);
}

void TSwapLabel::enterEvent(QEnterEvent* event) {
    TSLabel::enterEvent(event);
    CMMouseEnter();
}

void TSwapLabel::leaveEvent(QEvent* event) {
    TSLabel::leaveEvent(event);
    CMMouseLeave();
}

}  // namespace tlv
