// Silent matches per second: one fixture's set-up, play and statistics,
// played on the two clubs where they stand, as the league day plays a match
// the user neither plays nor watches.
#include <benchmark/benchmark.h>

#include "dayengine/fixture.h"
#include "dayengine/squadcomplete.h"
#include "match/engine/engine.h"
#include "dayengine/sandbox.h"
#include "platform/core/random.h"
#include "world/gamestate.h"

namespace {

using namespace tlv;

void BM_SilentMatch(benchmark::State& state) {
    ResetSandbox();
    const Ttym home = SyntheticClub("sparta", "FC Sparta", "4-4-2", 36, 1);
    const Ttym away = SyntheticClub("banik", "FC Baník", "3-5-2", 34, 1);
    FixedSeedScope seed(1);
    auto& G = Game();
    G.DayCode = "l";
    Ttym h = home, a = away;
    for (auto _ : state) {
        {
            PlayOnClubs clubs(h, a);
            G.CurrentMatch = G.BlankMatch;
            CompleteMatchSquads();
            PlayFixture();
        }
        benchmark::DoNotOptimize(h);
        benchmark::DoNotOptimize(a);
        // The next match starts from the same clubs.
        state.PauseTiming();
        h = home;
        a = away;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SilentMatch)->Unit(benchmark::kMicrosecond);

// The minute loop alone, on clubs already in the buffer.
void BM_MatchMinutes(benchmark::State& state) {
    ResetSandbox();
    auto& G = Game();
    G.DayCode = "l";
    const Ttym home = SyntheticClub("sparta", "FC Sparta", "4-4-2", 36, 1);
    const Ttym away = SyntheticClub("banik", "FC Baník", "3-5-2", 34, 1);
    FixedSeedScope seed(2);
    for (auto _ : state) {
        state.PauseTiming();
        G.MatchBuffer[1] = home;
        G.MatchBuffer[2] = away;
        G.CurrentMatch = G.BlankMatch;
        state.ResumeTiming();
        MatchState().QuickSimRunning = true;
        SimulateMatchSilently();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MatchMinutes)->Unit(benchmark::kMicrosecond);

}  // namespace
