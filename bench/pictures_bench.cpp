// Picture loading: an uncached request reads its archive's index from the
// start and decodes the entry; a stream archive's picture comes from the
// cache after the first request. Runs on a small archive the generator's
// encoders write into a temporary folder.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "world/pictures.h"
#include "worldgen/lib/picture_archives.h"

namespace {

struct Archive {
    QTemporaryDir dir;
    std::string stream, other;
    Archive() {
        worldgen::EnsureDrawing();
        std::vector<worldgen::PictureArchives::Entry> entries;
        for (int i = 0; i < 60; ++i) {
            QImage img(64, 64, QImage::Format_RGB32);
            img.fill(QColor(i * 4, 120, 60));
            entries.push_back({"pic" + std::to_string(i) + ".png", worldgen::EncodePng(img)});
        }
        const std::string root = dir.path().toStdString();
        worldgen::WriteArchive(root, "stream\\bench", entries);
        worldgen::WriteArchive(root, "update\\znaky\\bench", entries);
        tlv::SetArchivePaths(root, root);
        stream = tlv::BelowProgramFolder("stream\\bench");
        other = tlv::BelowProgramFolder("update\\znaky\\bench");
    }
};

void BM_UncachedPictureLastEntry(benchmark::State& state) {
    Archive a;
    tlv::CreatePictureCache();
    for (auto _ : state) {
        QImage img;
        tlv::LoadPicture(img, a.other, "pic59.png");
        benchmark::DoNotOptimize(img.bits());
    }
    tlv::FreePictureCaches();
}
BENCHMARK(BM_UncachedPictureLastEntry)->Unit(benchmark::kMicrosecond);

void BM_CachedStreamPicture(benchmark::State& state) {
    Archive a;
    tlv::CreatePictureCache();
    for (auto _ : state) {
        QImage img;
        tlv::LoadPicture(img, a.stream, "pic59.png");
        benchmark::DoNotOptimize(img.constBits());
    }
    tlv::FreePictureCaches();
}
BENCHMARK(BM_CachedStreamPicture)->Unit(benchmark::kMicrosecond);

void BM_RescalePngCrest(benchmark::State& state) {
    QImage src(128, 128, QImage::Format_ARGB32);
    src.fill(QColor(200, 30, 30, 200));
    for (auto _ : state) {
        QImage png = src;
        tlv::RescalePng(png, 23, 23);
        benchmark::DoNotOptimize(png.constBits());
    }
}
BENCHMARK(BM_RescalePngCrest)->Unit(benchmark::kMicrosecond);

}  // namespace
