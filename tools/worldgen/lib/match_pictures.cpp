// The pictures of the match screens: the pitch and sprites of the live
// window and the score digits, icons and lines of the presentation screen
// (stream\zapas), its backgrounds (stream\bhra: 640 x 480 with the window's
// 284 x 222 left transparent at (178, 220)), the statistics background
// (stream\bmatch\stats.jpg), the banner overlays (update\motivy\zapmots),
// the motifs of every league country, the general, derby, cup and
// national-team motifs, the stadium photographs of most clubs and the
// statistics button. The checker proves each named picture is there at its
// size and the backgrounds leave the window open.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <map>
#include <set>

#include "platform/core/text.h"
#include "world/pictures.h"
#include "worldgen/lib/drawing.h"
#include "worldgen/lib/newgame_world.h"
#include "worldgen/lib/picture_archives.h"
#include "worldgen/lib/worldgen.h"

namespace worldgen {
namespace {
using namespace draw;

// QRect's right() and bottom() are the last pixel inside, here 461 and 441, so the loops that run
// to them with <= cover exactly 284 x 222 pixels. The background drawing and the check of the open
// window both take their bounds from here.
const QRect kWindow(178, 220, 284, 222);

// A new QImage holds undefined pixels, so the fill is what makes everything a sprite does not draw
// see-through.
QImage Rgba(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

// The pitch seen from above: goal lines at x 14 and 270, touch lines at
// y 4 and 216, the goals behind them; the home team defends the left end.
QImage PitchPicture() {
    // The picture is 260 high, but the markings end at y 216, within the 222 rows of the window.
    QImage img = Pitch(284, 260, false, 12);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(245, 250, 245), 2));
    // The halfway line and the circle follow from this rectangle: 14 + 256 / 2 = 142 and 4 + 212 /
    // 2 = 110. Move the outline and both must move with it.
    p.drawRect(14, 4, 256, 212);
    p.drawLine(142, 4, 142, 216);
    p.drawEllipse(QPointF(142, 110), 28, 28);
    // Both penalty areas are centred on y 110 (62 + 96 / 2), and the right one starts at 270 - 42
    // = 228. The smaller boxes follow the same rule: 88 + 44 / 2 = 110 and 270 - 14 = 256.
    p.drawRect(14, 62, 42, 96);
    p.drawRect(228, 62, 42, 96);
    p.drawRect(14, 88, 14, 44);
    p.drawRect(256, 88, 14, 44);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(QColor(255, 255, 255, 70));
    // The goals lie outside the goal lines, x 3 to 14 and 270 to 281, with a faint white fill that
    // lets the grass show through.
    p.drawRect(3, 92, 11, 36);
    p.drawRect(270, 92, 11, 36);
    return img;
}

QImage Goalie() {
    QImage img = Rgba(26, 26);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(60, 60, 60));
    p.drawRoundedRect(QRectF(3, 3, 20, 20), 4, 4);
    p.setBrush(QColor(250, 200, 40));
    p.drawRect(QRectF(3, 15, 20, 3));
    return img;
}

// The halves are integer divisions: size 12 passes 6, 6 and 5 to Ball, size 18 passes 9, 9 and 8.
// The 1 taken off the last value leaves a margin at the edge.
QImage BallSprite(int size) {
    QImage img = Rgba(size, size);
    Ball(img, size / 2, size / 2, size / 2 - 1);
    return img;
}

QImage CornerFlag() {
    QImage img = Rgba(20, 24);
    QPainter p(&img);
    p.setPen(QPen(QColor(230, 230, 230), 2));
    p.drawLine(4, 2, 4, 23);
    p.fillRect(5, 2, 12, 8, QColor(220, 40, 40));
    return img;
}

// Draws one card, or two overlapping ones when second is given. All measures are shares of w and
// h, so the same code serves the 18 and the 20 pixel icons.
QImage Card(int w, int h, const QColor& c, const QColor* second = nullptr) {
    QImage img = Rgba(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 30, 30), 1));
    // The second card is painted first so that the main one covers part of it. At width 18 it
    // spans x 7.56 to 15.12 and the main card 3.6 to 11.16, which leaves a strip of the second
    // visible on the right.
    if (second) {
        p.setBrush(*second);
        p.drawRoundedRect(QRectF(w * 0.42, h * 0.12, w * 0.42, h * 0.7), 2, 2);
    }
    p.setBrush(c);
    p.drawRoundedRect(QRectF(w * 0.2, h * 0.2, w * 0.42, h * 0.7), 2, 2);
    return img;
}

QImage CrossIcon(int size) {
    QImage img = Rgba(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    p.setBrush(QColor(210, 30, 30));
    // The bars are a fifth of the icon thick and stop 3 pixels from each edge: at size 18 they are
    // 3.6 thick and 12 long, crossing in the middle of the white disc.
    const double t = size / 5.0;
    p.drawRect(QRectF(size / 2.0 - t / 2, 3, t, size - 6));
    p.drawRect(QRectF(3, size / 2.0 - t / 2, size - 6, t));
    return img;
}

// A green arrow pointing up for in, a red one pointing down otherwise. The two outlines are mirror
// images: the head fills one half of the height and a shaft 6 pixels wide the other. At size 20
// the upward tip is at (10, 1), the shoulders at y 10 and the shaft runs from x 7 to 13.
QImage ArrowIcon(int size, bool in) {
    QImage img = Rgba(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(in ? QColor(40, 190, 60) : QColor(210, 40, 40));
    QPainterPath path;
    const double m = size / 2.0;
    if (in) {
        path.moveTo(m, 1);
        path.lineTo(size - 1, m);
        path.lineTo(m + 3, m);
        path.lineTo(m + 3, size - 1);
        path.lineTo(m - 3, size - 1);
        path.lineTo(m - 3, m);
        path.lineTo(1, m);
    } else {
        path.moveTo(m, size - 1);
        path.lineTo(size - 1, m);
        path.lineTo(m + 3, m);
        path.lineTo(m + 3, 1);
        path.lineTo(m - 3, 1);
        path.lineTo(m - 3, m);
        path.lineTo(1, m);
    }
    path.closeSubpath();
    p.drawPath(path);
    return img;
}

QImage WhistleIcon(int size) {
    QImage img = Rgba(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(200, 200, 210));
    // The round body comes first and the mouthpiece overlaps its upper right. At size 20 the body
    // is 11 across from (2, 7) and the mouthpiece runs from x 9 to 19.
    p.drawEllipse(QRectF(2, size * 0.35, size * 0.55, size * 0.55));
    p.drawRect(QRectF(size * 0.45, size * 0.35, size * 0.5, size * 0.22));
    return img;
}

QImage SpotIcon(int size) {
    // The ball is finished before this function opens its own painter, because Qt allows only one
    // active painter on an image. The white line is then laid over the ball's lower edge, at y 18
    // for size 20.
    QImage img = BallSprite(size);
    QPainter p(&img);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(1, size - 2, size - 2, size - 2);
    return img;
}

// Only the empty plate is drawn, with no digits or hands; derby changes nothing but its colours.
QImage Clock(bool derby) {
    QImage img(52, 28, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(derby ? QColor(250, 200, 60) : QColor(200, 210, 230), 2));
    p.setBrush(derby ? QColor(150, 20, 20) : QColor(20, 30, 70));
    p.drawRoundedRect(QRectF(1, 1, 50, 26), 6, 6);
    return img;
}

QImage Line() {
    QImage img(152, 18, QImage::Format_ARGB32);
    // The gradient keeps one colour and lowers only the opacity, from 230 at the left to 120 at
    // the right, so the bar fades towards its right end.
    QLinearGradient g(0, 0, 152, 0);
    g.setColorAt(0, QColor(25, 35, 80, 230));
    g.setColorAt(1, QColor(25, 35, 80, 120));
    img.fill(Qt::transparent);
    QPainter p(&img);
    // The fill covers rows 1 to 16; row 0 stays transparent and row 17 takes the thin rule drawn
    // below.
    p.fillRect(QRect(0, 1, 152, 16), g);
    p.setPen(QColor(120, 140, 200));
    p.drawLine(0, 17, 151, 17);
    return img;
}

// A score digit (or the colon, or the dash) in the two score fonts:
// "Moderní" a plain bold face, "Původní" an outlined serif one.
QImage Digit(const QString& text, int w, int h, bool original) {
    QImage img = Rgba(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = original ? QFont("DejaVu Serif") : CaptionFont(80);
    // The size follows the picture the text must fit: the colon goes into one only 30 x 59, and
    // the two-character "10" and "11" have to share the 110 pixels that a single digit has to
    // itself. This also replaces the 80 passed to CaptionFont.
    f.setPixelSize(text == ":" ? 56 : (text.size() > 1 ? 64 : 84));
    f.setBold(true);
    QPainterPath path;
    // The text becomes a path so that it can be outlined and measured by its ink. Centring that
    // bounding box, not the font's line box, puts the dash in the middle of the height instead of
    // where it sits above the baseline.
    path.addText(0, 0, f, text);
    const QRectF b = path.boundingRect();
    path.translate(w / 2.0 - b.center().x(), h / 2.0 - b.center().y());
    p.setPen(QPen(original ? QColor(120, 20, 20) : QColor(10, 10, 40), original ? 4 : 3));
    p.setBrush(original ? QColor(250, 220, 120) : QColor(255, 255, 255));
    p.drawPath(path);
    return img;
}

// The presentation screen's background: a dark field with light plates for
// the names, the score, the stadium line and the event lists, the window
// left transparent for the pitch or the middle picture under it.
QImage MatchBackground(int variant, bool derby) {
    // No transparent fill is needed here, since the gradient below covers the whole image with
    // opaque colour.
    QImage img(640, 480, QImage::Format_ARGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    static const QColor tops[4] = {QColor(20, 40, 100), QColor(30, 80, 50), QColor(70, 30, 90), QColor(40, 40, 40)};
    // A derby has its own red and ignores the variant; otherwise the variant wraps round the four
    // colours, so 4 would give the first one again.
    const QColor top = derby ? QColor(120, 20, 20) : tops[variant % 4];
    QLinearGradient g(0, 0, 0, 480);
    g.setColorAt(0, top);
    // darker(250) divides the brightness by 2.5, so each background fades to a dark shade of its
    // own colour.
    g.setColorAt(1, top.darker(250));
    p.fillRect(img.rect(), g);
    // Stripes of a stand behind the names.
    for (int i = 0; i < 8; ++i) p.fillRect(0, 44 + i * 4, 640, 1, QColor(255, 255, 255, 18));
    p.setPen(QPen(Gold, 2));
    p.drawLine(0, 45, 640, 45);
    // The score plate, the stadium plate and the frame of the window.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(QRectF(178, 88, 284, 100), 10, 10);
    p.setBrush(QColor(235, 235, 240));
    // The stadium plate spans y 191 to 219, filling the gap between the score plate, which ends at
    // 188, and the window, which starts at 220.
    p.drawRoundedRect(QRectF(206, 191, 250, 28), 4, 4);
    p.setPen(QPen(derby ? Gold : QColor(200, 210, 240), 3));
    p.setBrush(Qt::NoBrush);
    // The outline runs from x 176 to 463 and y 218 to 443, just outside the window. Whatever the 3
    // pixel pen still puts inside the window is wiped by the loop at the end.
    p.drawRect(kWindow.adjusted(-2, -2, 1, 1));
    // The plates of the two event lists.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The two plates mirror each other: each keeps 3 pixels from its screen edge and 3 from the
    // window (175 against 178, 462 against 465).
    p.drawRoundedRect(QRectF(3, 250, 172, 224), 6, 6);
    p.drawRoundedRect(QRectF(465, 250, 172, 224), 6, 6);
    // The painter must be finished before the pixels are written directly. The clearing uses
    // setPixel because painting with a transparent colour in the default mode would leave the
    // pixels as they are. It has to be the last step, as the gradient has covered the window and
    // the checker accepts no alpha above 0 there.
    p.end();
    // The window itself stays open.
    for (int y = kWindow.top(); y <= kWindow.bottom(); ++y)
        for (int x = kWindow.left(); x <= kWindow.right(); ++x) img.setPixel(x, y, 0);
    return img;
}

QImage StatsBackground() {
    QImage img = ScreenBackdrop();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QImage band = Pitch(640, 60, false, 16);
    // The opacity applies to everything painted after it, so it is set back to 1.0 once the pitch
    // band is blended in; otherwise the gold line and the plate would be half faded too.
    p.setOpacity(0.5);
    p.drawImage(0, 2, band);
    p.setOpacity(1.0);
    p.setPen(QPen(Gold, 2));
    p.drawLine(0, 64, 640, 64);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 30, 70, 140));
    // Behind the score, between the two player lists and below the band of
    // the team names (which ends at 99).
    p.drawRoundedRect(QRectF(218, 102, 204, 102), 12, 12);
    // The painter is closed before the image is handed to Caption, so that no second painter can
    // meet an open one on the same image.
    p.end();
    Caption(img, QRect(150, 8, 340, 50), QStringLiteral("STATISTIKY ZÁPASU"), 30);
    return img;
}

// A 284 x 222 picture: a motif, a competition picture, a stadium photograph
// or a banner overlay, each a scene with its caption.
QImage Scene(const QString& caption, const QColor& sky, const QColor& ground, int variant) {
    // These scenes are stored as JPEG, which has no transparency, so the image carries no alpha
    // and is covered completely by the gradient.
    QImage img(284, 222, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 222);
    g.setColorAt(0, sky.lighter(130));
    g.setColorAt(1, sky);
    p.fillRect(img.rect(), g);
    // Stands and floodlights.
    p.setPen(Qt::NoPen);
    p.setBrush(ground.darker(160));
    // The variant moves the stand and the poles so that scenes with one palette still differ. The
    // remainder is taken before the multiplication: variant 5 puts the stand at 110 - 2 * 8 = 94,
    // the left pole at 20 + 0 = 20 and the right one at 250 - 1 * 10 = 240. With moduli 3, 5 and 4
    // a layout comes back only after 60 variants.
    p.drawRect(0, 110 - variant % 3 * 8, 284, 60);
    // Fourteen blocks at a step of 21 reach past x 284, so the row of seats runs off the right
    // edge without a gap.
    for (int i = 0; i < 14; ++i) p.fillRect(i * 21, 112 - variant % 3 * 8, 18, 4, QColor(255, 255, 255, 40));
    p.setBrush(ground);
    p.drawRect(0, 160, 284, 62);
    p.setPen(QPen(QColor(220, 220, 220), 2));
    p.drawLine(20 + variant % 5 * 10, 20, 20 + variant % 5 * 10, 110);
    p.drawLine(250 - variant % 4 * 10, 20, 250 - variant % 4 * 10, 110);
    p.setBrush(QColor(255, 250, 200));
    p.drawEllipse(QPointF(20 + variant % 5 * 10, 18), 6, 6);
    p.drawEllipse(QPointF(250 - variant % 4 * 10, 18), 6, 6);
    p.end();
    Caption(img, QRect(8, 170, 268, 44), caption, 18);
    return img;
}

// Derives a colour from a text so that the same name gets the same hue on every run, with no table
// to keep. The hash relies on unsigned 32-bit wrap-around, and the bytes are read as unsigned so
// that letters beyond ASCII count the same on every platform. Different names can still land on
// the same hue.
QColor Hue(const std::string& text, int s = 150, int v = 160) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return QColor::fromHsv(int(h % 360), s, v);
}

// A club has a stadium photograph unless it is every fourth of its list.
bool HasStadiumPhoto(std::size_t index) { return index % 4 != 3; }

struct Named {
    const char* entry;
    int w, h;
};
// The checker's list of names and sizes. The step does not read it, so a size changed in a drawing
// function above has to be changed here as well.
const Named kZapas[] = {{"hriste2.bmp", 284, 260}, {"goalie.png", 26, 26}, {"mic2.png", 12, 12}, {"roh.png", 20, 24},
                        {"cas.png", 52, 28},        {"d_cas.png", 52, 28},  {"line.png", 152, 18}, {"mic.png", 18, 18},
                        {"zkarta.png", 18, 18},     {"ckarta.png", 18, 18}, {"zckarta.png", 18, 18},
                        {"zraneni.png", 18, 18},    {"d_hra1.png", 640, 480}, {"d_hra2.png", 640, 480}};
// Both the step and the checker walk this list. A new key also needs an entry in the step's icon
// map, because at() throws for a key that is missing there.
const char* const kBannerKeys[] = {"gol", "faul", "yellow", "yellowred", "red", "injury", "penalty", "off", "on"};
// The order matters: the step pairs each name with the caption at the same index.
const char* const kCupMotifs[] = {"it_friendly.jpg", "it_ms.jpg", "it_me.jpg", "it_supercup.jpg",
                                  "it_tlv.jpg",      "it_lm.jpg", "it_uefa.jpg"};
// Only the checker reads this list; the step writes the four names out itself.
const char* const kOverlays[] = {"onoff.jpg", "yellow.jpg", "red.jpg", "injury.jpg"};

// Draws every picture in memory and hands it, encoded to suit its extension, to the shared
// PictureArchives under an archive and an entry name. The checker below looks for the same names,
// so the two have to change together.
Step matchPictures(340, "match screen pictures", [](Context& ctx) {
    // Has to stay ahead of the drawing: the digits and captions use fonts, which Qt offers only
    // once its GUI application object exists.
    EnsureDrawing();
    auto& set = ctx.data<PictureArchives>();
    const std::string zapas = "stream\\zapas";
    set.add(zapas, "hriste2.bmp", EncodeBmp(PitchPicture()));
    set.add(zapas, "goalie.png", EncodePng(Goalie()));
    set.add(zapas, "mic2.png", EncodePng(BallSprite(12)));
    set.add(zapas, "roh.png", EncodePng(CornerFlag()));
    set.add(zapas, "cas.png", EncodePng(Clock(false)));
    set.add(zapas, "d_cas.png", EncodePng(Clock(true)));
    set.add(zapas, "line.png", EncodePng(Line()));
    set.add(zapas, "mic.png", EncodePng(BallSprite(18)));
    const QColor yellow(250, 215, 30), red(215, 30, 30);
    set.add(zapas, "zkarta.png", EncodePng(Card(18, 18, yellow)));
    set.add(zapas, "ckarta.png", EncodePng(Card(18, 18, red)));
    set.add(zapas, "zckarta.png", EncodePng(Card(18, 18, yellow, &red)));
    set.add(zapas, "zraneni.png", EncodePng(CrossIcon(18)));
    // Banner icons, 20 x 20.
    const std::map<std::string, QImage> icons = {
        {"gol", BallSprite(20)},       {"faul", WhistleIcon(20)},       {"yellow", Card(20, 20, yellow)},
        {"yellowred", Card(20, 20, yellow, &red)}, {"red", Card(20, 20, red)}, {"injury", CrossIcon(20)},
        {"penalty", SpotIcon(20)},     {"off", ArrowIcon(20, false)},    {"on", ArrowIcon(20, true)}};
    // at() is used because the map is const, and it turns a key without an icon into an exception
    // instead of an empty picture.
    for (const char* k : kBannerKeys) set.add(zapas, std::string("ico_") + k + ".png", EncodePng(icons.at(k)));
    // The counter doubles as the flag for the outlined font: 0 writes the n_ set and 1 the n1_
    // set, with the same entries in both.
    for (int original = 0; original <= 1; ++original) {
        const std::string prefix = original ? "n1_" : "n_";
        // Ten and eleven are pictures of their own, not two digits side by side, so each set has
        // twelve numbers.
        for (int d = 0; d <= 11; ++d)
            set.add(zapas, prefix + std::to_string(d) + ".png", EncodePng(Digit(QString::number(d), 110, 90, original)));
        set.add(zapas, prefix + "dvojtecka.png", EncodePng(Digit(":", 30, 59, original)));
        set.add(zapas, prefix + "minus.png", EncodePng(Digit("-", 110, 90, original)));
    }
    set.add(zapas, "d_hra1.png", EncodePng(MatchBackground(0, true)));
    set.add(zapas, "d_hra2.png", EncodePng(MatchBackground(1, true)));
    // The names count from 1 and the variants from 0, giving hra1.png to hra4.png. The checker
    // tests whatever the archive lists, so more backgrounds can be added without touching it.
    for (int v = 0; v < 4; ++v) set.add("stream\\bhra", "hra" + std::to_string(v + 1) + ".png", EncodePng(MatchBackground(v, false)));
    set.add("stream\\bmatch", "stats.jpg", EncodeJpeg(StatsBackground()));
    set.add("stream\\buttons", "b_statistiky_v.gif", EncodeGif({ButtonFace(120, 29, QStringLiteral("Statistiky"), false)}));
    set.add("stream\\buttons", "b_statistiky_v_over.gif", EncodeGif({ButtonFace(120, 29, QStringLiteral("Statistiky"), true)}));

    // Banner overlays.
    const QColor grass(40, 120, 50);
    set.add("update\\motivy\\zapmots", "onoff.jpg", EncodeJpeg(Scene(QStringLiteral("Střídání"), QColor(40, 60, 120), grass, 1)));
    set.add("update\\motivy\\zapmots", "yellow.jpg", EncodeJpeg(Scene(QStringLiteral("Žlutá karta"), QColor(150, 130, 20), grass, 2)));
    set.add("update\\motivy\\zapmots", "red.jpg", EncodeJpeg(Scene(QStringLiteral("Červená karta"), QColor(140, 20, 20), grass, 3)));
    set.add("update\\motivy\\zapmots", "injury.jpg", EncodeJpeg(Scene(QStringLiteral("Zranění"), QColor(90, 90, 90), grass, 4)));

    // Motifs: general, derby, competitions; per league country its own
    // motifs, its national-team picture and its clubs' stadiums.
    for (int i = 0; i < 3; ++i) {
        set.add("update\\motivy\\evmots", "ev" + std::to_string(i + 1) + ".jpg",
                EncodeJpeg(Scene(QStringLiteral("Evropský fotbal"), QColor(20, 40, 110), grass, i)));
        set.add("update\\motivy\\derbymots", "derby" + std::to_string(i + 1) + ".jpg",
                EncodeJpeg(Scene(QStringLiteral("Derby!"), QColor(130, 20, 20), grass, i + 3)));
    }
    static const char* kCupCaptions[] = {"Přátelský zápas", "Mistrovství světa", "Mistrovství Evropy", "Superpohár",
                                         "Pohár Talvora", "Liga mistrů", "Evropská liga"};
    // The count is written out, so an eighth competition needs a file name, a caption and a higher
    // limit here. The colour comes from the file name, which means that rewording a caption leaves
    // it alone.
    for (int i = 0; i < 7; ++i)
        set.add("update\\motivy\\cupmots", kCupMotifs[i],
                EncodeJpeg(Scene(QString::fromUtf8(kCupCaptions[i]), Hue(kCupMotifs[i]), grass, i)));
    // The leagues, nations and clubs are read back from the output directory, so they must have
    // been written there before this step runs.
    const FileWorld w = ReadGeneratedWorld(ctx.options().out);
    std::set<std::string> countries;
    // The last league is left out because it gathers the clubs filed under "jine" and is no league
    // country. Writing l + 1 < size() also copes with an empty list, where size() - 1 would wrap
    // round to a huge number. The set keeps a country with several leagues from being drawn twice.
    for (std::size_t l = 0; l + 1 < w.leagues.size(); ++l) countries.insert(w.leagues[l].code);
    for (const std::string& c : countries) {
        const FileNation* n = w.nation(c);
        // A country without a nation record is captioned with its code, so the null pointer is
        // never followed.
        const QString name = QString::fromStdString(n ? n->name : c);
        // The archive name keeps the code as it stands while the entry is lower case: ENG gives
        // the archive ENGmots with eng1.jpg and eng2.jpg.
        for (int i = 0; i < 2; ++i)
            set.add("update\\motivy\\" + c + "mots", tlv::AnsiLower(c) + std::to_string(i + 1) + ".jpg",
                    EncodeJpeg(Scene(name, Hue(c), grass, i)));
        // The national team's picture says it is the national team: under
        // the country's name alone it would read as the country's own motif.
        set.add("update\\motivy\\repmots", "ir_" + c + ".jpg",
                EncodeJpeg(Scene(QStringLiteral("Reprezentace\n") + name, Hue(c, 200, 120), grass, 5)));
    }
    for (std::size_t l = 0; l < w.leagues.size(); ++l) {
        const FileLeague& league = w.leagues[l];
        // Unlike the motifs, the photographs include the last league, whose archive is named with
        // "jine" in place of a country code.
        const bool other = l + 1 == w.leagues.size();
        for (std::size_t i = 0; i < league.clubs.size(); ++i) {
            // Indexes 3, 7, 11 and so on get no picture: a league of 8 clubs has 6 photographs.
            // The checker does not report a club without one.
            if (!HasStadiumPhoto(i)) continue;
            const FileClub& club = league.clubs[i];
            const std::string archive = "update\\stadiony\\" + (other ? std::string("jine") : league.code) + "stad";
            // The checker takes the club's key back out of this name, so the "is_" prefix and the
            // four-character extension are part of the agreement.
            set.add(archive, "is_" + club.key + ".jpg",
                    EncodeJpeg(Scene(QString::fromStdString(club.stadium), Hue(club.key, 90, 170), grass, int(i))));
        }
    }
});

// Reports a missing entry and an undecodable one as separate failures. The caller's image is
// written only on success, so out must not be used after a false result; with a null out the call
// merely tests that the picture can be read.
bool ArchiveHas(CheckContext& ctx, const std::string& archive, const std::string& entry, QImage* out = nullptr) {
    QByteArray bytes;
    if (!tlv::ReadArchiveEntry(ctx.path(archive), entry, bytes)) {
        ctx.fail(archive + " lacks " + entry);
        return false;
    }
    const QImage picture = tlv::DecodePicture(bytes, tlv::KindOfName(entry), entry);
    if (picture.isNull()) {
        ctx.fail(archive + "*" + entry + " does not decode");
        return false;
    }
    if (out) *out = picture;
    return true;
}

void WantSize(CheckContext& ctx, const std::string& archive, const std::string& entry, int w, int h) {
    QImage p;
    // The sizes are compared only when the picture was read, so a missing one is reported once and
    // not a second time for its size.
    if (ArchiveHas(ctx, archive, entry, &p) && (p.width() != w || p.height() != h))
        ctx.fail(archive + "*" + entry + " is not " + std::to_string(w) + " x " + std::to_string(h));
}

// The background leaves the window over the pitch fully transparent.
void WantWindowOpen(CheckContext& ctx, const std::string& archive, const std::string& entry) {
    QImage p;
    if (!ArchiveHas(ctx, archive, entry, &p)) return;
    // The size is settled first because the loop below reads fixed positions, and pixel() is not
    // valid outside the image.
    if (p.size() != QSize(640, 480)) {
        ctx.fail(archive + "*" + entry + " is not 640 x 480");
        return;
    }
    // After the conversion a picture stored without transparency reads as alpha 255, and so fails
    // the test as it should.
    const QImage a = p.convertToFormat(QImage::Format_ARGB32);
    for (int y = kWindow.top(); y <= kWindow.bottom(); ++y)
        for (int x = kWindow.left(); x <= kWindow.right(); ++x)
            if (qAlpha(a.pixel(x, y)) != 0) {
                ctx.fail(archive + "*" + entry + " covers the pitch window at (" + std::to_string(x) + ", " +
                         std::to_string(y) + ")");
                // Stops at the first covered pixel; a fully closed window would otherwise report
                // 63048 failures for one picture.
                return;
            }
}

const Rule checkMatchPictures("match screen pictures", [](CheckContext& ctx) {
    const std::string zapas = "stream\\zapas";
    for (const Named& n : kZapas) WantSize(ctx, zapas, n.entry, n.w, n.h);
    // For the icons only presence and decoding are tested, not their 20 x 20 size.
    for (const char* k : kBannerKeys) ArchiveHas(ctx, zapas, std::string("ico_") + k + ".png");
    for (const char* prefix : {"n_", "n1_"}) {
        for (int d = 0; d <= 11; ++d) WantSize(ctx, zapas, prefix + std::to_string(d) + ".png", 110, 90);
        WantSize(ctx, zapas, std::string(prefix) + "dvojtecka.png", 30, 59);
        WantSize(ctx, zapas, std::string(prefix) + "minus.png", 110, 90);
    }
    WantWindowOpen(ctx, zapas, "d_hra1.png");
    WantWindowOpen(ctx, zapas, "d_hra2.png");
    const auto backgrounds = tlv::ReadArchiveIndex(ctx.path("stream\\bhra"));
    // Without this an empty archive would pass, since the loop below would have nothing to test.
    if (backgrounds.empty()) ctx.fail("stream\\bhra holds no background");
    for (const auto& [entry, offset] : backgrounds) WantWindowOpen(ctx, "stream\\bhra", entry);
    WantSize(ctx, "stream\\bmatch", "stats.jpg", 640, 480);
    ArchiveHas(ctx, "stream\\buttons", "b_statistiky_v.gif");
    ArchiveHas(ctx, "stream\\buttons", "b_statistiky_v_over.gif");
    for (const char* o : kOverlays) WantSize(ctx, "update\\motivy\\zapmots", o, 284, 222);
    for (const char* m : kCupMotifs) WantSize(ctx, "update\\motivy\\cupmots", m, 284, 222);
    for (const char* a : {"update\\motivy\\evmots", "update\\motivy\\derbymots"})
        if (tlv::ReadArchiveIndex(ctx.path(a)).empty()) ctx.fail(std::string(a) + " holds no motif");
    // Every league country has its motifs and its national-team picture; the
    // stadium photographs listed are of clubs that exist.
    const FileWorld w = ReadGeneratedWorld(ctx.root());
    // Club keys are gathered from all leagues, the last one included, and in lower case, because
    // the entry names are lowered before the lookup.
    std::set<std::string> keys;
    for (const FileLeague& l : w.leagues)
        for (const FileClub& c : l.clubs) keys.insert(tlv::AnsiLower(c.key));
    std::set<std::string> countries;
    for (std::size_t l = 0; l + 1 < w.leagues.size(); ++l) countries.insert(w.leagues[l].code);
    for (const std::string& c : countries) {
        // The existence test comes first so that the index is read only from an archive that is
        // there.
        if (!tlv::ArchiveExists(ctx.path("update\\motivy\\" + c + "mots")) ||
            tlv::ReadArchiveIndex(ctx.path("update\\motivy\\" + c + "mots")).empty())
            ctx.fail("update\\motivy\\" + c + "mots holds no motif");
        ArchiveHas(ctx, "update\\motivy\\repmots", "ir_" + c + ".jpg");
        const std::string stad = "update\\stadiony\\" + c + "stad";
        // An empty index passes here, as photographs are optional. The "jine" archive is not
        // visited, because the last league is not among the countries.
        for (const auto& [entry, offset] : tlv::ReadArchiveIndex(ctx.path(stad))) {
            const std::string lower = tlv::AnsiLower(entry);
            // Removes "is_" and the four characters of the extension: is_abc.jpg has 10
            // characters, so 10 - 7 = 3 are taken from position 3, giving "abc". The length test
            // runs before the subtraction, which would wrap round for names shorter than 7; 8 is
            // the shortest name that leaves a key.
            if (lower.rfind("is_", 0) != 0 || lower.size() < 8 || !keys.count(lower.substr(3, lower.size() - 7)))
                ctx.fail(stad + " holds " + entry + ", the photograph of no club");
        }
    }
});

}  // namespace
}  // namespace worldgen
