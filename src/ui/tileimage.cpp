/*
 * Draws its picture once or repeats it from the top left corner; paints and outside callers share
 * drawOn, which returns the number of copies.
 */
#include "ui/tileimage.h"

#include <QPainter>

namespace tlv {

TTileImage::TTileImage(QWidget* parent) : QWidget(parent) { resize(105, 105); }

void TTileImage::SetPicture(const QImage& picture) {
    picture_ = picture;
    // A change reported while the picture is being drawn triggers no second paint.
    if (!painting_) update();
}

void TTileImage::SetTileImage(bool tile) {
    if (tile_ == tile) return;
    tile_ = tile;
    update();
}

int TTileImage::drawOn(QPainter& p) const {
    if (picture_.isNull()) return 0;
    const int w = picture_.width(), h = picture_.height();
    if (w == 0 || h == 0) return 0;
    if (!tile_) {
        p.drawImage(0, 0, picture_);
        return 1;
    }
    int n = 0;
    // Cut-off copies at the edges count too: a 50 by 50 picture on 105 by 105 pixels starts at 0,
    // 50 and 100 both ways, so 9 copies.
    for (int y = 0; y < height(); y += h)
        for (int x = 0; x < width(); x += w) {
            p.drawImage(x, y, picture_);
            ++n;
        }
    return n;
}

void TTileImage::paintEvent(QPaintEvent*) {
    painting_ = true;
    ++paints_;
    QPainter p(this);
    copies_ = drawOn(p);
    painting_ = false;
}

}  // namespace tlv
