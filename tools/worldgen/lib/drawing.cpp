/*
 * Paints the building blocks of the generated pictures with QPainter: backdrops, pitches, buttons,
 * symbol tiles and outlined captions. The functions either return a new image or paint onto one
 * passed in, and the larger ones are composed of the smaller: ButtonFace and SymbolTile paint
 * their ground and then call Caption, and HeadedBackdrop lays a Pitch over ScreenBackdrop.
 * Caption, Ball and DrawSymbol open their own painter on the image, so a caller must end its
 * painter first. The one state kept between calls is the font family, picked at first use.
 */
#include "worldgen/lib/drawing.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace worldgen::draw {

const QColor PitchDark(38, 122, 52), PitchLight(52, 146, 66), Navy(57, 56, 100), Sky(14, 153, 239), Gold(236, 190, 52),
    White(255, 255, 255);

QString CaptionFamily() {
    // The static is filled once, by the first call, which needs a running QGuiApplication for the
    // font database. Text widths, and so the pictures, depend on which family is found.
    static const QString family = [] {
        const QStringList have = QFontDatabase::families();
        for (const char* f : {"Liberation Sans", "DejaVu Sans"})
            if (have.contains(QString::fromLatin1(f))) return QString::fromLatin1(f);
        // With neither family installed the first one listed is taken; an empty name leaves the
        // choice to Qt.
        return have.isEmpty() ? QString() : have.first();
    }();
    return family;
}

QFont CaptionFont(int pixelSize, bool bold) {
    QFont f(CaptionFamily());
    // Sizes are in pixels, not points, so a caption fits its box whatever the resolution of the
    // display.
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// Stripes run from top to bottom and alternate dark and light, starting dark. There must be at
// least one, since they are all that fills the new image's undefined pixels.
QImage Pitch(int w, int h, bool markings, int stripes) {
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    for (int i = 0; i < stripes; ++i) {
        // Both edges come from the same formula, so neighbours meet without a gap when the width
        // does not divide evenly: 640 in 14 stripes gives 0 to 45, 45 to 91 and at last 594 to
        // 640.
        int x0 = i * w / stripes, x1 = (i + 1) * w / stripes;
        p.fillRect(x0, 0, x1 - x0, h, i % 2 ? PitchLight : PitchDark);
    }
    if (markings) {
        p.setRenderHint(QPainter::Antialiasing);
        QPen pen(QColor(245, 250, 245), std::max(2, w / 200));
        p.setPen(pen);
        // The markings scale with the picture. At 640 x 480 the margin is 32, the penalty areas
        // are 91 x 240 and the goal areas 30 x 96, centred on the half height.
        int m = w / 20;
        p.drawRect(m, m, w - 2 * m, h - 2 * m);
        p.drawLine(w / 2, m, w / 2, h - m);
        p.drawEllipse(QPointF(w / 2.0, h / 2.0), h / 7.0, h / 7.0);
        int bw = w / 7, bh = h / 2;
        p.drawRect(m, h / 2 - bh / 2, bw, bh);
        p.drawRect(w - m - bw, h / 2 - bh / 2, bw, bh);
        p.drawRect(m, h / 2 - bh / 5, bw / 3, bh * 2 / 5);
        p.drawRect(w - m - bw / 3, h / 2 - bh / 5, bw / 3, bh * 2 / 5);
    }
    return img;
}

void Ball(QImage& img, int cx, int cy, int r) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient's centre lies up and left of the ball's, which makes it look lit from there.
    QRadialGradient g(QPointF(cx - r / 3.0, cy - r / 3.0), r * 1.3);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(190, 190, 190));
    p.setBrush(g);
    p.setPen(QPen(QColor(30, 30, 30), std::max(1, r / 12)));
    p.drawEllipse(QPointF(cx, cy), r, r);
    // A pentagon in the middle and five half patches around it.
    p.setBrush(QColor(25, 25, 25));
    // Draws a regular pentagon with corners at distance s from its centre. As y grows downwards,
    // taking off a quarter turn puts the first corner at the top when rot is 0.
    auto pent = [&](double x, double y, double s, double rot) {
        QPolygonF poly;
        for (int k = 0; k < 5; ++k) {
            double a = rot + k * 2 * M_PI / 5 - M_PI / 2;
            poly << QPointF(x + s * std::cos(a), y + s * std::sin(a));
        }
        p.drawPolygon(poly);
    };
    pent(cx, cy, r * 0.32, 0);
    // The outer patches reach about 1.1 r from the centre and are cut off at the rim. The clip is
    // set after the rim is drawn, as it would trim the outer half of that line.
    p.setClipRegion(QRegion(cx - r, cy - r, 2 * r, 2 * r, QRegion::Ellipse));
    for (int k = 0; k < 5; ++k) {
        double a = k * 2 * M_PI / 5 - M_PI / 2;
        // The turn by M_PI / 5 points one corner of the patch at the middle of the ball.
        pent(cx + r * 0.85 * std::cos(a), cy + r * 0.85 * std::sin(a), r * 0.3, M_PI / 5);
    }
}

// Draws the text eight times in translucent black, shifted by a pixel each way, and then once in
// its colour on top, so it stays readable on any ground. The size is taken as given; FittedCaption
// is the one that shrinks.
void Caption(QImage& img, const QRect& box, const QString& text, int pixelSize, const QColor& color, int flags) {
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(CaptionFont(pixelSize));
    p.setPen(QColor(0, 0, 0, 170));
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy) p.drawText(box.translated(dx, dy), flags, text);
    p.setPen(color);
    p.drawText(box, flags, text);
}

// Tries sizes from pixelSize down to 7 and takes the first that fits, on one line or else wrapped,
// so a larger wrapped text wins over a smaller single line. A competition logo's box of 75 x 32
// leaves 73 x 30 for the text.
void FittedCaption(QImage& img, const QRect& box, const QString& text, int pixelSize, const QColor& color) {
    // The outline takes a pixel on each side.
    const QRect room = box.adjusted(1, 1, -1, -1);
    for (int px = pixelSize; px >= 7; --px) {
        const QFontMetrics m(CaptionFont(px));
        if (m.horizontalAdvance(text) <= room.width() && m.height() <= room.height()) {
            Caption(img, box, text, px, color);
            return;
        }
        const QRect wrapped = m.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text);
        // Wrapping breaks between words only, so a single word too wide for the room still sticks
        // out and the next smaller size is tried.
        if (text.contains(' ') && room.contains(wrapped)) {
            Caption(img, box, text, px, color, Qt::AlignCenter | Qt::TextWordWrap);
            return;
        }
    }
    // Nothing fitted, or pixelSize was below 7: the text is drawn at 7 even if it is too large.
    Caption(img, box, text, 7, color);
}

QImage ButtonFace(int w, int h, const QString& caption, bool hover, const QColor& base) {
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, h);
    QColor top = hover ? base.lighter(170) : base.lighter(125);
    g.setColorAt(0, top);
    g.setColorAt(0.5, hover ? base.lighter(135) : base);
    g.setColorAt(1, base.darker(140));
    p.fillRect(img.rect(), g);
    p.setPen(hover ? Gold : QColor(20, 20, 40));
    // A one pixel outline covers one pixel more than its given size, so w - 1 and h - 1 keep the
    // right and bottom edges inside the image.
    p.drawRect(0, 0, w - 1, h - 1);
    p.setPen(QColor(255, 255, 255, 90));
    p.drawLine(1, 1, w - 2, 1);
    // Caption opens a second painter on this image, and Qt allows just one at a time.
    p.end();
    // The text is half the button's height but at least 9 pixels: 22 gives 11, and 16 gives 9
    // instead of 8.
    if (!caption.isEmpty()) Caption(img, img.rect(), caption, std::max(9, h * 11 / 22), hover ? Gold : White);
    return img;
}

// Shapes are placed by fractions of the box, so they scale with it. Circle radii and the star use
// the width alone, so the box should be square, as SymbolTile passes it. Lines grow thicker than
// 1.5 once the box is wider than 21.
void DrawSymbol(QImage& img, const QRectF& b, Symbol symbol, const QColor& color) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(color, std::max(1.5, b.width() / 14));
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const double x = b.x(), y = b.y(), w = b.width(), h = b.height();
    switch (symbol) {
    case Symbol::Book:
        p.drawRect(QRectF(x + w * 0.15, y + h * 0.15, w * 0.7, h * 0.7));
        p.drawLine(QPointF(x + w * 0.3, y + h * 0.15), QPointF(x + w * 0.3, y + h * 0.85));
        for (int i = 1; i <= 3; ++i) p.drawLine(QPointF(x + w * 0.4, y + h * (0.25 + 0.15 * i)), QPointF(x + w * 0.75, y + h * (0.25 + 0.15 * i)));
        break;
    case Symbol::Camera:
        p.drawRoundedRect(QRectF(x + w * 0.1, y + h * 0.3, w * 0.8, h * 0.5), 3, 3);
        p.drawEllipse(QPointF(x + w * 0.5, y + h * 0.55), w * 0.16, w * 0.16);
        p.drawRect(QRectF(x + w * 0.35, y + h * 0.2, w * 0.3, h * 0.1));
        break;
    case Symbol::Chart:
        p.drawLine(QPointF(x + w * 0.1, y + h * 0.9), QPointF(x + w * 0.9, y + h * 0.9));
        p.drawLine(QPointF(x + w * 0.1, y + h * 0.9), QPointF(x + w * 0.1, y + h * 0.1));
        p.drawPolyline(QPolygonF({QPointF(x + w * 0.15, y + h * 0.7), QPointF(x + w * 0.4, y + h * 0.5), QPointF(x + w * 0.6, y + h * 0.6),
                                  QPointF(x + w * 0.85, y + h * 0.2)}));
        break;
    case Symbol::Scroll:
        p.drawRect(QRectF(x + w * 0.2, y + h * 0.1, w * 0.6, h * 0.8));
        for (int i = 0; i < 4; ++i) p.drawLine(QPointF(x + w * 0.3, y + h * (0.25 + 0.15 * i)), QPointF(x + w * 0.7, y + h * (0.25 + 0.15 * i)));
        break;
    case Symbol::Globe:
        p.drawEllipse(b.adjusted(w * 0.1, h * 0.1, -w * 0.1, -h * 0.1));
        // A narrower ellipse of the same height stands for the meridians.
        p.drawEllipse(b.adjusted(w * 0.32, h * 0.1, -w * 0.32, -h * 0.1));
        p.drawLine(QPointF(x + w * 0.1, y + h * 0.5), QPointF(x + w * 0.9, y + h * 0.5));
        break;
    case Symbol::Arrow:
        p.drawLine(QPointF(x + w * 0.5, y + h * 0.1), QPointF(x + w * 0.5, y + h * 0.8));
        p.drawPolyline(QPolygonF({QPointF(x + w * 0.25, y + h * 0.55), QPointF(x + w * 0.5, y + h * 0.82), QPointF(x + w * 0.75, y + h * 0.55)}));
        p.drawLine(QPointF(x + w * 0.15, y + h * 0.92), QPointF(x + w * 0.85, y + h * 0.92));
        break;
    case Symbol::Cross:
        p.drawLine(QPointF(x + w * 0.25, y + h * 0.25), QPointF(x + w * 0.75, y + h * 0.75));
        p.drawLine(QPointF(x + w * 0.75, y + h * 0.25), QPointF(x + w * 0.25, y + h * 0.75));
        break;
    case Symbol::Square:
        p.drawRect(QRectF(x + w * 0.25, y + h * 0.25, w * 0.5, h * 0.5));
        break;
    case Symbol::Minus:
        p.drawLine(QPointF(x + w * 0.25, y + h * 0.7), QPointF(x + w * 0.75, y + h * 0.7));
        break;
    case Symbol::Panel:
        p.drawRect(QRectF(x + w * 0.2, y + h * 0.25, w * 0.6, h * 0.5));
        p.drawLine(QPointF(x + w * 0.38, y + h * 0.25), QPointF(x + w * 0.38, y + h * 0.75));
        break;
    case Symbol::People:
        p.drawEllipse(QPointF(x + w * 0.35, y + h * 0.3), w * 0.12, w * 0.12);
        p.drawEllipse(QPointF(x + w * 0.65, y + h * 0.3), w * 0.12, w * 0.12);
        // Qt counts arc angles in sixteenths of a degree; 0 to 180 * 16 is the upper half, which
        // forms the shoulders.
        p.drawArc(QRectF(x + w * 0.15, y + h * 0.5, w * 0.4, h * 0.5), 0, 180 * 16);
        p.drawArc(QRectF(x + w * 0.45, y + h * 0.5, w * 0.4, h * 0.5), 0, 180 * 16);
        break;
    case Symbol::Star: {
        QPolygonF star;
        for (int k = 0; k < 10; ++k) {
            // Ten corners 36 degrees apart alternate between the outer and inner radius, beginning
            // with a point at the top.
            double a = k * M_PI / 5 - M_PI / 2, r = (k % 2 ? 0.18 : 0.4) * w;
            star << QPointF(x + w / 2 + r * std::cos(a), y + h / 2 + r * std::sin(a));
        }
        p.drawPolygon(star);
        break;
    }
    }
}

QImage SymbolTile(int w, int h, Symbol symbol, const QString& caption, bool hover, const QColor& base) {
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, hover ? base.lighter(150) : base.lighter(110));
    g.setColorAt(1, hover ? base.lighter(115) : base.darker(130));
    p.fillRect(img.rect(), g);
    p.setPen(hover ? Gold : base.darker(170));
    p.drawRect(0, 0, w - 1, h - 1);
    p.end();
    // Without a caption the symbol has the whole tile. A captioned 100 x 80 tile gives 16 to the
    // text, and the symbol's side is 0.62 of the remaining 64, about 39.7.
    const int capH = caption.isEmpty() ? 0 : std::max(11, h / 5);
    const double side = std::min(w, h - capH) * 0.62;
    DrawSymbol(img, QRectF((w - side) / 2, (h - capH - side) / 2 + 1, side, side), symbol, hover ? Gold : White);
    if (capH) Caption(img, QRect(0, h - capH - 2, w, capH), caption, capH - 2, hover ? Gold : White);
    return img;
}

QImage Strip(int w, int h, const QColor& top, const QColor& bottom) {
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(img.rect(), g);
    return img;
}

// The top colour is the BGR value 12358033 (hex BC9191) with its bytes in RGB order. The checker
// rules compare backgrounds with this 640 x 480 size.
QImage ScreenBackdrop() { return Strip(640, 480, QColor(0x91, 0x91, 0xBC), QColor(0x5E, 0x5E, 0x8A)); }

QImage HeadedBackdrop() {
    QImage img = ScreenBackdrop();
    QPainter p(&img);
    p.setOpacity(0.5);
    p.drawImage(0, 0, Pitch(640, 46, false, 14));
    // Opacity stays set on the painter, so it is put back to keep the gold line solid.
    p.setOpacity(1.0);
    p.setPen(QPen(Gold, 2));
    p.drawLine(0, 47, 640, 47);
    return img;
}

QImage Filler(int w, int h, const QColor& base, int variant) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(base);
    QPainter p(&img);
    // Variants 0, 1 and 2 lighten the lines by 108, 109 and 110 percent, and 3 starts over at 108.
    p.setPen(base.lighter(108 + variant % 3));
    // Starting at -h lets the slanted lines cover the lower left corner too, which lines from x 0
    // would miss.
    for (int i = -h; i < w; i += 4) p.drawLine(i, 0, i + h, h);
    return img;
}

}  // namespace worldgen::draw
