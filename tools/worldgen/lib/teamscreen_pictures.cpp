// Pictures of the team screen: its two backgrounds (the squad and the match
// tactics with the formation pitch), its picture buttons with their hover
// forms, the corner icons (money, help, player history, contract), the swap
// marker of the grid's header and the shirt-number markers of the formation
// diagram.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "world/pictures.h"
#include "worldgen/lib/drawing.h"
#include "worldgen/lib/picture_archives.h"
#include "worldgen/lib/worldgen.h"

namespace worldgen {
namespace {
using namespace draw;

// The picture buttons: entry name (without ".gif"), caption, size.
struct TeamButton {
    const char* name;
    const char* caption;
    int w, h;
};
const TeamButton kButtons[] = {
    {"b_stridat", "Střídat", 74, 22},     {"b_prodat", "Prodat", 74, 22},       {"b_host", "Hostování", 74, 22},
    {"b_dorost", "Dorost", 74, 22},       {"b_zapasy", "Zápasy", 74, 22},       {"b_obchody", "Obchody", 74, 22},
    {"b_uvolnit", "Uvolnit", 74, 22},     {"b_vymenit", "Vyměnit", 74, 22},     {"b_koupit", "Koupit", 74, 22},
    {"b_pratelaky", "Přátelák", 74, 22},  {"b_rozestaveni", "Rozestavení", 105, 22},
    {"b_souper", "Soupeř", 73, 22},       {"b_pokracovat_v", "Pokračovat", 120, 29},
};

const char* const kIcons[] = {"i_penize.gif", "i_help.gif", "i_hist.gif", "i_smlouv.gif"};

void Shade(QImage& img, const QRect& r, int alpha = 60) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.setBrush(QColor(20, 20, 50, alpha));
    p.drawRoundedRect(QRectF(r), 6, 6);
}

// The squad: the grid's side is left plain (a full squad of thirty reaches
// the bottom edge), the club's side has a soft light
// behind the crest (the screen shades its finance and stadium panels itself,
// as they are not shown in every mode).
QImage SquadBackground() {
    QImage img = ScreenBackdrop();
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient glow(QPointF(571, 152), 90);
        glow.setColorAt(0, QColor(255, 255, 255, 70));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(571, 152), 90, 90);
    }
    return img;
}

// Half a pitch in the frame of the formation diagram: the halfway line at
// the top, the own goal at the bottom (defenders are drawn lowest).
void HalfPitch(QImage& img, const QRect& r) {
    const QImage grass = Pitch(r.width(), r.height(), false, 8);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(r), 5, 5);
    p.setClipPath(clip);
    p.drawImage(r.topLeft(), grass);
    p.setClipping(false);
    QPen line(QColor(240, 248, 240), 1.5);
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    const QRectF field = QRectF(r).adjusted(6, 5, -6, -5);
    p.drawRect(field);
    const double cx = field.center().x();
    p.drawArc(QRectF(cx - 26, field.top() - 26, 52, 52), 180 * 16, 180 * 16);  // centre circle
    p.drawEllipse(QPointF(cx, field.top()), 1.5, 1.5);
    const QRectF box(cx - 56, field.bottom() - 36, 112, 36);
    p.drawRect(box);
    p.drawRect(QRectF(cx - 24, field.bottom() - 13, 48, 13));
    p.drawArc(QRectF(cx - 18, box.top() - 10, 36, 20), 0, 180 * 16);
    p.drawEllipse(QPointF(cx, field.bottom() - 25), 1.5, 1.5);
    p.setPen(QPen(QColor(20, 20, 40), 1));
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRectF(cx - 14, field.bottom(), 28, 3));  // the goal
    p.setPen(QPen(QColor(20, 20, 50, 160), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(r), 5, 5);
}

// The match: a shaded box behind the tactics panel and the pitch of the
// formation diagram beside it.
QImage TacticsBackground() {
    QImage img = ScreenBackdrop();
    Shade(img, QRect(6, 300, 228, 168));
    HalfPitch(img, QRect(240, 304, 193, 161));
    return img;
}

QImage Transparent(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

void Letter(QPainter& p, const QRectF& r, const QString& text, int px, const QColor& color) {
    p.setFont(CaptionFont(px));
    p.setPen(color);
    p.drawText(r, Qt::AlignCenter, text);
}

QImage MoneyIcon() {
    QImage img = Transparent(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 84, 0), 1));
    p.setBrush(Gold);
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    Letter(p, QRectF(0, 0, 16, 16), QString::fromUtf8("€"), 11, QColor(70, 48, 0));
    return img;
}

QImage HelpIcon() {
    QImage img = Transparent(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(8, 70, 120), 1));
    p.setBrush(Sky);
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    Letter(p, QRectF(0, 0, 16, 16), QStringLiteral("?"), 12, White);
    return img;
}

// The player's history: a small chart of his seasons.
QImage HistoryIcon() {
    QImage img = Transparent(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 20, 40), 1));
    p.setBrush(Navy);
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    p.setPen(QPen(White, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(3, 13), QPointF(13, 13));
    p.drawLine(QPointF(3, 13), QPointF(3, 3));
    p.setPen(QPen(Gold, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(4, 11), QPointF(7, 7), QPointF(9.5, 9), QPointF(13, 4)}));
    return img;
}

// A new contract: a sheet with lines and a pen across it.
QImage ContractIcon() {
    QImage img = Transparent(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 60), 1));
    p.setBrush(QColor(250, 250, 240));
    p.drawRect(QRectF(2.5, 0.5, 10, 15));
    p.setPen(QPen(QColor(90, 90, 120), 1));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(4.5, 3.5 + 2.5 * i), QPointF(10.5, 3.5 + 2.5 * i));
    p.setPen(QPen(QColor(150, 30, 36), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, 14), QPointF(14.5, 6));
    p.setPen(QPen(QColor(30, 30, 30), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 15), QPointF(7, 14));
    return img;
}

// The swap mark in the grid's header: an arrow up and an arrow down.
QImage SwapMarker() {
    QImage img = Transparent(14, 13);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 30, 0), 1));
    p.setBrush(Gold);
    QPolygonF up, down;
    up << QPointF(3.5, 0.5) << QPointF(6.5, 4.5) << QPointF(4.7, 4.5) << QPointF(4.7, 12.5) << QPointF(2.3, 12.5)
       << QPointF(2.3, 4.5) << QPointF(0.5, 4.5);
    down << QPointF(10.5, 12.5) << QPointF(13.5, 8.5) << QPointF(11.7, 8.5) << QPointF(11.7, 0.5) << QPointF(9.3, 0.5)
         << QPointF(9.3, 8.5) << QPointF(7.5, 8.5);
    p.drawPolygon(up);
    p.drawPolygon(down);
    return img;
}

// A shirt-number marker of the formation diagram: a plain white shirt with
// the line-up slot's number.
QImage NumberMarker(int number) {
    QImage img = Transparent(33, 33);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shirt;
    shirt.moveTo(11, 2.5);
    shirt.lineTo(22, 2.5);
    shirt.lineTo(31.5, 9.5);
    shirt.lineTo(27.5, 15);
    shirt.lineTo(25, 13);
    shirt.lineTo(25, 30.5);
    shirt.lineTo(8, 30.5);
    shirt.lineTo(8, 13);
    shirt.lineTo(5.5, 15);
    shirt.lineTo(1.5, 9.5);
    shirt.closeSubpath();
    p.setPen(QPen(QColor(20, 20, 40), 1.2));
    p.setBrush(QColor(248, 248, 252));
    p.drawPath(shirt);
    p.setPen(QPen(QColor(57, 56, 100), 1));
    p.drawArc(QRectF(13, 0.5, 7, 5), 180 * 16, 180 * 16);  // collar
    Letter(p, QRectF(7, 10, 19, 18), QString::number(number), number >= 10 ? 11 : 13, Navy);
    return img.convertToFormat(QImage::Format_RGBA8888);
}

Step teamScreenPictures(325, "team screen pictures", [](Context& ctx) {
    EnsureDrawing();
    auto& set = ctx.data<PictureArchives>();
    set.add("stream\\btabs", "sestava.jpg", EncodeJpeg(SquadBackground()));
    set.add("stream\\btabs", "taktika.jpg", EncodeJpeg(TacticsBackground()));
    for (const TeamButton& b : kButtons) {
        const QString caption = QString::fromUtf8(b.caption);
        set.add("stream\\buttons", std::string(b.name) + ".gif", EncodeGif({ButtonFace(b.w, b.h, caption, false)}));
        set.add("stream\\buttons", std::string(b.name) + "_over.gif", EncodeGif({ButtonFace(b.w, b.h, caption, true)}));
    }
    set.add("stream\\icons", "i_penize.gif", EncodeGif({MoneyIcon()}));
    set.add("stream\\icons", "i_help.gif", EncodeGif({HelpIcon()}));
    set.add("stream\\icons", "i_hist.gif", EncodeGif({HistoryIcon()}));
    set.add("stream\\icons", "i_smlouv.gif", EncodeGif({ContractIcon()}));
    set.add("stream\\icons", "stridani.gif", EncodeGif({SwapMarker()}));
    for (int n = 2; n <= 11; ++n) set.add("stream\\hracim", std::to_string(n) + ".png", EncodePng(NumberMarker(n)));
});

// The small country flags beside a club's name ("f_" + code + ".gif"), drawn
// from the nations' flags so that both show the same colours.
Step countryFlags(335, "country flags", [](Context& ctx) {
    EnsureDrawing();
    auto& set = ctx.data<PictureArchives>();
    const auto nations = set.archives.find("update\\znaky\\vlajky");
    if (nations == set.archives.end()) return;
    const std::vector<PictureArchives::Entry> entries = nations->second;
    for (const auto& e : entries) {
        const auto dot = e.name.rfind('.');
        QImage flag;
        if (dot == std::string::npos || !flag.loadFromData(e.bytes, "PNG")) continue;
        QImage small = flag.scaled(30, 20, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
        QPainter p(&small);
        p.setPen(QColor(30, 30, 40));
        p.drawRect(0, 0, 29, 19);
        p.end();
        set.add("stream\\flags", "f_" + e.name.substr(0, dot) + ".gif", EncodeGif({small}));
    }
});

// Every picture of the team screen is in its archive, decodes and has the
// size the screen's layout gives it; every nation has its small flag.
const Rule checkTeamScreenPictures("team screen pictures", [](CheckContext& ctx) {
    struct Want {
        std::string archive, entry;
        int w, h;
    };
    std::vector<Want> wants = {{"stream\\btabs", "sestava.jpg", 640, 480}, {"stream\\btabs", "taktika.jpg", 640, 480},
                               {"stream\\buttons", "b_zpet_v.gif", 0, 29}, {"stream\\buttons", "b_zpet_v_over.gif", 0, 29},
                               {"stream\\icons", "stridani.gif", 14, 13}};
    for (const TeamButton& b : kButtons) {
        wants.push_back({"stream\\buttons", std::string(b.name) + ".gif", b.w, b.h});
        wants.push_back({"stream\\buttons", std::string(b.name) + "_over.gif", b.w, b.h});
    }
    for (const char* icon : kIcons) wants.push_back({"stream\\icons", icon, 16, 16});
    for (int n = 2; n <= 11; ++n) wants.push_back({"stream\\hracim", std::to_string(n) + ".png", 33, 33});
    for (const auto& [name, offset] : tlv::ReadArchiveIndex(ctx.path("update\\znaky\\vlajky"))) {
        const auto dot = name.rfind('.');
        if (dot != std::string::npos) wants.push_back({"stream\\flags", "f_" + name.substr(0, dot) + ".gif", 30, 20});
    }
    for (const Want& w : wants) {
        QByteArray bytes;
        if (!tlv::ReadArchiveEntry(ctx.path(w.archive), w.entry, bytes)) {
            ctx.fail(w.archive + " lacks " + w.entry);
            continue;
        }
        const QImage img = tlv::DecodePicture(bytes, tlv::KindOfName(w.entry), w.entry);
        const std::string what = w.archive + "*" + w.entry;
        if (img.isNull()) {
            ctx.fail(what + " does not decode");
            continue;
        }
        if ((w.w && img.width() != w.w) || img.height() != w.h)
            ctx.fail(what + " is " + std::to_string(img.width()) + " x " + std::to_string(img.height()) + ", not " +
                     std::to_string(w.w) + " x " + std::to_string(w.h));
        if (w.archive == "stream\\hracim" && (!tlv::IsRgbOrRgba(img) || !img.hasAlphaChannel()))
            ctx.fail(what + " is not an 8-bit RGBA PNG");
    }
});

}  // namespace
}  // namespace worldgen
