// Pictures with more colours than a GIF holds keep their look: a gradient
// with antialiased text stays close to its colours, and a small patch of a
// distinct colour keeps it.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <cstdlib>
#include <set>

#include "worldgen/lib/picture_archives.h"

namespace {
QImage Decode(const QByteArray& bytes) {
    QByteArray copy = bytes;
    QBuffer buf(&copy);
    buf.open(QIODevice::ReadOnly);
    QImageReader reader(&buf, "GIF");
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

int Distance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}
}  // namespace

TEST(GifEncoding, ManyColoursKeepTheirLook) {
    // A menu-like button: navy gradient, antialiased caption, and a small red badge.
    QImage img(170, 30, QImage::Format_RGB32);
    {
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, 30);
        g.setColorAt(0, QColor(40, 46, 96));
        g.setColorAt(1, QColor(18, 20, 48));
        p.fillRect(img.rect(), g);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(230, 230, 240));
        QFont f("DejaVu Sans");
        f.setPixelSize(13);
        p.setFont(f);
        p.drawText(img.rect().adjusted(6, 0, -30, 0), Qt::AlignVCenter, QStringLiteral("STATISTIKY Ůžasné"));
        for (int x = 0; x < 256; ++x) p.fillRect(QRect(x % 170, 28, 1, 2), QColor(x, 255 - x, (x * 7) % 256));
        p.fillRect(QRect(160, 4, 6, 6), QColor(200, 20, 30));
    }
    int distinct = 0;
    {
        std::set<QRgb> seen;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) seen.insert(img.pixel(x, y));
        distinct = int(seen.size());
    }
    ASSERT_GT(distinct, 256);  // the case a GIF cannot hold exactly

    const QImage back = Decode(worldgen::EncodeGif({img}));
    ASSERT_EQ(back.size(), img.size());
    // The gradient rows stay within a few steps of their colour.
    for (int y = 0; y < 26; ++y) EXPECT_LE(Distance(back.pixel(2, y), img.pixel(2, y)), 6) << y;
    EXPECT_LE(Distance(back.pixel(162, 6), qRgb(200, 20, 30)), 6);
    long long total = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) total += Distance(back.pixel(x, y), img.pixel(x, y));
    EXPECT_LT(double(total) / double(img.width() * img.height()), 4.0);
}

TEST(GifEncoding, FewColoursAreExactAndTransparencyStays) {
    QImage img(20, 10, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 5; ++y) img.setPixel(x, y, qRgb(x * 10, 100, 200 - x * 5));
    const QImage back = Decode(worldgen::EncodeGif({img}));
    for (int x = 0; x < 20; ++x) {
        EXPECT_EQ(back.pixel(x, 2), img.pixel(x, 2));
        EXPECT_EQ(qAlpha(back.pixel(x, 8)), 0);
    }
}
