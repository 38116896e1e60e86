// The new season's set-up alone on a league of 24 clubs of the generated
// world, once for each national-team stage it can meet: the World Cup or
// European Championship qualification draw and the two finals draws.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/core/asker.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "season/newseason.h"
#include "shell/title.h"
#include "world/gamestate.h"
#include "world/newgame.h"

namespace {

// A new game on a 24-club league, its seasons set up until TournamentCode is
// `code`; false when the world has no such league.
bool PrepareSeason(const std::string& code) {
    auto& S = tlv::Game();
    tlv::ResetGame();
    tlv::LoadTitleData();
    int league = 0;
    for (int l = 1; l < S.LeagueCount; ++l)
        if (S.Leagues[l].TeamCount == 24) league = l;
    if (league == 0 || tlv::BuildNewGame({league, 0, 0}) != tlv::NewGameResult::Built) return false;
    S.SimulationMode = true;
    for (int season = 0; season < 4 && S.TournamentCode.str() != code; ++season) tlv::SetUpNewSeason();
    return S.TournamentCode.str() == code;
}

void BM_SetUpNewSeason(benchmark::State& state, const std::string& code) {
    tlv::SetProgramFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path().string());
    tlv::ScriptedAnswerer answerer;
    tlv::FixedSeedScope fixed(1);
    for (auto _ : state) {
        state.PauseTiming();
        if (!PrepareSeason(code)) {
            state.SkipWithError("no 24-club league, or its seasons never start from this code");
            return;
        }
        state.ResumeTiming();
        tlv::SetUpNewSeason();
        benchmark::DoNotOptimize(tlv::Game().LeagueRound);
    }
}
// The preparation is a whole new game: a few iterations measure enough.
BENCHMARK_CAPTURE(BM_SetUpNewSeason, world_cup_qualifying, std::string("me"))->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_SetUpNewSeason, world_cup_finals, std::string("ks"))->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_SetUpNewSeason, euro_qualifying, std::string("ms"))->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_SetUpNewSeason, euro_finals, std::string("ke"))->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
