// Pictures of the title screen and the league and club chooser: the title
// background and its six animated buttons, the web-page pictures, the
// chooser's background, plates, league buttons and OK / squad / Back buttons,
// and a flag per league country.
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <set>

#include "platform/core/text.h"
#include "worldgen/lib/drawing.h"
#include "worldgen/lib/newgame_world.h"
#include "worldgen/lib/picture_archives.h"
#include "worldgen/lib/worldgen.h"

namespace worldgen {
namespace {
using namespace draw;

// Painted from back to front: sky, pitch, floodlights, menu panel, and the captions last. Each
// layer covers the one before, so the order of the blocks matters.
QImage TitleBackground() {
    QImage img(640, 480, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 480);
    sky.setColorAt(0, QColor(10, 14, 46));
    sky.setColorAt(0.55, QColor(52, 56, 120));
    sky.setColorAt(1, QColor(20, 70, 30));
    p.fillRect(img.rect(), sky);
    // A pitch seen from the stands, below the menu.
    QPolygonF field({QPointF(0, 480), QPointF(640, 480), QPointF(520, 350), QPointF(120, 350)});
    p.setBrush(PitchDark);
    p.setPen(Qt::NoPen);
    p.drawPolygon(field);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(QPointF(320, 350), QPointF(320, 480));
    p.setBrush(Qt::NoBrush);
    // The centre circle is 80 wide and 28 high in radius, flattened to match the pitch, which
    // narrows from 640 pixels at the bottom to 400 at the top.
    p.drawEllipse(QPointF(320, 420), 80, 28);
    for (int x : {40, 600}) {
        QRadialGradient glow(QPointF(x, 30), 90);
        glow.setColorAt(0, QColor(255, 255, 225, 220));
        // The glow reaches zero opacity at radius 90, exactly the radius of the ellipse below, so
        // no edge shows. Change the two together.
        glow.setColorAt(1, QColor(255, 255, 225, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(x, 30), 90, 90);
    }
    // The panel behind the six menu lines.
    p.setBrush(QColor(0, 0, 0, 120));
    // Leaves room for six MenuLine pictures: 432 of 452 pixels in width and 6 * 22 = 132 of 150 in
    // height. It ends at row 340, just above the pitch.
    p.drawRoundedRect(QRect(91, 190, 452, 150), 10, 10);
    // Qt allows one active painter on an image, so this one is closed before Caption is handed the
    // same image.
    p.end();
    Caption(img, QRect(0, 40, 640, 80), QStringLiteral("TALVORA"), 64, White);
    Caption(img, QRect(0, 118, 640, 40), QStringLiteral("fotbalový manažer"), 24, Gold);
    return img;
}

QImage MenuLine(const QString& caption, bool hover) {
    QImage img(432, 22, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. The plain line paints nothing but its caption, so
    // without this fill its background would be noise.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (hover) {
        QLinearGradient g(0, 0, 432, 0);
        g.setColorAt(0, QColor(212, 175, 55, 0));
        g.setColorAt(0.5, QColor(212, 175, 55, 200));
        g.setColorAt(1, QColor(212, 175, 55, 0));
        p.fillRect(img.rect(), g);
    }
    p.end();
    Caption(img, img.rect(), caption, 17, hover ? QColor(20, 20, 40) : White);
    return img;
}

QImage WebPicture(int w, int h, Symbol s, const QString& caption) { return SymbolTile(w, h, s, caption, false, Navy); }

QImage Plate() {
    QImage img(164, 20, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 164, 0);
    g.setColorAt(0, QColor(40, 42, 90));
    g.setColorAt(1, QColor(70, 72, 130));
    p.fillRect(img.rect(), g);
    p.setPen(QColor(150, 150, 200));
    // An outline drawn with a one-pixel pen covers one pixel more than the given size, so 163 by
    // 19 frames the full 164 by 20 picture.
    p.drawRect(0, 0, 163, 19);
    return img;
}

// A league button: a caption on a coloured face; the neutral button of a
// missing division is grey without a caption.
QImage LeagueButton(int w, const QString& caption, bool hover, const QColor& base) {
    QImage img(w, 20, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 20);
    // The hover face is brightened first and the gradient is then derived from it, so both states
    // keep the same shading from light at the top to dark at the bottom.
    const QColor c = hover ? base.lighter(140) : base;
    g.setColorAt(0, c.lighter(120));
    g.setColorAt(1, c.darker(120));
    p.fillRect(img.rect(), g);
    p.setPen(hover ? Gold : QColor(20, 20, 40));
    p.drawRect(0, 0, w - 1, 19);
    p.end();
    if (!caption.isEmpty()) Caption(img, img.rect(), caption, 12, White);
    return img;
}

QImage EuropeFlag() {
    QImage img(28, 20, QImage::Format_RGB32);
    img.fill(QColor(0, 51, 153));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(255, 204, 0));
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 12; ++k) {
        const double a = k * 3.14159265 / 6;
        // Twelve dots, 30 degrees apart, on a circle of radius 6.5 round the centre (14, 10): k =
        // 0 lies at (20.5, 10) and k = 3 at (14, 16.5).
        p.drawEllipse(QPointF(14 + 6.5 * std::cos(a), 10 + 6.5 * std::sin(a)), 1.2, 1.2);
    }
    return img;
}

// A tricolour from the code's letters, horizontal or vertical.
QImage CountryFlag(const std::string& code) {
    static const QColor palette[] = {QColor(206, 17, 38), Qt::white, QColor(0, 56, 147), QColor(0, 122, 61),
                                     QColor(255, 206, 0), Qt::black, QColor(0, 155, 223), QColor(239, 125, 0)};
    unsigned h = 0;
    // Unsigned arithmetic wraps round without undefined behaviour, and reading the bytes as
    // unsigned char keeps the result independent of whether plain char is signed.
    for (unsigned char c : code) h = h * 31 + c;
    QImage img(27, 18, QImage::Format_RGB32);
    QPainter p(&img);
    const bool vertical = h & 1;
    for (int k = 0; k < 3; ++k) {
        // Bit 0 chose the direction; each band then takes its own three bits, from bit 1, 4 and 7
        // on. Three bits give 0..7, so the palette must keep eight entries or the modulus must
        // change with it.
        const QColor c = palette[(h >> (3 * k + 1)) % 8];
        if (vertical) p.fillRect(k * 9, 0, 9, 18, c);
        else p.fillRect(0, k * 6, 27, 6, c);
    }
    return img;
}

QImage Background() {
    QImage img(640, 480, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 640, 480);
    g.setColorAt(0, QColor(26, 28, 66));
    g.setColorAt(1, QColor(60, 62, 118));
    p.fillRect(img.rect(), g);
    p.setBrush(QColor(0, 0, 0, 90));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRect(392, 4, 242, 472), 8, 8);  // behind the club list
    p.drawRoundedRect(QRect(12, 4, 372, 394), 8, 8);   // behind the country rows
    p.end();
    Caption(img, QRect(12, 400, 372, 24), QStringLiteral("Vyberte ligu a klub"), 16, Gold);
    return img;
}

// Everything goes into the shared PictureArchives. The country flags at the end also need the
// generated world files in the output directory, and the nations' flags if they are to be used, so
// both must exist before this step runs.
Step pictures(850, "title and chooser pictures", [](Context& ctx) {
    EnsureDrawing();
    auto& set = ctx.data<PictureArchives>();
    set.add("stream\\bmain", "start.jpg", EncodeJpeg(TitleBackground()));
    const char* names[6] = {"nova", "scenar", "nahrat", "historie", "credits", "konec"};
    const char* captions[6] = {"Nová hra", "Scénáře", "Nahrát hru", "Historie", "Autoři", "Konec"};
    for (int i = 0; i < 6; ++i) {
        // The captions are narrow literals with Czech letters, so they are decoded as UTF-8
        // explicitly; a Latin-1 conversion would garble them.
        const QString c = QString::fromUtf8(captions[i]);
        // The digit before the extension is the state: b_nova0.gif is the plain line and
        // b_nova1.gif the highlighted one.
        set.add("stream\\buttons", std::string("b_") + names[i] + "0.gif", EncodeGif({MenuLine(c, false)}));
        set.add("stream\\buttons", std::string("b_") + names[i] + "1.gif", EncodeGif({MenuLine(c, true)}));
    }
    const Symbol web[4] = {Symbol::People, Symbol::Star, Symbol::Camera, Symbol::Book};
    for (int i = 0; i < 4; ++i)
        set.add("stream\\buttons", "web" + std::to_string(i + 1) + ".gif", EncodeGif({WebPicture(40, 40, web[i], {})}));
    set.add("stream\\buttons", "web_hra.gif", EncodeGif({ButtonFace(129, 17, QStringLiteral("talvora.example"), false)}));
    const std::pair<const char*, const char*> bigButtons[] = {
        {"b_vybrat_v", "Vybrat"}, {"b_zpet_v", "Zpět"}, {"b_sestava_v", "Sestava"}};
    for (const auto& [name, caption] : bigButtons) {
        set.add("stream\\buttons", std::string(name) + ".gif", EncodeGif({ButtonFace(87, 29, QString::fromUtf8(caption), false)}));
        set.add("stream\\buttons", std::string(name) + "_over.gif",
                EncodeGif({ButtonFace(87, 29, QString::fromUtf8(caption), true)}));
    }
    set.add("stream\\btabs", "vybertymu.jpg", EncodeJpeg(Background()));
    set.add("stream\\vyber", "free_plocha.gif", EncodeGif({Plate()}));
    const QColor league(57, 96, 160), other(150, 90, 40);
    set.add("stream\\vyber", "1liga.png", EncodePng(LeagueButton(61, QStringLiteral("1. liga"), false, league)));
    set.add("stream\\vyber", "1liga_over.png", EncodePng(LeagueButton(61, QStringLiteral("1. liga"), true, league)));
    set.add("stream\\vyber", "2liga.png", EncodePng(LeagueButton(58, QStringLiteral("2. liga"), false, league)));
    set.add("stream\\vyber", "2liga_over.png", EncodePng(LeagueButton(58, QStringLiteral("2. liga"), true, league)));
    set.add("stream\\vyber", "3liga.png", EncodePng(LeagueButton(58, QStringLiteral("3. liga"), false, league)));
    set.add("stream\\vyber", "3liga_over.png", EncodePng(LeagueButton(58, QStringLiteral("3. liga"), true, league)));
    set.add("stream\\vyber", "liga.png", EncodePng(LeagueButton(58, {}, false, QColor(90, 90, 100))));
    set.add("stream\\vyber", "evropa.png", EncodePng(LeagueButton(61, QStringLiteral("Evropa"), false, other)));
    set.add("stream\\vyber", "evropa_over.png", EncodePng(LeagueButton(61, QStringLiteral("Evropa"), true, other)));
    set.add("stream\\vyber", "svet.png", EncodePng(LeagueButton(58, QStringLiteral("Svět"), false, other)));
    set.add("stream\\vyber", "svet_over.png", EncodePng(LeagueButton(58, QStringLiteral("Svět"), true, other)));
    set.add("stream\\vyber", "fl_evropa.jpg", EncodeJpeg(EuropeFlag()));
    const FileWorld w = ReadGeneratedWorld(ctx.options().out);
    std::set<std::string> codes;
    // The last entry of leagues is left out. Writing i + 1 < size() also copes with an empty list,
    // where size() - 1 would wrap to a huge number. The set reduces several leagues of one country
    // to one code.
    for (std::size_t i = 0; i + 1 < w.leagues.size(); ++i) codes.insert(w.leagues[i].code);
    // A country has one flag: the chooser's is the nation's own flag, made
    // small; a country without one gets a tricolour of its code.
    const auto nationFlags = set.archives.find("update\\znaky\\vlajky");
    for (const auto& c : codes) {
        QImage flag;
        if (nationFlags != set.archives.end())
            for (const auto& e : nationFlags->second)
                if (tlv::AnsiLower(e.name) == tlv::AnsiLower(c) + ".png" && flag.loadFromData(e.bytes, "PNG")) break;
        // The flag is still null when the archive is absent, no name matched or the PNG did not
        // decode; each case falls back to the tricolour. A real flag is stretched to 27 by 18
        // whatever its proportions, to match the size and format CountryFlag returns.
        flag = flag.isNull() ? CountryFlag(c)
                             : flag.scaled(27, 18, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
        set.add("stream\\vlajkylig", c + ".gif", EncodeGif({flag}));
    }
});

}  // namespace
}  // namespace worldgen
