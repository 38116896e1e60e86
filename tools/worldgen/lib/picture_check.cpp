/*
 * Reads each wanted picture from its archive, decodes it and compares its size, reporting every
 * problem to the check context and going on with the next picture.
 */
#include "worldgen/lib/picture_check.h"

#include <QByteArray>
#include <QImage>

#include "world/pictures.h"

namespace worldgen {

void CheckPictures(CheckContext& ctx, const std::vector<PictureWant>& wants) {
    for (const PictureWant& w : wants) {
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
        // A zero width switches off the whole size test, height included; otherwise both sides
        // must match exactly.
        if (w.w && (img.width() != w.w || img.height() != w.h))
            ctx.fail(what + " is " + std::to_string(img.width()) + " x " + std::to_string(img.height()) + ", not " +
                     std::to_string(w.w) + " x " + std::to_string(w.h));
    }
}

}  // namespace worldgen
