/*
 * Turns drawn images into encoded picture bytes, gathers them by archive and writes each archive
 * as a data file with an index. The JPEG, PNG and BMP encoders share one Qt writer, while GIF
 * frames are first reduced to a palette and then passed to gif_lib. Drawing steps fill the shared
 * set before the writing step runs over it. The check at the end reads archives back and decodes
 * the wanted entries.
 */
#include "worldgen/lib/picture_archives.h"

#include <gif_lib.h>

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <algorithm>
#include <map>
#include <vector>

#include "platform/core/errors.h"
#include "world/pictures.h"
#include "worldgen/lib/worldgen.h"
#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "worldgen/lib/index_writer.h"
#include "worldgen/lib/worldgen.h"

namespace worldgen {

void PictureArchives::add(const std::string& archive, const std::string& name, const QByteArray& bytes) {
    auto& list = archives[archive];
    for (Entry& e : list)
        if (tlv::SameTextIgnoringCase(e.name, name)) {
            // A replaced entry keeps its place in the list and the spelling of its first name;
            // only the bytes change.
            e.bytes = bytes;
            return;
        }
    list.push_back({name, bytes});
}

namespace {
// A negative quality leaves the writer's default in force.
QByteArray Encode(const QImage& image, const char* format, int quality = -1) {
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, format);
    if (quality >= 0) w.setQuality(quality);
    if (!w.write(image)) throw tlv::GameError(std::string("Cannot encode picture as ") + format);
    return out;
}

// Output callback for gif_lib. UserData is the byte array given to EGifOpen, and returning the
// full length tells the library that the write succeeded.
int WriteToArray(GifFileType* gif, const GifByteType* data, int len) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), len);
    return len;
}

// One frame reduced to palette indices, row by row from the top; transparent is -1 when no pixel
// needs it.
struct Indexed {
    std::vector<GifColorType> palette;  // 256 entries
    std::vector<uint8_t> pixels;
    int transparent = -1;
};

// A palette of at most `size` colours for many colours (each with its pixel
// count) by median cut: the box of colours with the widest channel is split
// at the pixel-weighted median until there are enough boxes; each box gives
// its weighted mean. Rare but distinct colours (a small badge on a large
// gradient) keep a box of their own, unlike a fixed colour cube.
struct Weighted {
    QRgb colour;
    int count;
};

// Boxes are index ranges that together cover the colour list without overlap, so sorting inside
// one box leaves the others intact. The list is taken by value because it is reordered. Colours
// must be distinct with counts above zero, since the mean divides by the box's total count. Fewer
// than `size` colours come back when no box can be split further.
std::vector<QRgb> MedianCut(std::vector<Weighted> colours, std::size_t size) {
    struct Box {
        std::size_t first, last;  // [first, last)
    };
    auto channel = [](QRgb c, int ch) { return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c); };
    auto range = [&](const Box& b, int ch) {
        int lo = 255, hi = 0;
        for (std::size_t i = b.first; i < b.last; ++i) {
            lo = std::min(lo, channel(colours[i].colour, ch));
            hi = std::max(hi, channel(colours[i].colour, ch));
        }
        return hi - lo;
    };
    std::vector<Box> boxes{{0, colours.size()}};
    while (boxes.size() < size) {
        // The box with the widest channel; ties go to the earlier box.
        int best = -1, bestChannel = 0, bestRange = 0;
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            if (boxes[b].last - boxes[b].first < 2) continue;
            for (int ch = 0; ch < 3; ++ch) {
                const int r = range(boxes[b], ch);
                if (r > bestRange) {
                    best = int(b);
                    bestChannel = ch;
                    bestRange = r;
                }
            }
        }
        if (best < 0) break;  // every box is one colour
        Box& box = boxes[std::size_t(best)];
        std::sort(colours.begin() + std::ptrdiff_t(box.first), colours.begin() + std::ptrdiff_t(box.last),
                  [&](const Weighted& a, const Weighted& b) {
                      const int ca = channel(a.colour, bestChannel), cb = channel(b.colour, bestChannel);
                      // The tie-break on the whole colour makes the order complete, so the result
                      // does not depend on how std::sort places equal elements.
                      return ca != cb ? ca < cb : a.colour < b.colour;
                  });
        long long total = 0;
        for (std::size_t i = box.first; i < box.last; ++i) total += colours[i].count;
        long long seen = 0;
        std::size_t cut = box.first + 1;
        // Stopping before the last colour keeps the upper box from being empty. Counts 6, 3, 1 cut
        // after the first colour, as 2 * 6 >= 10; counts 1, 1, 8 never reach half and cut after
        // the second.
        for (std::size_t i = box.first; i + 1 < box.last; ++i) {
            seen += colours[i].count;
            cut = i + 1;
            if (2 * seen >= total) break;
        }
        const Box upper{cut, box.last};
        // The lower box must be shortened before push_back, which may reallocate the vector and
        // leave `box` dangling.
        box.last = cut;
        boxes.push_back(upper);
    }
    std::vector<QRgb> palette;
    for (const Box& b : boxes) {
        long long r = 0, g = 0, bl = 0, n = 0;
        for (std::size_t i = b.first; i < b.last; ++i) {
            const long long w = colours[i].count;
            r += qRed(colours[i].colour) * w;
            g += qGreen(colours[i].colour) * w;
            bl += qBlue(colours[i].colour) * w;
            n += w;
        }
        // Adding n / 2 rounds to the nearest value: red 10 once and 11 twice sum to 32, and (32 +
        // 1) / 3 gives 11 where plain division gives 10.
        palette.push_back(qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((bl + n / 2) / n)));
    }
    return palette;
}

// Works in two passes: the first counts the opaque colours and settles the palette, the second
// maps each pixel to its index.
Indexed Quantise(const QImage& frame) {
    QImage img = frame.convertToFormat(QImage::Format_ARGB32);
    Indexed out;
    // Opaque colours in the order they first appear, with their pixel counts.
    std::map<QRgb, int> colours;
    std::vector<Weighted> order;
    bool anyTransparent = false;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(line[x]) < 128) {
                anyTransparent = true;
                continue;
            }
            // Alpha is forced to full so that pixels differing only in alpha count as one colour;
            // the lookup in the second pass applies the same mask.
            const QRgb c = line[x] | 0xff000000u;
            // The stored value is the colour's position in `order`, which is also its palette
            // index when all colours fit.
            auto [it, added] = colours.try_emplace(c, int(order.size()));
            if (added) order.push_back({c, 0});
            ++order[std::size_t(it->second)].count;
        }
    }
    out.palette.assign(256, GifColorType{0, 0, 0});
    // Index 255 stays free for the transparent colour.
    const bool exact = order.size() <= 255;
    // Colour -> palette index: the colours' own order when they fit, else the
    // nearest median-cut colour.
    std::map<QRgb, int> nearest;
    if (exact) {
        for (std::size_t i = 0; i < order.size(); ++i) {
            const QRgb c = order[i].colour;
            out.palette[i] = {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
        }
    } else {
        const std::vector<QRgb> palette = MedianCut(order, 255);
        for (std::size_t i = 0; i < palette.size(); ++i)
            out.palette[i] = {GifByteType(qRed(palette[i])), GifByteType(qGreen(palette[i])), GifByteType(qBlue(palette[i]))};
        for (const Weighted& w : order) {
            int best = 0;
            long long bestDistance = -1;
            for (std::size_t i = 0; i < palette.size(); ++i) {
                const long long dr = qRed(w.colour) - qRed(palette[i]), dg = qGreen(w.colour) - qGreen(palette[i]),
                                db = qBlue(w.colour) - qBlue(palette[i]);
                // Green differences weigh most and red least: 3 off in green costs 36, 4 off in
                // red only 32, so the latter is nearer. On a tie the earlier palette entry stays.
                const long long d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
                if (bestDistance < 0 || d < bestDistance) {
                    best = int(i);
                    bestDistance = d;
                }
            }
            nearest[w.colour] = best;
        }
    }
    // Either map holds every opaque colour of the frame, so at() below always finds its key.
    const std::map<QRgb, int>& index = exact ? colours : nearest;
    out.transparent = anyTransparent ? 255 : -1;
    out.pixels.resize(std::size_t(img.width()) * std::size_t(img.height()));
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = line[x];
            const int idx = qAlpha(c) < 128 ? (anyTransparent ? 255 : 0) : index.at(c | 0xff000000u);
            out.pixels[std::size_t(y) * std::size_t(img.width()) + std::size_t(x)] = uint8_t(idx);
        }
    }
    return out;
}
}  // namespace

// JPEG has no alpha channel, hence the opaque format before encoding.
QByteArray EncodeJpeg(const QImage& image, int quality) { return Encode(image.convertToFormat(QImage::Format_RGB32), "JPG", quality); }

QByteArray EncodePng(const QImage& image) {
    QImage img = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32) : image.convertToFormat(QImage::Format_RGB32);
    return Encode(img, "PNG");
}

QByteArray EncodeBmp(const QImage& image) { return Encode(image.convertToFormat(QImage::Format_RGB32), "BMP"); }

// The first frame sets the size of the whole picture. After the file is opened, `ok` carries the
// first failure past the remaining writes to the close, and only then is the error raised.
QByteArray EncodeGif(const std::vector<QImage>& frames, int delayCs) {
    if (frames.empty()) throw tlv::GameError("A GIF needs at least one frame");
    QByteArray out;
    int err = 0;
    GifFileType* gif = EGifOpen(&out, WriteToArray, &err);
    if (!gif) throw tlv::GameError("Cannot start a GIF");
    const int w = frames[0].width(), h = frames[0].height();
    // Must come before the screen descriptor, because the version is part of the signature written
    // with it.
    EGifSetGifVersion(gif, true);
    // No global colour map is given; each frame brings its own.
    bool ok = EGifPutScreenDesc(gif, w, h, 8, 0, nullptr) == GIF_OK;
    if (ok && frames.size() > 1) {
        // Loop extension, so that viewers outside the game loop the animation.
        static const GifByteType app[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
        static const GifByteType loop[] = {1, 0, 0};
        ok = EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
             EGifPutExtensionBlock(gif, sizeof app, app) == GIF_OK && EGifPutExtensionBlock(gif, sizeof loop, loop) == GIF_OK &&
             EGifPutExtensionTrailer(gif) == GIF_OK;
    }
    for (const QImage& frame : frames) {
        if (!ok) break;
        // Frames of another size are stretched to the first one's, without keeping proportions,
        // since each row below is written as exactly w pixels.
        Indexed ix = Quantise(frame.width() == w && frame.height() == h ? frame : frame.scaled(w, h));
        GraphicsControlBlock gcb{};
        // Clears the frame before the next is drawn; otherwise the old picture would show through
        // the next frame's transparent pixels.
        gcb.DisposalMode = DISPOSE_BACKGROUND;
        gcb.UserInputFlag = false;
        gcb.DelayTime = delayCs;
        gcb.TransparentColor = ix.transparent >= 0 ? ix.transparent : NO_TRANSPARENT_COLOR;
        GifByteType ext[4];
        EGifGCBToExtension(&gcb, ext);
        // The graphics control block applies to the image that follows, so it goes out before the
        // image descriptor.
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext) == GIF_OK;
        // gif_lib accepts only powers of two as the map size, which is why the palette is always
        // filled up to 256 entries.
        ColorMapObject* map = GifMakeMapObject(256, ix.palette.data());
        ok = ok && map && EGifPutImageDesc(gif, 0, 0, w, h, false, map) == GIF_OK;
        for (int y = 0; ok && y < h; ++y) ok = EGifPutLine(gif, ix.pixels.data() + std::size_t(y) * std::size_t(w), w) == GIF_OK;
        // The library makes its own copy of the map, so this one is released after each frame.
        GifFreeMapObject(map);
    }
    // Runs after a failed write too, because it also releases the encoder; a failure while closing
    // counts as well.
    if (EGifCloseFile(gif, &err) != GIF_OK) ok = false;
    if (!ok) throw tlv::GameError("Cannot write a GIF");
    return out;
}

void WriteArchive(const std::string& outFolder, const std::string& archive, const std::vector<PictureArchives::Entry>& entries) {
    Context ctx({0, outFolder}, "picture archives");
    std::string dataPath = ctx.path(archive + ".tlv");
    QFile data(QString::fromStdString(dataPath));
    if (!data.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw tlv::IoError("Cannot write \"" + dataPath + "\"");
    std::vector<std::string> lines;
    for (const auto& e : entries) {
        lines.push_back(e.name);
        // The offset is taken before the length is written, so it points at the length prefix.
        // Pictures of 100 and 50 bytes get offsets 0 and 104.
        lines.push_back(std::to_string(data.pos()));
        uint32_t n = uint32_t(e.bytes.size());
        // Split by hand so the byte order does not depend on the machine: 300 becomes 2C 01 00 00
        // in hex.
        char len[4] = {char(n & 0xff), char((n >> 8) & 0xff), char((n >> 16) & 0xff), char((n >> 24) & 0xff)};
        data.write(len, 4);
        data.write(e.bytes);
    }
    data.close();
    WriteIndexFile(ctx.path(archive + ".ind"), lines);
}

// Does nothing when a GUI application already exists. Qt allows one application object per
// process, so a non-GUI one cannot be supplemented and raises the error.
void EnsureDrawing() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    if (QCoreApplication::instance()) throw tlv::GameError("Pictures need a GUI application to draw their captions");
    // Qt picks its platform plugin while the application is constructed, so this has to be set
    // first. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps referring to argc and argv, so they must live as long as it does; the
    // application itself is never deleted.
    static int argc = 1;
    static char name[] = "worldgen";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

namespace {
Step writeArchives(900, "picture archives", [](Context& ctx) {
    // The map iterates by archive name, so the writing order does not depend on which step added
    // an archive first.
    for (const auto& [archive, entries] : ctx.data<PictureArchives>().archives) WriteArchive(ctx.options().out, archive, entries);
});
}  // namespace

void CheckArchivePictures(CheckContext& ctx, const std::vector<WantedPicture>& wanted) {
    for (const WantedPicture& w : wanted) {
        QByteArray bytes;
        const std::string what = w.archive + "*" + w.entry;
        if (!tlv::ReadArchiveEntry(ctx.path(w.archive), w.entry, bytes)) {
            ctx.fail(w.archive + " lacks " + w.entry);
            continue;
        }
        const QImage picture = tlv::DecodePicture(bytes, tlv::KindOfName(w.entry), w.entry);
        // A picture that fails to decode is reported once, without a size complaint on top. A
        // default QSize is invalid and so skips the size test.
        if (picture.isNull()) ctx.fail(what + " does not decode");
        else if (w.size.isValid() && picture.size() != w.size)
            ctx.fail(what + " is not " + std::to_string(w.size.width()) + " x " + std::to_string(w.size.height()));
    }
}

}  // namespace worldgen
