// The settings screen's background "nastaveni.jpg" in the match pictures
// (stream\bmatch) and its guide button "b_navod" with the hover picture; the
// credits screen's background "credits.jpg" (stream\bmain).
#include <QPainter>

#include "world/pictures.h"
#include "worldgen/lib/drawing.h"
#include "worldgen/lib/picture_archives.h"
#include "worldgen/lib/worldgen.h"

namespace worldgen {
namespace {
using namespace draw;

// The screens' backdrop with a band of pitch under the heading and a few
// tuning knobs drawn on the right, where no group panel lies.
QImage SettingsBackground() {
    QImage img = HeadedBackdrop();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < 3; ++k) {
        const QPointF c(400 + k * 70, 180);
        p.setPen(QPen(Navy, 3));
        p.setBrush(QColor(236, 236, 244));
        p.drawEllipse(c, 24, 24);
        p.setPen(QPen(QColor(150, 40, 40), 4));
        p.drawLine(c, c + QPointF(14 - k * 10, -16 + k * 6));
    }
    p.end();
    return img;
}

// A dark stage with the program's name above the three grids.
QImage CreditsBackground() {
    QImage img = ScreenBackdrop();
    QPainter p(&img);
    p.setOpacity(0.45);
    p.drawImage(0, 0, Pitch(640, 100, true, 12));
    p.setOpacity(1.0);
    p.setPen(QPen(Gold, 2));
    p.drawLine(60, 112, 580, 112);
    p.end();
    Caption(img, QRect(0, 20, 640, 60), QStringLiteral("TALVORA"), 44, White);
    Caption(img, QRect(0, 72, 640, 30), QStringLiteral("Tvůrci hry"), 18, Gold);
    return img;
}

const std::vector<WantedPicture> kWants = {{"stream\\bmatch", "nastaveni.jpg", QSize(640, 480)},
                                           {"stream\\buttons", "b_navod.gif", QSize(74, 22)},
                                           {"stream\\buttons", "b_navod_over.gif", QSize(74, 22)},
                                           {"stream\\bmain", "credits.jpg", QSize(640, 480)}};

Step settingsPictures(326, "settings pictures", [](Context& ctx) {
    EnsureDrawing();
    auto& set = ctx.data<PictureArchives>();
    set.add("stream\\bmatch", "nastaveni.jpg", EncodeJpeg(SettingsBackground()));
    set.add("stream\\bmain", "credits.jpg", EncodeJpeg(CreditsBackground()));
    set.add("stream\\buttons", "b_navod.gif", EncodeGif({ButtonFace(74, 22, QStringLiteral("Návod"), false)}));
    set.add("stream\\buttons", "b_navod_over.gif", EncodeGif({ButtonFace(74, 22, QStringLiteral("Návod"), true)}));
});

// Every picture the settings screen loads is there, decodes and has its size.
const Rule checkSettingsPictures("settings pictures", [](CheckContext& ctx) { CheckArchivePictures(ctx, kWants); });

}  // namespace
}  // namespace worldgen
