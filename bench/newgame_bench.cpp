// The new-game build of season 1 over the generated world (the largest top
// division), from the base data to the board's targets.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/core/asker.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "shell/title.h"
#include "world/gamestate.h"
#include "world/newgame.h"

namespace {

void BM_BuildNewGame(benchmark::State& state) {
    // The generated world lies in the program folder, beside the benchmark.
    tlv::SetProgramFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path().string());
    tlv::ScriptedAnswerer answerer;
    tlv::FixedSeedScope fixed(1);
    for (auto _ : state) {
        state.PauseTiming();
        tlv::ResetGame();
        tlv::LoadTitleData();
        auto& S = tlv::Game();
        int league = 1;
        for (int l = 1; l < S.LeagueCount; ++l)
            if (S.Leagues[l].Key.str()[3] == '1' && S.Leagues[l].TeamCount > S.Leagues[league].TeamCount) league = l;
        state.ResumeTiming();
        benchmark::DoNotOptimize(tlv::BuildNewGame({league, 0, 0}));
    }
}
BENCHMARK(BM_BuildNewGame)->Unit(benchmark::kMillisecond);

}  // namespace
