// Pictures of the league table and round fixtures screens: the background
// "prehled.jpg", the picture buttons (show squad, watch and do not watch a
// match) with their hover pictures, the small money and help icons, the zone
// icons of the table rows, the league logos ("i_" + league key + ".png"), the
// national logos ("i_s_" + country code + ".png") and the logos of the
// statistics lists. The back and show buttons and the round arrows come with
// the career screen's pictures.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>

#include "platform/core/text.h"
#include "world/pictures.h"
#include "worldgen/lib/drawing.h"
#include "worldgen/lib/nations.h"
#include "worldgen/lib/picture_archives.h"
#include "worldgen/lib/world_checked.h"
#include "worldgen/lib/world_leagues.h"
#include "worldgen/lib/worldgen.h"

namespace worldgen {
namespace {
using namespace draw;

// The screens' background colour (Windows value 12358033).
const QColor kScreen(0x91, 0x91, 0xBC);

uint32_t Hash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

QImage Transparent(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

QImage Rgba(const QImage& img) { return img.convertToFormat(QImage::Format_RGBA8888); }

// The screen colour in the middle where the grids stand, a darker band at the
// top behind the heading and one at the bottom behind the buttons, with the
// faint lines of a pitch in between.
QImage OverviewBackground() {
    QImage img(640, 480, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(img.rect(), kScreen);
    QLinearGradient top(0, 0, 0, 44);
    top.setColorAt(0, QColor(40, 38, 82));
    top.setColorAt(1, QColor(92, 90, 150));
    p.fillRect(QRect(0, 0, 640, 44), top);
    QLinearGradient bottom(0, 440, 0, 480);
    bottom.setColorAt(0, QColor(92, 90, 150));
    bottom.setColorAt(1, QColor(40, 38, 82));
    p.fillRect(QRect(0, 440, 640, 40), bottom);
    p.setPen(QPen(QColor(236, 190, 52), 2));
    p.drawLine(0, 44, 640, 44);
    p.drawLine(0, 439, 640, 439);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 38), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(24, 64, 592, 356));
    p.drawLine(QPointF(320, 64), QPointF(320, 420));
    p.drawEllipse(QPointF(320, 242), 56, 56);
    p.drawRect(QRectF(24, 162, 80, 160));
    p.drawRect(QRectF(536, 162, 80, 160));
    return img;
}

// A button face with a box at its left: ticked while the match is marked to
// be watched ("Sledovat"), crossed while it is not ("Nesledovat").
QImage WatchButton(bool watched, bool hover) {
    const int w = 100, h = 22;
    QImage img = ButtonFace(w, h, QString(), hover);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box(6, 5, 12, 12);
        p.setPen(QPen(hover ? Gold : White, 1.2));
        p.setBrush(QColor(30, 30, 60));
        p.drawRect(box);
        QPen mark(watched ? QColor(90, 220, 90) : QColor(235, 90, 90), 2.2);
        mark.setCapStyle(Qt::RoundCap);
        p.setPen(mark);
        if (watched) {
            p.drawLine(QPointF(8.5, 11), QPointF(11.5, 14.5));
            p.drawLine(QPointF(11.5, 14.5), QPointF(16, 7.5));
        } else {
            p.drawLine(QPointF(9, 8), QPointF(15, 14));
            p.drawLine(QPointF(15, 8), QPointF(9, 14));
        }
    }
    Caption(img, QRect(20, 0, w - 22, h), watched ? QStringLiteral("Sledovat") : QStringLiteral("Nesledovat"), 11,
            hover ? Gold : White);
    return img;
}

// A gold coin with the euro sign.
QImage MoneyIcon() {
    QImage img = Transparent(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(6, 5), 10);
    g.setColorAt(0, QColor(255, 236, 140));
    g.setColorAt(1, QColor(200, 150, 20));
    p.setBrush(g);
    p.setPen(QPen(QColor(110, 80, 10), 1));
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setFont(CaptionFont(11));
    p.setPen(QColor(90, 60, 0));
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::fromUtf8("€"));
    return img;
}

// A blue disc with a question mark.
QImage HelpIcon() {
    QImage img = Transparent(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(30, 110, 210));
    p.setPen(QPen(White, 1));
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setFont(CaptionFont(12));
    p.setPen(White);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
    return img;
}

// Zone icons of the table rows (15 x 15, drawn in the club column's right
// end): a white arrow on a dark disc, up for promotion and down for
// relegation, and a white star on a dark disc for the European places.
enum class Zone { Promotion, Relegation, Champions, Europa };

QImage ZoneIconPicture(Zone zone) {
    QImage img = Transparent(15, 15);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor disc = zone == Zone::Promotion    ? QColor(20, 100, 30)
                        : zone == Zone::Relegation ? QColor(150, 20, 30)
                        : zone == Zone::Champions  ? QColor(20, 30, 110)
                                                   : QColor(190, 90, 0);
    p.setBrush(disc);
    p.setPen(QPen(White, 1));
    p.drawEllipse(QRectF(0.5, 0.5, 14, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(White);
    QPolygonF shape;
    if (zone == Zone::Promotion) shape << QPointF(7.5, 3) << QPointF(12, 9) << QPointF(9.3, 9) << QPointF(9.3, 12)
                                       << QPointF(5.7, 12) << QPointF(5.7, 9) << QPointF(3, 9);
    else if (zone == Zone::Relegation) shape << QPointF(7.5, 12) << QPointF(12, 6) << QPointF(9.3, 6) << QPointF(9.3, 3)
                                             << QPointF(5.7, 3) << QPointF(5.7, 6) << QPointF(3, 6);
    else
        for (int k = 0; k < 10; ++k) {
            const double a = -M_PI / 2 + k * M_PI / 5;
            const double r = k % 2 ? 2.4 : 5.6;
            shape << QPointF(7.5 + r * std::cos(a), 7.8 + r * std::sin(a));
        }
    p.drawPolygon(shape);
    return img;
}

// A shield of 64 x 64 in two colours with a short text and a line below it.
QImage Shield(const QColor& a, const QColor& b, const QString& big, const QString& small) {
    QImage img = Transparent(64, 64);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath s;
        s.moveTo(6, 4);
        s.lineTo(58, 4);
        s.lineTo(58, 30);
        s.cubicTo(58, 48, 44, 56, 32, 61);
        s.cubicTo(20, 56, 6, 48, 6, 30);
        s.closeSubpath();
        QLinearGradient g(0, 4, 0, 61);
        g.setColorAt(0, a.lighter(130));
        g.setColorAt(1, a.darker(130));
        p.setBrush(g);
        p.setPen(QPen(QColor(20, 20, 40), 2));
        p.drawPath(s);
        p.setClipPath(s);
        p.setPen(Qt::NoPen);
        p.setBrush(b);
        p.drawRect(QRectF(0, 40, 64, 8));
    }
    Caption(img, QRect(6, 8, 52, 30), big, 20);
    if (!small.isEmpty()) Caption(img, QRect(6, 38, 52, 12), small, 9);
    return img;
}

const QColor kLogoColours[] = {QColor(160, 30, 40), QColor(20, 60, 140), QColor(20, 110, 60), QColor(200, 120, 10),
                               QColor(90, 30, 120), QColor(0, 110, 140), QColor(60, 60, 60), QColor(150, 40, 100)};

QImage LeagueLogo(const std::string& key, const std::string& country, int division) {
    const uint32_t h = Hash(country);
    const QColor a = kLogoColours[h % 8];
    QColor b = kLogoColours[(h / 8) % 8];
    if (b == a) b = Gold;
    return Shield(a, b, QString::fromStdString(tlv::AnsiUpper(country.empty() ? key : country)),
                  QString::number(division) + QStringLiteral(". LIGA"));
}

QImage NationalLogo(const std::string& code) {
    const uint32_t h = Hash(code);
    const QColor a = kLogoColours[(h / 64) % 8];
    return Shield(a, a.darker(180), QString::fromStdString(code), QStringLiteral("REPRE"));
}

// The logos of the statistics lists: a ball flying into a goal (scorers),
// a goalkeeper's glove (goalkeepers) and a star of the marks.
QImage ListLogo(int kind) {
    QImage img = Transparent(64, 64);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(57, 56, 100));
        p.setPen(QPen(Gold, 2));
        p.drawEllipse(QRectF(2, 2, 60, 60));
        if (kind == 0) {
            p.setPen(QPen(White, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(14, 16, 36, 22));
            p.setPen(QPen(QColor(255, 255, 255, 110), 1));
            for (int x = 20; x < 50; x += 6) p.drawLine(QPointF(x, 16), QPointF(x, 38));
            for (int y = 22; y < 38; y += 6) p.drawLine(QPointF(14, y), QPointF(50, y));
        } else if (kind == 1) {
            p.setPen(QPen(QColor(20, 20, 20), 1.5));
            p.setBrush(QColor(240, 200, 40));
            QPainterPath glove;
            glove.addRoundedRect(QRectF(20, 26, 24, 24), 6, 6);
            for (int f = 0; f < 4; ++f) glove.addRoundedRect(QRectF(20 + f * 6, 12 + (f == 0 || f == 3 ? 4 : 0), 5, 18), 2.5, 2.5);
            glove.addRoundedRect(QRectF(12, 30, 10, 6), 3, 3);
            p.drawPath(glove.simplified());
        } else {
            QPolygonF star;
            for (int k = 0; k < 10; ++k) {
                const double a = -M_PI / 2 + k * M_PI / 5;
                const double r = k % 2 ? 9 : 22;
                star << QPointF(32 + r * std::cos(a), 30 + r * std::sin(a));
            }
            p.setPen(QPen(QColor(120, 80, 0), 1.5));
            p.setBrush(Gold);
            p.drawPolygon(star);
        }
    }
    if (kind == 0) Ball(img, 38, 44, 9);
    const QString caption = kind == 0 ? QStringLiteral("GÓLY") : kind == 1 ? QStringLiteral("NULY") : QStringLiteral("ZNÁMKY");
    Caption(img, QRect(4, 48, 56, 14), caption, 10);
    return img;
}

Step tablePictures(335, "table screen pictures", [](Context& ctx) {
    EnsureDrawing();
    auto& set = ctx.data<PictureArchives>();
    set.add("stream\\btabs", "prehled.jpg", EncodeJpeg(OverviewBackground()));
    set.add("stream\\buttons", "b_ukazat_sestavu.gif",
            EncodeGif({ButtonFace(124, 22, QStringLiteral("Ukázat sestavu"), false)}));
    set.add("stream\\buttons", "b_ukazat_sestavu_over.gif",
            EncodeGif({ButtonFace(124, 22, QStringLiteral("Ukázat sestavu"), true)}));
    // The day's fixtures and results screens go on with Continue.
    set.add("stream\\buttons", "b_pokracovat.gif", EncodeGif({ButtonFace(74, 22, QStringLiteral("Pokračovat"), false)}));
    set.add("stream\\buttons", "b_pokracovat_over.gif", EncodeGif({ButtonFace(74, 22, QStringLiteral("Pokračovat"), true)}));
    set.add("stream\\buttons", "b_sledovat.gif", EncodeGif({WatchButton(true, false)}));
    set.add("stream\\buttons", "b_sledovat_over.gif", EncodeGif({WatchButton(true, true)}));
    set.add("stream\\buttons", "b_nesledovat.gif", EncodeGif({WatchButton(false, false)}));
    set.add("stream\\buttons", "b_nesledovat_over.gif", EncodeGif({WatchButton(false, true)}));
    set.add("stream\\icons", "i_penize_m.gif", EncodeGif({MoneyIcon()}));
    set.add("stream\\icons", "i_help_m.gif", EncodeGif({HelpIcon()}));
    set.add("stream\\icons", "promotion.png", EncodePng(Rgba(ZoneIconPicture(Zone::Promotion))));
    set.add("stream\\icons", "relegation.png", EncodePng(Rgba(ZoneIconPicture(Zone::Relegation))));
    set.add("stream\\icons", "champions_league.png", EncodePng(Rgba(ZoneIconPicture(Zone::Champions))));
    set.add("stream\\icons", "europa_league.png", EncodePng(Rgba(ZoneIconPicture(Zone::Europa))));
    const char* lists[] = {"i_strelci.png", "i_brankari.png", "i_znamky.png"};
    for (int k = 0; k < 3; ++k) set.add("update\\znaky\\logos", lists[k], EncodePng(Rgba(ListLogo(k))));
    for (const auto& l : ctx.data<GenWorld>().leagues) {
        if (l.key == "jine") continue;
        set.add("update\\znaky\\logos", "i_" + l.key + ".png", EncodePng(Rgba(LeagueLogo(l.key, l.country, l.division))));
    }
    for (const auto& n : ctx.data<WorldNations>().nations)
        set.add("update\\znaky\\logos", "i_s_" + n.code + ".png", EncodePng(Rgba(NationalLogo(n.code))));
});

// Every picture the two screens load is in its archive, decodes and has the
// size the screens lay out: the background fills the screen, the zone icons
// fit a table row, the logos are square.
const Rule checkTablePictures("table screen pictures", [](CheckContext& ctx) {
    struct Want {
        std::string archive, entry;
        int w = 0, h = 0;  // 0 = any size
    };
    std::vector<Want> wants = {{"stream\\btabs", "prehled.jpg", 640, 480}};
    for (const char* b : {"b_zpet", "b_pokracovat", "b_ukazat", "b_ukazat_sestavu", "b_sledovat", "b_nesledovat"}) {
        wants.push_back({"stream\\buttons", std::string(b) + ".gif"});
        wants.push_back({"stream\\buttons", std::string(b) + "_over.gif"});
    }
    for (const char* a : {"sipka_left", "sipka_right"}) {
        wants.push_back({"stream\\icons", std::string(a) + ".gif"});
        wants.push_back({"stream\\icons", std::string(a) + "_over.gif"});
    }
    wants.push_back({"stream\\icons", "i_penize_m.gif", 16, 16});
    wants.push_back({"stream\\icons", "i_help_m.gif", 16, 16});
    for (const char* z : {"promotion.png", "relegation.png", "champions_league.png", "europa_league.png"})
        wants.push_back({"stream\\icons", z, 15, 15});
    for (const char* l : {"i_strelci.png", "i_brankari.png", "i_znamky.png"}) wants.push_back({"update\\znaky\\logos", l, 64, 64});
    const CheckedWorld& world = ReadCheckedWorld(ctx);
    for (const auto& l : world.leagues) {
        if (l.league.Key == "jine") continue;  // the other teams are never a league being played
        wants.push_back({"update\\znaky\\logos", "i_" + l.league.Key.str() + ".png", 64, 64});
        if (!l.league.CountryCode.empty())
            wants.push_back({"update\\znaky\\logos", "i_s_" + l.league.CountryCode.str() + ".png", 64, 64});
    }
    for (const auto& [code, name] : world.nations) wants.push_back({"update\\znaky\\logos", "i_s_" + code + ".png", 64, 64});
    for (const Want& w : wants) {
        QByteArray bytes;
        if (!tlv::ReadArchiveEntry(ctx.path(w.archive), w.entry, bytes)) {
            ctx.fail(w.archive + " lacks " + w.entry);
            continue;
        }
        const QImage img = tlv::DecodePicture(bytes, tlv::KindOfName(w.entry), w.entry);
        if (img.isNull()) ctx.fail(w.archive + "*" + w.entry + " does not decode");
        else if (w.w > 0 && img.size() != QSize(w.w, w.h))
            ctx.fail(w.archive + "*" + w.entry + " is not " + std::to_string(w.w) + " x " + std::to_string(w.h));
        else if (tlv::KindOfName(w.entry) == tlv::PictureKind::Png && !tlv::IsRgbOrRgba(img))
            ctx.fail(w.archive + "*" + w.entry + " is not an 8-bit RGB or RGBA PNG");
    }
});

}  // namespace
}  // namespace worldgen
