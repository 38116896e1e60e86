// Pictures of the career screen: its background, its picture buttons (back,
// show final, save to file) and the arrows through the seasons.
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include "world/pictures.h"
#include "worldgen/lib/drawing.h"
#include "worldgen/lib/picture_archives.h"
#include "worldgen/lib/worldgen.h"

namespace worldgen {
namespace {
using namespace draw;

// The screens' background colour (BGR 12358033) darkening to the bottom,
// with the screen's name in the corner left free by the grids.
QImage CareerBackground() {
    QImage img = ScreenBackdrop();
    // White at alpha 160 lies over the black outline that Caption puts down first, so the name
    // looks greyer than the opaque button captions.
    Caption(img, QRect(200, 40, 180, 40), QStringLiteral("KARIÉRA"), 22, QColor(255, 255, 255, 160));
    return img;
}

// Both directions are one triangle mirrored about x 12, half the width of 24: x 5 becomes 19 and x
// 21 becomes 3. Hover changes just the fill, so the pair covers the same pixels.
QImage Arrow(bool right, bool hover) {
    QImage img(24, 20, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be cleared before the antialiased edges
    // blend into it.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(hover ? Gold : White);
    p.setPen(QPen(Navy, 1.5));
    QPolygonF tri;
    if (right) tri << QPointF(5, 2) << QPointF(21, 10) << QPointF(5, 18);
    else tri << QPointF(19, 2) << QPointF(3, 10) << QPointF(19, 18);
    p.drawPolygon(tri);
    return img;
}

// Draws the pictures and hands them encoded to the shared PictureArchives under archive and entry
// name. Other screens rely on these entries: the calendar, business and competition rules also
// look for b_zpet, and the latter two for b_ukazat, so renaming one here fails their checks too.
Step careerPictures(320, "career pictures", [](Context& ctx) {
    EnsureDrawing();
    auto& set = ctx.data<PictureArchives>();
    set.add("stream\\btabs", "kariera.jpg", EncodeJpeg(CareerBackground()));
    struct Button {
        const char* name;
        const char* caption;
        int width;
    };
    // Widths are chosen by hand, since ButtonFace does not shrink a caption: at height 22 the text
    // is 11 pixels high, and the long save caption needs 124 instead of 74.
    const Button buttons[] = {{"b_zpet", "Zpět", 74}, {"b_ukazat", "Ukázat", 74}, {"b_ulozitdosouboru", "Uložit do souboru", 124}};
    for (const Button& b : buttons) {
        // The plain and the "_over" form get the same width and height, so one can replace the
        // other in place.
        set.add("stream\\buttons", std::string(b.name) + ".gif", EncodeGif({ButtonFace(b.width, 22, QString::fromUtf8(b.caption), false)}));
        set.add("stream\\buttons", std::string(b.name) + "_over.gif", EncodeGif({ButtonFace(b.width, 22, QString::fromUtf8(b.caption), true)}));
    }
    set.add("stream\\icons", "sipka_left.gif", EncodeGif({Arrow(false, false)}));
    set.add("stream\\icons", "sipka_left_over.gif", EncodeGif({Arrow(false, true)}));
    set.add("stream\\icons", "sipka_right.gif", EncodeGif({Arrow(true, false)}));
    set.add("stream\\icons", "sipka_right_over.gif", EncodeGif({Arrow(true, true)}));
});

}  // namespace
}  // namespace worldgen

namespace worldgen {
namespace {

// Every picture of the career screen is in its archive and decodes.
const Rule checkCareerPictures("career screen pictures", [](CheckContext& ctx) {
    struct Want {
        const char* archive;
        const char* entry;
    };
    // Kept by hand beside the step's list: one background, three buttons in two forms and four
    // arrows make 11 entries. A picture added to the step is not checked until it is named here
    // too.
    const Want wants[] = {{"stream\\btabs", "kariera.jpg"},
                          {"stream\\buttons", "b_zpet.gif"},
                          {"stream\\buttons", "b_zpet_over.gif"},
                          {"stream\\buttons", "b_ukazat.gif"},
                          {"stream\\buttons", "b_ukazat_over.gif"},
                          {"stream\\buttons", "b_ulozitdosouboru.gif"},
                          {"stream\\buttons", "b_ulozitdosouboru_over.gif"},
                          {"stream\\icons", "sipka_left.gif"},
                          {"stream\\icons", "sipka_left_over.gif"},
                          {"stream\\icons", "sipka_right.gif"},
                          {"stream\\icons", "sipka_right_over.gif"}};
    for (const Want& w : wants) {
        QByteArray bytes;
        const std::string archive = ctx.path(w.archive);
        if (!tlv::ReadArchiveEntry(archive, w.entry, bytes)) {
            ctx.fail(std::string(w.archive) + " lacks " + w.entry);
            // Without bytes there is nothing to decode; going on to the next entry lets one run
            // report several missing pictures.
            continue;
        }
        // The expected format follows from the entry's name, so bytes of another format under that
        // name can fail here. The size is not compared.
        if (tlv::DecodePicture(bytes, tlv::KindOfName(w.entry), w.entry).isNull())
            ctx.fail(std::string(w.archive) + "*" + w.entry + " does not decode");
    }
});

}  // namespace
}  // namespace worldgen
