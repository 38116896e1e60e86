#pragma once
// Picture archives of the generated world. Steps that draw pictures add them
// to the shared PictureArchives set (ctx.data<PictureArchives>()); the step
// "picture archives" (order 900) writes every archive afterwards: the data
// file (each picture as a 32-bit little-endian length and the file's bytes)
// and its index (header ".", N = 2 x entries, then name and offset lines).
// Entries keep the order in which they were added.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <map>
#include <string>
#include <vector>

namespace worldgen {

class CheckContext;

struct PictureArchives {
    struct Entry {
        std::string name;
        QByteArray bytes;
    };
    // Archive logical path without extension ("stream\bmain") to its entries.
    std::map<std::string, std::vector<Entry>> archives;
    // Adds or replaces an entry (names compared case-insensitively).
    void add(const std::string& archive, const std::string& name, const QByteArray& bytes);
};

// Encoders. PNG keeps 8-bit RGB (opaque pictures) or RGBA; GIF frames are
// quantised to a palette, pixels with alpha below 128 become the transparent
// colour; `delayCs` is the frame delay in hundredths of a second.
QByteArray EncodeJpeg(const QImage& image, int quality = 90);
QByteArray EncodePng(const QImage& image);
QByteArray EncodeBmp(const QImage& image);
QByteArray EncodeGif(const std::vector<QImage>& frames, int delayCs = 5);

// A picture a screen loads from an archive, at the size it needs (no size:
// any size, for pictures another screen's rule measures).
struct WantedPicture {
    std::string archive, entry;  // "stream\\bmain", "navod.jpg"
    QSize size{};
};
// Fails the check for each wanted picture its archive lacks or that does not
// decode at its size.
void CheckArchivePictures(CheckContext& ctx, const std::vector<WantedPicture>& wanted);

// Writes one archive below the output folder.
void WriteArchive(const std::string& outFolder, const std::string& archive,
                  const std::vector<PictureArchives::Entry>& entries);

// Makes sure text can be drawn (the generator may run without a GUI
// application); raises tlv::GameError when it cannot.
void EnsureDrawing();

}  // namespace worldgen
