/*
 * Draws a widget into an image, stretches or shrinks images to a wanted size, and stores them as
 * JPEG. A grabbed picture goes through the resampler only when its pixel size differs from the
 * size asked for. Saving encodes into memory first and touches the disk only after that worked, so
 * a codec failure never reaches the file. The functions share no state and can be called in any
 * order.
 */
#include "platform/widgets/screenshot.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPixmap>
#include <QWidget>

#include "platform/core/durablefile.h"
#include "platform/core/errors.h"

namespace tlv {

QImage GrabWidget(QWidget* widget, int width, int height) {
    if (!widget) return {};
    QImage img = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (width <= 0) width = widget->width();
    if (height <= 0) height = widget->height();
    // On a scaled display the grab has more pixels than the widget's logical size. The result is
    // then RGB888 instead of RGB32.
    if (img.width() != width || img.height() != height) img = SmoothResize(img, width, height);
    return img;
}

bool SaveJpeg(const QImage& image, const QString& path, std::string* reason) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter w(&buffer, "jpg");
    if (!w.write(image)) {
        if (reason) *reason = "Cannot make the picture of \"" + path.toStdString() + "\": " + w.errorString().toStdString();
        return false;
    }
    try {
        WriteFileDurably(path.toStdString(), std::string_view(bytes.constData(), std::size_t(bytes.size())));
    } catch (const IoError& e) {
        if (reason) *reason = e.what();
        return false;
    }
    return true;
}

QImage SmoothResize(const QImage& source, int width, int height) {
    QImage src = source.convertToFormat(QImage::Format_RGB888);
    if (width <= 0 || height <= 0 || src.isNull()) return {};
    if (src.width() == width && src.height() == height) return src;
    QImage dst(width, height, QImage::Format_RGB888);
    // Source distance per target pixel in 1/65536ths: 2 columns onto 4 give 16384, so column 3
    // reads at 0.75. Null images must be ruled out before this.
    const uint32_t stepX = uint32_t((uint64_t(src.width() - 1) * 65536u) / uint32_t(width));
    const uint32_t stepY = uint32_t((uint64_t(src.height() - 1) * 65536u) / uint32_t(height));
    const int lastRow = src.height() - 1, lastCol = src.width() - 1;
    for (int r = 0; r < height; ++r) {
        uint32_t fy = uint32_t(r) * stepY;
        int sy = int(fy >> 16);
        int sy2 = sy + 1 > lastRow ? lastRow : sy + 1;
        uint32_t wy2 = (fy & 65535u) + 1, wy1 = 65536u - (fy & 65535u);
        const uchar* row1 = src.constScanLine(sy);
        const uchar* row2 = src.constScanLine(sy2);
        uchar* out = dst.scanLine(r);
        for (int c = 0; c < width; ++c) {
            uint32_t fx = uint32_t(c) * stepX;
            int sx = int(fx >> 16);
            int sx2 = sx + 1 > lastCol ? lastCol : sx + 1;
            uint64_t f = fx & 65535u;
            uint64_t a = f * wy1 / 65536u, b = f * wy2 / 65536u;
            for (int ch = 0; ch < 3; ++ch) {
                // The four weights add up to 65537, so four pixels of 255 still give 255 after the
                // shift.
                uint64_t v = uint64_t(row1[sx * 3 + ch]) * (wy1 - a) + uint64_t(row1[sx2 * 3 + ch]) * a +
                             uint64_t(row2[sx * 3 + ch]) * (wy2 - b) + uint64_t(row2[sx2 * 3 + ch]) * b;
                v >>= 16;
                out[c * 3 + ch] = uchar(v > 255 ? 255 : v);
            }
        }
    }
    return dst;
}

}  // namespace tlv
