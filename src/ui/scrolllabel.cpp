/*
 * Draws a line of text that runs leftwards over an off-screen picture. While the timer runs,
 * TimerTick moves TextX and has writeText stamp the text with its background onto surface_;
 * paintEvent then only copies surface_ to the widget. TextX carries the position from tick to
 * tick, so SetText puts it back at the right edge.
 */
#include "ui/scrolllabel.h"

#include <QFontMetrics>
#include <QPainter>

namespace tlv {

TNKScrollLabel::TNKScrollLabel(QWidget* parent) : QWidget(parent) {
    background_ = parent ? parent->palette().color(QPalette::Window) : palette().color(QPalette::Window);
    Font = font();
    resize(72, 18);
    timer_.setInterval(int(speed_));
    timer_.setTimerType(Qt::PreciseTimer);  // the ticker steps every 10 ms
    connect(&timer_, &QTimer::timeout, this, &TNKScrollLabel::TimerTick);
    fillSurface();
}

int TNKScrollLabel::textWidth() const { return QFontMetrics(Font).horizontalAdvance(text_); }

void TNKScrollLabel::fillSurface() {
    if (width() <= 0 || height() <= 0) return;
    if (surface_.size() != size()) {
        surface_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        surface_.fill(Qt::transparent);
    }
    if (fill_ == TBGFillStyle::bfFull) surface_.fill(background_);
}

// The strip's 10 spare pixels on the right cover the end of the text's last position. That holds
// while Jump is at most 10; a longer step would leave columns of old text behind.
void TNKScrollLabel::writeText() {
    QFontMetrics fm(Font);
    const int w = fm.horizontalAdvance(text_) + 10, h = fm.height();
    QImage strip(w, h, QImage::Format_ARGB32_Premultiplied);
    strip.fill(background_);
    {
        QPainter p(&strip);
        p.setFont(Font);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRect(0, -1, w, h), Qt::AlignLeft | Qt::AlignTop, text_);
    }
    if (surface_.isNull()) fillSurface();
    if (surface_.isNull()) return;
    QPainter p(&surface_);
    // Source mode replaces pixels instead of blending, so even a translucent background wipes the
    // old text.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(TextX, TextY, strip);
    update();
}

void TNKScrollLabel::TimerTick() {
    TextX -= int(Jump);
    // With a width of 72, a text of 100 pixels and Jump 5, TextX runs 72, 67 and so on to -98; the
    // next step gives -103 and starts over at 72.
    if (TextX < -textWidth()) {
        if (OnScrollEnd) OnScrollEnd();
        TextX = width();
        // The line starts again on a clean strip: nothing of the old pass
        // stays standing beside what the menu shows in its place.
        fillSurface();
    }
    writeText();
    if (OnScroll) OnScroll(TextX, TextY);
}

void TNKScrollLabel::SetActive(bool value) {
    active_ = value;
    if (active_) timer_.start(int(speed_));
    else timer_.stop();
}

void TNKScrollLabel::SetText(const QString& value) {
    text_ = value;
    TextX = width();
    fillSurface();
    update();
    writeText();
}

void TNKScrollLabel::SetSpeed(unsigned value) {
    speed_ = value;
    timer_.setInterval(int(value));
}

void TNKScrollLabel::SetBackGround(const QColor& value) {
    background_ = value;
    fillSurface();
    update();
}

void TNKScrollLabel::SetFillStyle(TBGFillStyle value) {
    fill_ = value;
    fillSurface();
    update();
}

void TNKScrollLabel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    QImage old = surface_;
    surface_ = QImage();
    fillSurface();
    // The old picture is copied back, so a resize between two ticks doesn't blank the text.
    if (!old.isNull() && !surface_.isNull()) {
        QPainter p(&surface_);
        p.drawImage(0, 0, old);
    }
}

void TNKScrollLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!surface_.isNull()) p.drawImage(0, 0, surface_);
}

}  // namespace tlv
