// Pictures of the program's frame: the busy screen's wait pictures, the main
// window's side bar and title-bar buttons, the frame behind the content
// panel, and the strips, fillers and buttons of the message box and the
// small popups.
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <utility>
#include <vector>

#include "worldgen/lib/drawing.h"
#include "worldgen/lib/picture_archives.h"
#include "worldgen/lib/worldgen.h"

namespace worldgen {
namespace {
using namespace draw;

// Shared by all five wait pictures through WaitCaption.
const QString kWait = QStringLiteral("Čekejte prosím...");

// Drawn last but one on each wait picture, so that it lies above the scene. Callers end their own
// painter before passing the image on.
void Title(QImage& img) {
    Caption(img, QRect(0, 18, img.width(), 60), QStringLiteral("TALVORA"), 46, White);
    Caption(img, QRect(0, 70, img.width(), 30), QStringLiteral("fotbalový manažer"), 18, Gold);
}

// Opens a painter of its own, so the caller's must already be ended: Qt refuses a second active
// painter on the same image.
void WaitCaption(QImage& img) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Black at 140 of 255, a little over half opaque, keeps the white text readable on any scene.
    // The plate is centred: 170 + 300 + 170 = 640.
    p.setBrush(QColor(0, 0, 0, 140));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRect(170, 360, 300, 40), 8, 8);
    p.end();
    Caption(img, QRect(170, 360, 300, 40), kWait, 22, White);
}

// The simplest of the wait pictures and the pattern for the others: a full 640 x 480 scene, then
// the title, then the wait caption.
QImage WaitPitch() {
    QImage img = Pitch(640, 480, true, 12);
    Ball(img, 320, 240, 34);
    Title(img);
    WaitCaption(img);
    return img;
}

// Painted from back to front: sky, stands, pitch, floodlights. Each layer covers part of the one
// before, so the order matters.
QImage WaitStadium() {
    QImage img(640, 480, QImage::Format_RGB32);
    img.fill(QColor(20, 60, 30));  // the grass beside the pitch
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 260);
    sky.setColorAt(0, QColor(8, 10, 34));
    sky.setColorAt(1, QColor(40, 44, 96));
    p.fillRect(0, 0, 640, 260, sky);
    // Stands in club colours, then the pitch in perspective.
    for (int row = 0; row < 6; ++row) {
        // Odd rows are red, even rows light grey. The factor for darker() starts at 100, which
        // leaves the first row unchanged, and reaches 160 in the sixth, dividing its brightness by
        // 1.6. The six rows end at 150 + 6 * 18 = 258, where the pitch begins.
        QColor c = row % 2 ? QColor(150, 24, 36) : QColor(230, 230, 230);
        p.fillRect(0, 150 + row * 18, 640, 18, c.darker(100 + row * 12));
    }
    // A trapezoid 520 wide at the bottom and 300 at the top. Both edges are centred on x = 320,
    // where the halfway line is drawn.
    QPolygonF field({QPointF(60, 480), QPointF(580, 480), QPointF(470, 258), QPointF(170, 258)});
    p.setBrush(PitchDark);
    p.setPen(Qt::NoPen);
    p.drawPolygon(field);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(QPointF(320, 258), QPointF(320, 480));
    // The dark pitch brush is still set; without this the ellipse would be filled and hide part of
    // the line just drawn.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(320, 380), 70, 30);
    // Floodlights.
    for (int x : {70, 570}) {
        p.setPen(QPen(QColor(120, 120, 130), 4));
        p.drawLine(x, 40, x, 150);
        // The gradient fades to full transparency at radius 70, the same as the ellipse, so the
        // glow has no hard edge. Change the two together.
        QRadialGradient glow(QPointF(x, 40), 70);
        glow.setColorAt(0, QColor(255, 255, 220, 230));
        glow.setColorAt(1, QColor(255, 255, 220, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(x, 40), 70, 70);
    }
    p.end();
    Title(img);
    WaitCaption(img);
    return img;
}

QImage WaitGoal() {
    QImage img = Pitch(640, 480, false, 8);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Covers the top of the pitch with sky down to y = 150, the height of the crossbar.
    p.fillRect(0, 0, 640, 150, QColor(70, 110, 170));
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    // The goal is 360 wide and 180 high, both multiples of 12, so the last net lines fall exactly
    // on the posts and the bar. The thick frame is drawn afterwards and hides the ends of the net.
    for (int x = 140; x <= 500; x += 12) p.drawLine(x, 150, x, 330);
    for (int y = 150; y <= 330; y += 12) p.drawLine(140, y, 500, y);
    p.setPen(QPen(Qt::white, 9));
    p.drawLine(140, 330, 140, 150);
    p.drawLine(140, 150, 500, 150);
    p.drawLine(500, 150, 500, 330);
    p.end();
    Ball(img, 420, 280, 30);
    Title(img);
    WaitCaption(img);
    return img;
}

QImage WaitTactics() {
    QImage img(640, 480, QImage::Format_RGB32);
    img.fill(QColor(24, 70, 40));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(230, 230, 230), 3));
    p.drawRect(60, 120, 520, 220);
    p.drawLine(320, 120, 320, 340);
    p.drawEllipse(QPointF(320, 230), 40, 40);
    // xs and ys belong together by index. The first player stands alone at x = 110, followed by
    // rows of four, four and two.
    const int xs[] = {110, 190, 190, 190, 190, 270, 270, 270, 270, 360, 360};
    const int ys[] = {230, 150, 200, 260, 310, 160, 210, 250, 300, 200, 260};
    for (int i = 0; i < 11; ++i) {
        p.setPen(QPen(Gold, 3));
        p.drawEllipse(QPointF(xs[i], ys[i]), 9, 9);
    }
    p.setPen(QPen(Qt::white, 3));
    for (int i = 0; i < 5; ++i) {
        // The crosses alternate between x = 430 and 480 and step down from y = 160 to 300, which
        // keeps them inside the board's 120..340.
        int x = 430 + (i % 2) * 50, y = 160 + i * 35;
        p.drawLine(x - 8, y - 8, x + 8, y + 8);
        p.drawLine(x + 8, y - 8, x - 8, y + 8);
    }
    p.setPen(QPen(QColor(250, 90, 70), 3, Qt::DashLine));
    // Starts at the centre of the player with index 6 (270, 210), so moving that player means
    // moving this line.
    p.drawLine(270, 210, 400, 180);
    p.end();
    Title(img);
    WaitCaption(img);
    return img;
}

// The image is not filled first. The 16 bands of 30 and 8 pieces of 80 cover 480 x 640 completely,
// so no uninitialised pixel remains.
QImage WaitScarves() {
    QImage img(640, 480, QImage::Format_RGB32);
    QPainter p(&img);
    const QColor colours[][2] = {{QColor(200, 20, 30), Qt::white}, {QColor(20, 60, 160), QColor(240, 200, 40)},
                                 {QColor(20, 120, 50), Qt::white}, {QColor(30, 30, 30), QColor(240, 120, 20)}};
    for (int band = 0; band < 16; ++band) {
        const auto& c = colours[band % 4];
        // Adding the band to the piece number swaps the two colours from one band to the next,
        // which gives a chequered pattern.
        for (int s = 0; s < 8; ++s) p.fillRect(s * 80, band * 30, 80, 30, (s + band) % 2 ? c[0] : c[1]);
    }
    // A translucent black over everything dims the bright colours, so that the ball and the texts
    // added afterwards stand out.
    p.fillRect(img.rect(), QColor(0, 0, 0, 110));
    p.end();
    Ball(img, 320, 240, 40);
    Title(img);
    WaitCaption(img);
    return img;
}

QImage Frame() {
    // Behind the content panel: the window's black with a thin pitch border.
    QImage img(705, 480, QImage::Format_RGB32);
    // A new QImage has undefined contents, so it has to be filled before anything is drawn.
    img.fill(Qt::black);
    QPainter p(&img);
    p.setPen(QPen(PitchDark, 2));
    p.drawRect(1, 1, 702, 477);
    return img;
}

// Everything drawn here goes into the shared picture set and nothing is written to a file
// directly. Each tile and button is stored twice, as name.gif and name_over.gif.
Step shellPictures(310, "shell pictures", [](Context& ctx) {
    EnsureDrawing();
    auto& set = ctx.data<PictureArchives>();
    // Busy screen.
    const QImage waits[] = {WaitPitch(), WaitStadium(), WaitGoal(), WaitTactics(), WaitScarves()};
    // The index becomes the file name, wait1.jpg to wait5.jpg, in the array's order. The bound 5
    // must follow the array's length.
    for (int i = 0; i < 5; ++i) set.add("stream\\bmain", "wait" + std::to_string(i + 1) + ".jpg", EncodeJpeg(waits[i]));
    set.add("stream\\bmain", "okraj.jpg", EncodeJpeg(Frame()));

    // Side bar: 64 x 64 tiles with a hover form, two 48-pixel social tiles.
    struct Tile {
        const char* name;
        Symbol symbol;
        const char* caption;
        // Used by the side bar only; the title-bar loop passes a fixed height of 22.
        int h;
    };
    const Tile tiles[] = {{"diary", Symbol::Book, "Deník", 64},      {"screen", Symbol::Camera, "Snímek", 64},
                          {"kariera", Symbol::Chart, "Kariéra", 64}, {"scenar", Symbol::Scroll, "Scénáře", 64},
                          {"web", Symbol::Globe, "Web", 64},         {"update", Symbol::Arrow, "Update", 64},
                          {"social1", Symbol::People, "Fórum", 48},  {"social2", Symbol::Star, "Fanoušci", 48}};
    const QColor bar(14, 153, 239);
    for (const Tile& t : tiles) {
        // The captions are UTF-8 bytes in plain char strings, so they need fromUtf8 to keep their
        // accents.
        set.add("stream\\bar", std::string(t.name) + ".gif", EncodeGif({SymbolTile(64, t.h, t.symbol, QString::fromUtf8(t.caption), false, bar)}));
        set.add("stream\\bar", std::string(t.name) + "_over.gif", EncodeGif({SymbolTile(64, t.h, t.symbol, QString::fromUtf8(t.caption), true, bar)}));
    }
    // Title-bar buttons.
    const Tile small[] = {{"close", Symbol::Cross, "", 22}, {"max", Symbol::Square, "", 22},
                          {"min", Symbol::Minus, "", 22},   {"panel", Symbol::Panel, "", 22},
                          {"pic", Symbol::Camera, "", 22}};
    for (const Tile& t : small) {
        // The struct has no width, so the one wider button is picked out by its name: "pic" is 26
        // wide, the others 22.
        int w = std::string(t.name) == "pic" ? 26 : 22;
        set.add("stream\\bar", std::string(t.name) + ".gif", EncodeGif({SymbolTile(w, 22, t.symbol, {}, false, Navy)}));
        set.add("stream\\bar", std::string(t.name) + "_over.gif", EncodeGif({SymbolTile(w, 22, t.symbol, {}, true, Navy)}));
    }

    // Popup strips, fillers and the close cross.
    set.add("stream\\icons", "lista2.gif", EncodeGif({Strip(16, 22, QColor(92, 90, 150), QColor(40, 38, 80))}));
    set.add("stream\\icons", "lista.gif", EncodeGif({Strip(16, 22, QColor(30, 120, 200), QColor(12, 60, 120))}));
    set.add("stream\\icons", "vypln2.gif", EncodeGif({Filler(32, 32, QColor(145, 145, 188), 0)}));
    set.add("stream\\icons", "vypln.gif", EncodeGif({Filler(32, 32, QColor(220, 224, 236), 1)}));
    {
        QImage cross(12, 12, QImage::Format_ARGB32);
        cross.fill(Qt::transparent);
        // The symbol's rectangle is 16 x 16 and reaches 2 pixels beyond the 12 x 12 picture on
        // each side, so whatever lies in that margin is cut off.
        DrawSymbol(cross, QRectF(-2, -2, 16, 16), Symbol::Cross, White);
        set.add("stream\\icons", "krizek.gif", EncodeGif({cross}));
    }

    // Buttons of the message box and the amount dialog.
    set.add("stream\\buttons", "db_hranaty.gif", EncodeGif({ButtonFace(81, 25, {}, false)}));
    set.add("stream\\buttons", "db_hranaty_over.gif", EncodeGif({ButtonFace(81, 25, {}, true)}));
    // The extra colour argument sets the two answers apart, the pitch's dark green for confirming
    // and red for cancelling.
    set.add("stream\\buttons", "b_potvrdit.gif", EncodeGif({ButtonFace(74, 22, QStringLiteral("Potvrdit"), false, PitchDark)}));
    set.add("stream\\buttons", "b_potvrdit_over.gif", EncodeGif({ButtonFace(74, 22, QStringLiteral("Potvrdit"), true, PitchDark)}));
    set.add("stream\\buttons", "b_zrusit.gif", EncodeGif({ButtonFace(74, 22, QStringLiteral("Zrušit"), false, QColor(150, 30, 36))}));
    set.add("stream\\buttons", "b_zrusit_over.gif", EncodeGif({ButtonFace(74, 22, QStringLiteral("Zrušit"), true, QColor(150, 30, 36))}));
    // The job offers dialog of the season end.
    for (const auto& [name, caption] : std::vector<std::pair<std::string, QString>>{
             {"db_prijmout", QStringLiteral("Přijmout")},
             {"db_ukazat", QStringLiteral("Ukázat tým")},
             {"db_tabulka", QStringLiteral("Tabulka")},
             {"db_zustat", QStringLiteral("Zůstat")}}) {
        // Both forms get the same size and caption, so the button does not shift when the hover
        // picture replaces the plain one.
        set.add("stream\\buttons", name + ".gif", EncodeGif({ButtonFace(100, 25, caption, false)}));
        set.add("stream\\buttons", name + "_over.gif", EncodeGif({ButtonFace(100, 25, caption, true)}));
    }
});

}  // namespace
}  // namespace worldgen
