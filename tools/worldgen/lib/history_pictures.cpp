// The history screens' pictures: the history menu's background
// "historie.jpg" (stream\btabs), the page viewer's "historievn.jpg"
// (stream\bmain) and the buttons "bhist_" historie, recenze, rozhovory, menu
// and zpet (110 x 22), each with its hover picture.
#include <QPainter>

#include "world/pictures.h"
#include "worldgen/lib/drawing.h"
#include "worldgen/lib/picture_archives.h"
#include "worldgen/lib/worldgen.h"

namespace worldgen {
namespace {
using namespace draw;

const std::pair<const char*, const char*> kButtons[] = {
    {"historie", "Historie"}, {"recenze", "Recenze"}, {"rozhovory", "Rozhovory"}, {"menu", "Menu"}, {"zpet", "Zpět"}};

// The menu: a trophy cabinet above the four buttons in the middle.
QImage MenuBackground() {
    QImage img = ScreenBackdrop();
    QPainter p(&img);
    p.setOpacity(0.45);
    p.drawImage(0, 0, Pitch(640, 120, true, 12));
    p.setOpacity(1.0);
    p.setPen(QPen(Gold, 2));
    p.setBrush(QColor(40, 40, 76));
    p.drawRect(280, 178, 140, 134);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Gold);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(320, 150), 14, 12);
    p.drawRect(316, 160, 8, 10);
    p.drawEllipse(QPointF(380, 150), 14, 12);
    p.drawRect(376, 160, 8, 10);
    p.end();
    Caption(img, QRect(0, 30, 640, 50), QStringLiteral("HISTORIE TALVORY"), 34, White);
    return img;
}

// The viewer: a strip for the tabs, the page's frame and the back button's place.
QImage ViewerBackground() {
    QImage img = ScreenBackdrop();
    QPainter p(&img);
    p.drawImage(0, 0, Strip(640, 34, QColor(57, 56, 100), QColor(28, 28, 52)));
    p.setPen(QPen(Gold, 2));
    p.drawLine(0, 34, 640, 34);
    p.setBrush(QColor(124, 128, 176));
    p.drawRect(6, 38, 627, 402);
    p.end();
    return img;
}

Step historyPictures(328, "history pictures", [](Context& ctx) {
    EnsureDrawing();
    auto& set = ctx.data<PictureArchives>();
    set.add("stream\\btabs", "historie.jpg", EncodeJpeg(MenuBackground()));
    set.add("stream\\bmain", "historievn.jpg", EncodeJpeg(ViewerBackground()));
    for (const auto& [name, caption] : kButtons) {
        const std::string base = std::string("bhist_") + name;
        set.add("stream\\buttons", base + ".gif", EncodeGif({ButtonFace(110, 22, QString::fromUtf8(caption), false)}));
        set.add("stream\\buttons", base + "_over.gif", EncodeGif({ButtonFace(110, 22, QString::fromUtf8(caption), true)}));
    }
});

// Every picture the history screens load is there at its size.
const Rule checkHistoryPictures("history pictures", [](CheckContext& ctx) {
    std::vector<WantedPicture> wants = {{"stream\\btabs", "historie.jpg", QSize(640, 480)},
                                        {"stream\\bmain", "historievn.jpg", QSize(640, 480)}};
    for (const auto& [name, caption] : kButtons)
        for (const char* suffix : {".gif", "_over.gif"})
            wants.push_back({"stream\\buttons", std::string("bhist_") + name + suffix, QSize(110, 22)});
    CheckArchivePictures(ctx, wants);
});

}  // namespace
}  // namespace worldgen
