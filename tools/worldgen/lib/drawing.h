#pragma once
// Drawing kit of the generator's pictures: pitch greens, club colours and
// clear captions. Everything here is deterministic for the same arguments.
#include <QColor>
#include <QImage>
#include <QString>

namespace worldgen::draw {

extern const QColor PitchDark, PitchLight, Navy, Sky, Gold, White;

// The family used for captions (an installed free sans family).
QString CaptionFamily();
QFont CaptionFont(int pixelSize, bool bold = true);

// A mown pitch: stripes of two greens, optionally with the white markings.
QImage Pitch(int w, int h, bool markings, int stripes = 10);
// A football of radius r centred at (cx, cy).
void Ball(QImage& img, int cx, int cy, int r);
// A caption with a dark outline so that it reads on any background.
void Caption(QImage& img, const QRect& box, const QString& text, int pixelSize, const QColor& color = Qt::white,
             int flags = Qt::AlignCenter);
// The same caption kept inside its box: at `pixelSize` when it fits, else
// broken at a blank into two lines, else smaller (down to 7 pixels).
void FittedCaption(QImage& img, const QRect& box, const QString& text, int pixelSize,
                   const QColor& color = Qt::white);
// A rectangular push-button face; the hover form is lighter with a gold rim.
QImage ButtonFace(int w, int h, const QString& caption, bool hover, const QColor& base = QColor(57, 56, 100));
// A side-bar tile: a symbol above a caption.
enum class Symbol { Book, Camera, Chart, Scroll, Globe, Arrow, Cross, Square, Minus, Panel, People, Star };
QImage SymbolTile(int w, int h, Symbol symbol, const QString& caption, bool hover, const QColor& base);
void DrawSymbol(QImage& img, const QRectF& box, Symbol symbol, const QColor& color);
// A horizontal gradient strip (title bars) and a textured filler tile.
QImage Strip(int w, int h, const QColor& top, const QColor& bottom);
// A 640 x 480 screen in the screens' colour (BGR 12358033) darkening to the bottom.
QImage ScreenBackdrop();
// The backdrop with a band of pitch under the heading and a gold line below it.
QImage HeadedBackdrop();
QImage Filler(int w, int h, const QColor& base, int variant);

}  // namespace worldgen::draw
