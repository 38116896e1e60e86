// The player search over every club of the world (the other leagues' clubs
// from the team cache) and the sort of 1000 hits.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/core/asker.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "shell/title.h"
#include "squad/search.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/newgame.h"

namespace {

void NewGame() {
    tlv::SetProgramFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path().string());
    tlv::ResetGame();
    tlv::LoadTitleData();
    tlv::BuildNewGame({tlv::LeagueIndexByKey("cze1"), 0, 0});
}

// Every switch off: every player of every club is a hit.
void BM_SearchEveryClub(benchmark::State& state) {
    tlv::ScriptedAnswerer answerer;
    tlv::FixedSeedScope fixed(1);
    NewGame();
    tlv::SearchCriteria all;
    all.fscb = all.tscb = all.vcb = all.poscb = false;
    std::size_t hits = 0;
    for (auto _ : state) {
        const auto rows = tlv::SearchPlayers(all);
        hits = rows.size();
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["hits"] = double(hits);
}
BENCHMARK(BM_SearchEveryClub)->Unit(benchmark::kMillisecond);

// The largest sort the screen allows, by each key.
void BM_Sort1000Hits(benchmark::State& state) {
    tlv::ScriptedAnswerer answerer;
    tlv::FixedSeedScope fixed(1);
    NewGame();
    tlv::SearchCriteria all;
    all.fscb = all.tscb = all.vcb = all.poscb = false;
    auto rows = tlv::SearchPlayers(all);
    rows.resize(std::min<std::size_t>(rows.size(), 1000));
    const auto by = tlv::SearchSort(state.range(0));
    for (auto _ : state) {
        auto copy = rows;
        tlv::SortSearchRows(copy, by);
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_Sort1000Hits)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
