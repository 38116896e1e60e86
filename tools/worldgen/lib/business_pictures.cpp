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
};
const Background kBackgrounds[] = {
    {"stream\\btabs", "dtrh.jpg", "DOMÁCÍ TRH"},
    {"stream\\btabs", "etrh.jpg", "SVĚTOVÝ TRH"},
    {"stream\\bmatch", "obchody.jpg", "OBCHODY"},
};

// The screens' backdrop with the screen's name low in the free band.
QImage BusinessBackground(const char* caption) {
    QImage img = ScreenBackdrop();
    Caption(img, QRect(12, 432, 404, 40), QString::fromUtf8(caption), 28, QColor(255, 255, 255, 70),
            Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

Step businessPictures(327, "business pictures", [](Context& ctx) {
    EnsureDrawing();
    auto& set = ctx.data<PictureArchives>();
    for (const Background& b : kBackgrounds) set.add(b.archive, b.entry, EncodeJpeg(BusinessBackground(b.caption)));
    for (const BusinessButton& b : kButtons) {
        const QString caption = QString::fromUtf8(b.caption);
        set.add("stream\\buttons", std::string(b.name) + ".gif", EncodeGif({ButtonFace(b.w, 22, caption, false)}));
        set.add("stream\\buttons", std::string(b.name) + "_over.gif", EncodeGif({ButtonFace(b.w, 22, caption, true)}));
    }
});

// Every picture of the business screens is in its archive, decodes and has
// the size the screens place it at.
const Rule checkBusinessPictures("business screen pictures", [](CheckContext& ctx) {
    struct Want {
        std::string archive, entry;
        int w, h;
    };
    std::vector<Want> wants;
    for (const Background& b : kBackgrounds) wants.push_back({b.archive, b.entry, 640, 480});
    for (const BusinessButton& b : kButtons) {
        wants.push_back({"stream\\buttons", std::string(b.name) + ".gif", b.w, 22});
        wants.push_back({"stream\\buttons", std::string(b.name) + "_over.gif", b.w, 22});
    }
    for (const char* shared : {"b_zrusit", "b_ukazat", "b_potvrdit", "b_zpet"}) {
        wants.push_back({"stream\\buttons", std::string(shared) + ".gif", 0, 0});
        wants.push_back({"stream\\buttons", std::string(shared) + "_over.gif", 0, 0});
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
        if (w.w && (img.width() != w.w || img.height() != w.h))
            ctx.fail(what + " is " + std::to_string(img.width()) + " x " + std::to_string(img.height()) + ", not " +
                     std::to_string(w.w) + " x " + std::to_string(w.h));
    }
});

}  // namespace
}  // namespace worldgen
