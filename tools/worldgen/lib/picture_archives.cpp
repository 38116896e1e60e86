#include "worldgen/lib/picture_archives.h"

#include <gif_lib.h>

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <map>

#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "worldgen/lib/index_writer.h"
#include "worldgen/lib/worldgen.h"

namespace worldgen {

void PictureArchives::add(const std::string& archive, const std::string& name, const QByteArray& bytes) {
    auto& list = archives[archive];
    for (Entry& e : list)
        if (tlv::SameTextIgnoringCase(e.name, name)) {
            e.bytes = bytes;
            return;
        }
    list.push_back({name, bytes});
}

namespace {
QByteArray Encode(const QImage& image, const char* format, int quality = -1) {
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, format);
    if (quality >= 0) w.setQuality(quality);
    if (!w.write(image)) throw tlv::GameError(std::string("Cannot encode picture as ") + format);
    return out;
}

int WriteToArray(GifFileType* gif, const GifByteType* data, int len) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), len);
    return len;
}

struct Indexed {
    std::vector<GifColorType> palette;  // 256 entries
    std::vector<uint8_t> pixels;
    int transparent = -1;
};

Indexed Quantise(const QImage& frame) {
    QImage img = frame.convertToFormat(QImage::Format_ARGB32);
    Indexed out;
    std::map<QRgb, int> colours;
    bool anyTransparent = false, exact = true;
    for (int y = 0; y < img.height() && exact; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(line[x]) < 128) {
                anyTransparent = true;
                continue;
            }
            QRgb c = line[x] | 0xff000000u;
            if (!colours.count(c)) {
                if (colours.size() >= 255) {
                    exact = false;
                    break;
                }
                colours[c] = int(colours.size());
            }
        }
    }
    auto cube = [](QRgb c) { return (qRed(c) * 6 / 256) * 42 + (qGreen(c) * 7 / 256) * 6 + qBlue(c) * 6 / 256; };
    out.palette.assign(256, GifColorType{0, 0, 0});
    if (exact) {
        for (auto& [c, i] : colours) out.palette[std::size_t(i)] = {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    } else {
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 7; ++g)
                for (int b = 0; b < 6; ++b)
                    out.palette[std::size_t(r * 42 + g * 6 + b)] = {GifByteType(r * 255 / 5), GifByteType(g * 255 / 6), GifByteType(b * 255 / 5)};
    }
    out.transparent = anyTransparent ? 255 : -1;
    out.pixels.resize(std::size_t(img.width()) * std::size_t(img.height()));
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            QRgb c = line[x];
            int idx;
            if (qAlpha(c) < 128) idx = anyTransparent ? 255 : 0;
            else if (exact) idx = colours[c | 0xff000000u];
            else idx = cube(c);
            out.pixels[std::size_t(y) * std::size_t(img.width()) + std::size_t(x)] = uint8_t(idx);
        }
    }
    return out;
}
}  // namespace

QByteArray EncodeJpeg(const QImage& image, int quality) { return Encode(image.convertToFormat(QImage::Format_RGB32), "JPG", quality); }

QByteArray EncodePng(const QImage& image) {
    QImage img = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32) : image.convertToFormat(QImage::Format_RGB32);
    return Encode(img, "PNG");
}

QByteArray EncodeBmp(const QImage& image) { return Encode(image.convertToFormat(QImage::Format_RGB32), "BMP"); }

QByteArray EncodeGif(const std::vector<QImage>& frames, int delayCs) {
    if (frames.empty()) throw tlv::GameError("A GIF needs at least one frame");
    QByteArray out;
    int err = 0;
    GifFileType* gif = EGifOpen(&out, WriteToArray, &err);
    if (!gif) throw tlv::GameError("Cannot start a GIF");
    const int w = frames[0].width(), h = frames[0].height();
    EGifSetGifVersion(gif, true);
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
        Indexed ix = Quantise(frame.width() == w && frame.height() == h ? frame : frame.scaled(w, h));
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSE_BACKGROUND;
        gcb.UserInputFlag = false;
        gcb.DelayTime = delayCs;
        gcb.TransparentColor = ix.transparent >= 0 ? ix.transparent : NO_TRANSPARENT_COLOR;
        GifByteType ext[4];
        EGifGCBToExtension(&gcb, ext);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext) == GIF_OK;
        ColorMapObject* map = GifMakeMapObject(256, ix.palette.data());
        ok = ok && map && EGifPutImageDesc(gif, 0, 0, w, h, false, map) == GIF_OK;
        for (int y = 0; ok && y < h; ++y) ok = EGifPutLine(gif, ix.pixels.data() + std::size_t(y) * std::size_t(w), w) == GIF_OK;
        GifFreeMapObject(map);
    }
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
        lines.push_back(std::to_string(data.pos()));
        uint32_t n = uint32_t(e.bytes.size());
        char len[4] = {char(n & 0xff), char((n >> 8) & 0xff), char((n >> 16) & 0xff), char((n >> 24) & 0xff)};
        data.write(len, 4);
        data.write(e.bytes);
    }
    data.close();
    WriteIndexFile(ctx.path(archive + ".ind"), lines);
}

void EnsureDrawing() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    if (QCoreApplication::instance()) throw tlv::GameError("Pictures need a GUI application to draw their captions");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "worldgen";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

namespace {
Step writeArchives(900, "picture archives", [](Context& ctx) {
    for (const auto& [archive, entries] : ctx.data<PictureArchives>().archives) WriteArchive(ctx.options().out, archive, entries);
});
}  // namespace

}  // namespace worldgen
