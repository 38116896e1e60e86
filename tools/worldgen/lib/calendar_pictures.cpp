// The season calendar's background "program.jpg" in the match pictures
// (stream\bmatch). Its back button is the shared "b_zpet.gif" of the
// career pictures.
#include <QLinearGradient>
#include <QPainter>

#include "world/pictures.h"
#include "worldgen/lib/drawing.h"
#include "worldgen/lib/picture_archives.h"
#include "worldgen/lib/worldgen.h"

namespace worldgen {
namespace {
using namespace draw;

// The screens' background colour (BGR 12358033) darkening to the bottom, a
// band of mown pitch under the title, and a strip of calendar days along the
// bottom edge beside the back button; the middle is left to the grid.
QImage CalendarBackground() {
    QImage img = ScreenBackdrop();
    QPainter p(&img);
    const QImage band = Pitch(640, 46, false, 16);
    p.setOpacity(0.55);
    p.drawImage(0, 2, band);
    p.setOpacity(1.0);
    p.setPen(QPen(Gold, 2));
    p.drawLine(0, 1, 640, 1);
    p.drawLine(0, 48, 640, 48);
    // Day leaves of a wall calendar, numbered, bottom left.
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(CaptionFont(10));
    for (int d = 0; d < 8; ++d) {
        const QRectF leaf(30 + d * 26, 457, 22, 19);
        p.setPen(QPen(Navy, 1));
        p.setBrush(d == 2 ? Gold : QColor(236, 236, 244));
        p.drawRoundedRect(leaf, 3, 3);
        p.fillRect(QRectF(leaf.left() + 1, leaf.top() + 1, leaf.width() - 2, 4), QColor(150, 40, 40));
        p.setPen(Navy);
        p.drawText(leaf.adjusted(0, 4, 0, 0), Qt::AlignCenter, QString::number(d + 1));
    }
    p.end();
    Caption(img, QRect(140, 6, 360, 40), QStringLiteral("PROGRAM SEZÓNY"), 24);
    return img;
}

Step calendarPictures(325, "season calendar pictures", [](Context& ctx) {
    EnsureDrawing();
    ctx.data<PictureArchives>().add("stream\\bmatch", "program.jpg", EncodeJpeg(CalendarBackground()));
});

// The background is in its archive, decodes and is of the screen's size;
// the back button the screen loads is there with its hover picture.
const Rule checkCalendarPictures("season calendar pictures", [](CheckContext& ctx) {
    struct Want {
        const char* archive;
        const char* entry;
        QSize size;
    };
    const Want wants[] = {{"stream\\bmatch", "program.jpg", QSize(640, 480)},
                          {"stream\\buttons", "b_zpet.gif", QSize()},
                          {"stream\\buttons", "b_zpet_over.gif", QSize()}};
    for (const Want& w : wants) {
        QByteArray bytes;
        if (!tlv::ReadArchiveEntry(ctx.path(w.archive), w.entry, bytes)) {
            ctx.fail(std::string(w.archive) + " lacks " + w.entry);
            continue;
        }
        const QImage picture = tlv::DecodePicture(bytes, tlv::KindOfName(w.entry), w.entry);
        if (picture.isNull()) ctx.fail(std::string(w.archive) + "*" + w.entry + " does not decode");
        else if (w.size.isValid() && picture.size() != w.size)
            ctx.fail(std::string(w.archive) + "*" + w.entry + " is not " + std::to_string(w.size.width()) + " x " +
                     std::to_string(w.size.height()));
    }
});

}  // namespace
}  // namespace worldgen
