/*
 * Decodes a GIF into a list of full images up front and lets a timer step an index through them,
 * while painting shows the frame last drawn. Each load through a spec runs the same sequence:
 * empty the list, fill it from an archive or a file, then StartAnimation, which takes the frame
 * count from the list. With a pair loaded, the mouse entering or leaving the widget repeats that
 * sequence with the other name. HoverEnabled and Hovering decide whether such a swap happens.
 */
#include "ui/animgif.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "world/pictures.h"

namespace tlv {

std::vector<QImage> DecodeGifFrames(const QByteArray& bytes) {
    std::vector<QImage> out;
    QByteArray copy = bytes;
    QBuffer buf(&copy);
    buf.open(QIODevice::ReadOnly);
    QImageReader reader(&buf, "GIF");
    QImage frame;
    // The read fails both after the last picture and at undecodable data, so frames decoded before
    // a damaged part are kept.
    while (reader.read(&frame)) {
        out.push_back(frame.convertToFormat(QImage::Format_ARGB32));
        // The test follows the push, so the list can reach 4097 images before the loop ends.
        if (out.size() > 4096) break;  // a damaged file cannot keep us here
    }
    return out;
}

TAnimGif::TAnimGif(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    timer_.setSingleShot(false);
    connect(&timer_, &QTimer::timeout, this, &TAnimGif::TimerTick);
}

void TAnimGif::UseGameSettings() {
    Transpnt = true;
    Animate = true;
    Looping = false;
    Interval = 50;
    UseOwnInterval = true;
}

// With shownFrame_ at -1 the widget paints nothing until the next drawFrame. The timer and
// FrameCount are left alone; StartAnimation or StopAnimation settles them.
void TAnimGif::clearGif() {
    frames_.clear();
    shownFrame_ = -1;
    update();
}

void TAnimGif::setFrames(const QByteArray& bytes) { frames_ = DecodeGifFrames(bytes); }

void TAnimGif::LoadFromArchive(const std::string& archive, const std::string& entry) {
    if (!GameFileExists(archive + ".tlv")) throw IoError("Cannot open file \"" + archive + ".tlv\"");
    QByteArray bytes;
    // When the entry is not read, the frames stay as they were, which after clearGif means an
    // empty animation.
    if (ReadArchiveEntry(archive, entry, bytes)) setFrames(bytes);
}

// A spec that yields neither an archive nor a file name loads nothing and raises nothing.
void TAnimGif::loadSpecInto(const std::string& spec) {
    ImageSpecParts p = SplitImageSpec(spec);
    if (p.inArchive) {
        LoadFromArchive(p.archive, p.entry);
    } else if (!p.file.empty()) {
        QFile f(QString::fromStdString(ResolvePath(p.file)));
        if (!f.open(QIODevice::ReadOnly)) throw IoError("Cannot open file \"" + p.file + "\"");
        setFrames(f.readAll());
    }
}

void TAnimGif::LoadGif(const std::string& spec) {
    clearGif();
    loadSpecInto(spec);
    HoverEnabled = false;
    Hovering = false;
    StartAnimation();
}

void TAnimGif::LoadGifPair(const std::string& normal, const std::string& hover) {
    // The cut names are the ones loaded, both here and at each later hover change.
    NormalName = normal.substr(0, 255);
    HoverName = hover.substr(0, 255);
    clearGif();
    loadSpecInto(NormalName);
    HoverEnabled = true;
    Hovering = false;
    StartAnimation();
}

// Restarts from frame 0. An empty list leaves the timer stopped and draws nothing; a single frame
// is drawn once without the timer.
void TAnimGif::StartAnimation() {
    timer_.stop();
    FrameCount = int(frames_.size());
    FrameIndex = 0;
    timer_.setInterval(UseOwnInterval ? Interval : 100);
    if (FrameCount == 0) return;
    drawFrame();
    if (Animate && FrameCount >= 2) timer_.start();
}

void TAnimGif::drawFrame() {
    ++drawn_;
    lastDrawn_ = FrameIndex;
    shownFrame_ = FrameIndex;
    update();
}

// Example without looping: of three frames, StartAnimation draws 0 and two ticks draw 1 and 2. The
// third tick raises the index to 3, sets it back to 2 and stops the timer.
void TAnimGif::TimerTick() {
    ++FrameIndex;
    if (FrameIndex > FrameCount - 1) {
        if (Looping) {
            FrameIndex = 0;
        } else {
            FrameIndex = FrameCount - 1 < 0 ? 0 : FrameCount - 1;
            timer_.stop();
        }
    }
    // After the stop above, the last frame is already on screen and is not drawn or counted again.
    if (timer_.isActive()) drawFrame();
}

void TAnimGif::StopAnimation() {
    timer_.stop();
    clearGif();
    Hovering = false;
    // With hovering off, a later mouse enter or leave cannot reload the pair, although both names
    // are kept.
    HoverEnabled = false;
    FrameIndex = 0;
    FrameCount = 0;
}

void TAnimGif::CMMouseEnter() {
    if (!isEnabled() || !HoverEnabled || Hovering) return;
    // Set before the callback and the load, so a second enter during either is ignored.
    Hovering = true;
    if (OnEnter) OnEnter(this);
    clearGif();
    loadSpecInto(HoverName);
    StartAnimation();
}

void TAnimGif::CMMouseLeave() {
    if (!isEnabled() || !HoverEnabled || !Hovering) return;
    Hovering = false;
    if (OnLeave) OnLeave(this);
    clearGif();
    loadSpecInto(NormalName);
    StartAnimation();
}

void TAnimGif::paintEvent(QPaintEvent*) {
    // The frame last drawn survives a repaint of the screen underneath.
    if (shownFrame_ < 0 || shownFrame_ >= int(frames_.size())) return;
    QPainter p(this);
    const QImage& f = frames_[std::size_t(shownFrame_)];
    if (Transpnt) {
        p.drawImage(0, 0, f);
    } else {
        // The frame is laid over the window colour in an image without alpha, so its transparent
        // pixels show that colour.
        QImage opaque(f.size(), QImage::Format_RGB32);
        opaque.fill(palette().color(QPalette::Window));
        QPainter q(&opaque);
        q.drawImage(0, 0, f);
        q.end();
        p.drawImage(0, 0, opaque);
    }
}

void TAnimGif::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    CMMouseEnter();
}

void TAnimGif::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    CMMouseLeave();
}

void TAnimGif::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    // A press released outside the widget does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace tlv
