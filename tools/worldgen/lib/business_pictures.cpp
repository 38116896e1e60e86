// Pictures of the business screens: the backgrounds of the domestic and the
// world transfer market and of the negotiations overview, and the picture
// buttons of the friendlies popup, the market and the overview with their
// hover forms.
#include <QPainter>

#include "world/pictures.h"
#include "worldgen/lib/drawing.h"
#include "worldgen/lib/picture_archives.h"
#include "worldgen/lib/worldgen.h"

namespace worldgen {
namespace {
using namespace draw;

struct BusinessButton {
    const char* name;
    const char* caption;
    int w;
};
const BusinessButton kButtons[] = {
    {"b_domluvit", "Domluvit", 74},          {"b_seradit", "Seřadit", 74},
    {"b_podat_nabidku", "Podat nabídku", 104}, {"b_zrusit_jednani", "Zrušit jednání", 104},
    {"b_vzit_z_trhu", "Vzít z trhu", 104},
};

struct Background {
    const char* archive;
    const char* entry;
    const char* caption;
    QRect box;  // where the screen leaves room for its name
};
const Background kBackgrounds[] = {
    {"stream\\btabs", "dtrh.jpg", "DOMÁCÍ TRH", QRect(12, 6, 500, 40)},
    {"stream\\btabs", "etrh.jpg", "SVĚTOVÝ TRH", QRect(12, 6, 500, 40)},
    {"stream\\bmatch", "obchody.jpg", "OBCHODY", QRect(130, 440, 400, 36)},
};

// The screens' backdrop with the screen's name in a free band.
QImage BusinessBackground(const Background& b) {
    QImage img = ScreenBackdrop();
    Caption(img, b.box, QString::fromUtf8(b.caption), 28, QColor(255, 255, 255, 70), Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

Step businessPictures(327, "business pictures", [](Context& ctx) {
    EnsureDrawing();
    auto& set = ctx.data<PictureArchives>();
    for (const Background& b : kBackgrounds) set.add(b.archive, b.entry, EncodeJpeg(BusinessBackground(b)));
    for (const BusinessButton& b : kButtons) {
        const QString caption = QString::fromUtf8(b.caption);
        set.add("stream\\buttons", std::string(b.name) + ".gif", EncodeGif({ButtonFace(b.w, 22, caption, false)}));
        set.add("stream\\buttons", std::string(b.name) + "_over.gif", EncodeGif({ButtonFace(b.w, 22, caption, true)}));
    }
});

// Every picture of the business screens is in its archive, decodes and has
// the size the screens place it at.
const Rule checkBusinessPictures("business screen pictures", [](CheckContext& ctx) {
    std::vector<WantedPicture> wants;
    for (const Background& b : kBackgrounds) wants.push_back({b.archive, b.entry, QSize(640, 480)});
    for (const BusinessButton& b : kButtons) {
        wants.push_back({"stream\\buttons", std::string(b.name) + ".gif", QSize(b.w, 22)});
        wants.push_back({"stream\\buttons", std::string(b.name) + "_over.gif", QSize(b.w, 22)});
    }
    for (const char* shared : {"b_zrusit", "b_ukazat", "b_potvrdit", "b_zpet"}) {
        wants.push_back({"stream\\buttons", std::string(shared) + ".gif", QSize()});
        wants.push_back({"stream\\buttons", std::string(shared) + "_over.gif", QSize()});
    }
    CheckArchivePictures(ctx, wants);
});

}  // namespace
}  // namespace worldgen
