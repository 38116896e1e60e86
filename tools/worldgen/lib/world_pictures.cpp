// Kits, crests and flags of the generated world, drawn from the clubs' colours
// and names: per league country the kit archive update\dresy\<code>dresy and
// the crest archive update\znaky\<code>znk, the same for the other teams
// ("jinedresy", "jineznk"), the national kits update\dresy\dresyrepre (with the
// two neutral fallback kits "fij.png" and "zim.png") and the national flags
// update\znaky\vlajky. Every entry is a square 8-bit RGB or RGBA PNG named key
// or code + ".png" (crests 128 pixels, the others 48).
#include <QPainter>
#include <QPainterPath>

#include "platform/core/text.h"
#include "worldgen/lib/drawing.h"
#include "worldgen/lib/nations.h"
#include "worldgen/lib/picture_archives.h"
#include "worldgen/lib/world_leagues.h"

namespace worldgen {
namespace {

constexpr int kSize = 48;

QColor Rgb(uint32_t c) { return QColor(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)); }

QImage Canvas() {
    QImage img(kSize, kSize, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

QImage Finish(const QImage& img) { return img.convertToFormat(QImage::Format_RGBA8888); }

// A shirt in the two colours, with a band of the second colour.
QImage Kit(const QColor& body, const QColor& trim, int pattern) {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shirt;
    shirt.moveTo(16, 4);
    shirt.lineTo(32, 4);
    shirt.lineTo(46, 14);
    shirt.lineTo(40, 22);
    shirt.lineTo(36, 19);
    shirt.lineTo(36, 44);
    shirt.lineTo(12, 44);
    shirt.lineTo(12, 19);
    shirt.lineTo(8, 22);
    shirt.lineTo(2, 14);
    shirt.closeSubpath();
    p.setPen(QPen(QColor(20, 20, 20), 1.2));
    p.setBrush(body);
    p.drawPath(shirt);
    p.setClipPath(shirt);
    p.setPen(Qt::NoPen);
    p.setBrush(trim);
    switch (pattern % 3) {
        case 0: p.drawRect(QRectF(0, 22, kSize, 7)); break;           // band
        case 1:
            for (int x = 14; x < 36; x += 8) p.drawRect(QRectF(x, 0, 4, kSize));  // stripes
            break;
        default: p.drawRect(QRectF(24, 0, 24, kSize)); break;         // halves
    }
    p.setClipping(false);
    p.setBrush(trim);
    p.drawEllipse(QRectF(20, 2, 8, 5));  // collar
    p.end();
    return Finish(img);
}

// A shield in the club's colours with its initials, drawn large enough for
// the screens that show a club's crest big (they scale it down elsewhere).
constexpr int kCrestSize = 128;

QImage Crest(const QColor& a, const QColor& b, const QString& initials) {
    QImage img(kCrestSize, kCrestSize, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const double k = double(kCrestSize) / kSize;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(k, k);
    QPainterPath shield;
    shield.moveTo(6, 4);
    shield.lineTo(42, 4);
    shield.lineTo(42, 24);
    shield.quadTo(42, 38, 24, 45);
    shield.quadTo(6, 38, 6, 24);
    shield.closeSubpath();
    p.setPen(QPen(QColor(15, 15, 15), 2));
    p.setBrush(a);
    p.drawPath(shield);
    p.setClipPath(shield);
    p.setPen(Qt::NoPen);
    p.setBrush(b);
    p.drawRect(QRectF(6, 4, 36, 12));
    p.end();
    const QColor text = a.lightness() > 150 ? QColor(20, 20, 20) : QColor(255, 255, 255);
    const auto at = [k](double v) { return int(v * k + 0.5); };
    draw::Caption(img, QRect(at(6), at(16), at(36), at(24)), initials, at(14), text);
    return Finish(img);
}

// Three stripes of a nation's colours.
QImage Flag(const QColor& a, const QColor& b, const QColor& c, bool vertical) {
    QImage img(kSize, kSize, QImage::Format_RGB32);
    QPainter p(&img);
    const QColor colours[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        QRect r = vertical ? QRect(i * kSize / 3, 0, kSize / 3 + 1, kSize) : QRect(0, i * kSize / 3, kSize, kSize / 3 + 1);
        p.fillRect(r, colours[i]);
    }
    p.setPen(QColor(40, 40, 40));
    p.drawRect(0, 0, kSize - 1, kSize - 1);
    p.end();
    return img.convertToFormat(QImage::Format_RGB888);
}

QString Initials(const std::string& name) {
    QString out;
    for (const QString& w : QString::fromStdString(name).split(' ', Qt::SkipEmptyParts))
        if (w[0].isLetter() && out.size() < 3) out += w[0].toUpper();
    return out.isEmpty() ? QStringLiteral("FC") : out;
}

uint32_t Hash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

const uint32_t kFlagColours[] = {0xCE1126, 0xFFFFFF, 0x002395, 0x009246, 0xFCD116, 0x000000, 0x0072CE, 0xEF3340};

void DrawWorldPictures(Context& ctx) {
    EnsureDrawing();
    const GenWorld& w = ctx.data<GenWorld>();
    PictureArchives& set = ctx.data<PictureArchives>();
    for (const auto& l : w.leagues) {
        const std::string prefix = l.key == "jine" ? "jine" : tlv::AnsiLower(l.country);
        for (const auto& c : l.clubs) {
            const int pattern = int(Hash(c.key) % 3);
            set.add("update\\dresy\\" + prefix + "dresy", c.key + ".png", EncodePng(Kit(Rgb(c.colour1), Rgb(c.colour2), pattern)));
            set.add("update\\znaky\\" + prefix + "znk", c.key + ".png", EncodePng(Crest(Rgb(c.colour1), Rgb(c.colour2), Initials(c.name))));
        }
    }
    const WorldNations& nations = ctx.data<WorldNations>();
    for (const auto& n : nations.nations) {
        const uint32_t h = Hash(n.code);
        const QColor a = Rgb(kFlagColours[h % 8]);
        QColor b = Rgb(kFlagColours[(h / 8) % 8]);
        QColor c = Rgb(kFlagColours[(h / 64) % 8]);
        if (b == a) b = Rgb(0xFFFFFF) == a ? Rgb(0x000000) : Rgb(0xFFFFFF);
        if (c == b) c = a;
        set.add("update\\znaky\\vlajky", n.code + ".png", EncodePng(Flag(a, b, c, (h >> 12) & 1)));
        set.add("update\\dresy\\dresyrepre", n.code + ".png", EncodePng(Kit(a, b, int((h >> 13) % 3))));
    }
    // The neutral kits that replace a missing or clashing kit.
    set.add("update\\dresy\\dresyrepre", "fij.png", EncodePng(Kit(QColor(240, 240, 240), QColor(30, 30, 120), 0)));
    set.add("update\\dresy\\dresyrepre", "zim.png", EncodePng(Kit(QColor(30, 120, 40), QColor(250, 210, 0), 0)));
}

Step step(330, "kits, crests and flags", &DrawWorldPictures);

}  // namespace
}  // namespace worldgen
