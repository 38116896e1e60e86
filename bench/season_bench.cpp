// One whole league season of 16 clubs, simulated headless day by day.
#include <benchmark/benchmark.h>

#include "../tests/dayengine/league_fixture.h"
#include "dayengine/daystep.h"

static void BM_LeagueSeasonHeadless(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        tlv::testing::MakeLeague(16, 2);
        tlv::Game().SimulationMode = true;
        tlv::ScriptedAnswerer answers;
        tlv::FixedSeedScope seed(1);
        state.ResumeTiming();
        int days = 0;
        while (tlv::Game().TomorrowCode != "k" && days < 200) {
            tlv::AdvanceDay();
            ++days;
        }
        benchmark::DoNotOptimize(days);
    }
    // 16 clubs meeting twice: 240 league matches a season.
    state.counters["per_league_match"] =
        benchmark::Counter(240.0 * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LeagueSeasonHeadless)->Unit(benchmark::kMillisecond);
