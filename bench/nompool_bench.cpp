// The national nomination pool's gathering on a new game of the generated
// world: every club of every league read (the other leagues through the team
// cache), the candidates of the user's nation priced, marked and sorted.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "dayengine/national.h"
#include "platform/core/asker.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "shell/title.h"
#include "squad/nompool.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/newgame.h"

namespace {

void BM_GatherNominationPool(benchmark::State& state) {
    tlv::ScriptedAnswerer answerer;
    tlv::SetProgramFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path().string());
    tlv::FixedSeedScope fixed(1);
    tlv::ResetGame();
    tlv::LoadTitleData();
    auto& g = tlv::Game();
    const int league = tlv::LeagueIndexByKey("cze1");
    if (league <= 0 || tlv::BuildNewGame({league, 0, 0}) != tlv::NewGameResult::Built) {
        state.SkipWithError("no new game");
        return;
    }
    tlv::NominateNationalSquad(g.CurrentLeague.CountryCode.str(), g.NationalTeam);
    std::size_t candidates = 0;
    for (auto _ : state) {
        const tlv::NominationPool pool = tlv::GatherNominationPool();
        candidates = pool.rows.size();
        benchmark::DoNotOptimize(pool.PoolCountTotal);
    }
    state.counters["candidates"] = double(candidates);
}
BENCHMARK(BM_GatherNominationPool)->Unit(benchmark::kMillisecond);

}  // namespace
