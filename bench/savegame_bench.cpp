// Saving and loading a running game of the largest league (24 clubs, every
// field filled).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "../tests/world/savegame_fixture.h"
#include "platform/core/folders.h"
#include "world/savegame.h"

namespace {

void BM_BuildSaveImage(benchmark::State& state) {
    tlvtest::BuildVariedGame(1, 24);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string image = tlv::BuildSaveImage();
        bytes = image.size();
        benchmark::DoNotOptimize(image.data());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_BuildSaveImage)->Unit(benchmark::kMillisecond);

void BM_SaveGameToFile(benchmark::State& state) {
    QTemporaryDir dir;
    tlvtest::BuildVariedGame(1, 24);
    const std::string path = dir.path().toStdString() + "/bench.svc";
    for (auto _ : state) tlv::WriteSaveFile(path);
}
BENCHMARK(BM_SaveGameToFile)->Unit(benchmark::kMillisecond);

void BM_LoadGame(benchmark::State& state) {
    QTemporaryDir dir;
    tlvtest::BuildVariedGame(1, 24);
    const std::string path = dir.path().toStdString() + "/bench.svc";
    tlv::WriteSaveFile(path);
    for (auto _ : state) {
        state.PauseTiming();
        tlv::ResetGame();
        tlv::FileCache::Instance().Clear();
        state.ResumeTiming();
        tlv::ReadSaveFile(path, false);
    }
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

}  // namespace
