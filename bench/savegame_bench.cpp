// Saving and loading a running game of the largest league (24 clubs, every
// field filled), and a game of the generated world after one season.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <filesystem>

#include "../tests/world/savegame_fixture.h"
#include "business/businessday.h"
#include "dayengine/daystep.h"
#include "platform/core/asker.h"
#include "platform/core/folders.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "shell/nationalhooks.h"
#include "shell/title.h"
#include "world/allclubs.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/newgame.h"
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

// ---- a game after one season ---------------------------------------------------------
// The generated world's largest top division played for a whole season with
// every competition, as the season-end autosave finds it: every player's
// history holds the season, the cups and European tables are full.

namespace {

// The save image of that game, played once per run.
const std::string& SeasonPlayedImage() {
    static const std::string image = [] {
        tlv::SetProgramFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path().string());
        tlv::ScriptedAnswerer answerer;
        tlv::FixedSeedScope fixed(1);
        tlv::ResetGame();
        tlv::LoadTitleData();
        tlv::InstallBusinessServices();
        tlv::InstallNationalServices();
        auto& g = tlv::Game();
        int league = 1;
        for (int l = 1; l < g.LeagueCount; ++l)
            if (g.Leagues[l].Key.str()[3] == '1' && g.Leagues[l].TeamCount > g.Leagues[league].TeamCount) league = l;
        if (tlv::BuildNewGame({league, 0, 0}) != tlv::NewGameResult::Built) return std::string();
        g.SimulationMode = true;
        for (int days = 0; g.TomorrowCode != "k" && days < 400; ++days) {
            tlv::ClearNewsLines();
            tlv::RebuildAllClubs();
            tlv::AdvanceDay();
        }
        return tlv::BuildSaveImage();
    }();
    return image;
}

// The played game as the running one.
bool StartSeasonPlayedGame(benchmark::State& state) {
    const std::string& image = SeasonPlayedImage();
    if (image.empty()) {
        state.SkipWithError("the new game was not built");
        return false;
    }
    tlv::ReadSaveImage(image);
    tlv::Game().GameInProgress = true;
    return true;
}

void BM_SaveGameAfterOneSeason(benchmark::State& state) {
    QTemporaryDir dir;
    if (!StartSeasonPlayedGame(state)) return;
    const std::string path = dir.path().toStdString() + "/season.svc";
    for (auto _ : state) tlv::WriteSaveFile(path);
    state.counters["bytes"] = double(SeasonPlayedImage().size());
}
BENCHMARK(BM_SaveGameAfterOneSeason)->Unit(benchmark::kMillisecond);

// Loaded over the running game, as the load command of a game in progress does.
void BM_LoadGameAfterOneSeason(benchmark::State& state) {
    QTemporaryDir dir;
    if (!StartSeasonPlayedGame(state)) return;
    const std::string path = dir.path().toStdString() + "/season.svc";
    tlv::WriteSaveFile(path);
    for (auto _ : state) tlv::ReadSaveFile(path, false);
}
BENCHMARK(BM_LoadGameAfterOneSeason)->Unit(benchmark::kMillisecond);

}  // namespace
