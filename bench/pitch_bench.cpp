// The drawn pitch: frames per second of the renderer (a pass with pressing
// defenders over the full line-ups), and a whole animated match played as
// the live window plays it with zero delays.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "dayengine/sandbox.h"
#include "match/engine/engine.h"
#include "match/present/liveview.h"
#include "match/present/pitch.h"
#include "platform/core/asker.h"
#include "platform/core/folders.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "world/gamestate.h"
#include "world/pictures.h"
#include "worldgen/lib/picture_archives.h"

namespace {

using namespace tlv;

// Drawing cost is measured by counting the images handed to a sink that discards them, so no
// window takes part. One benchmark repeats a single pass on a fixed grid; the other plays whole
// matches through a screen registered by name, which builds the view and pitch when it is opened.
// Both work on the global game state, so Setup runs first in each.
struct Counter : LiveMatchSink {
    long frames = 0;
    void showPitch(const QImage&) override { ++frames; }
};

void Setup() {
    worldgen::EnsureDrawing();
    // The generated world lies in the program folder, beside the benchmark.
    SetProgramFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path().string());
    // Reads the program folder back, so it must follow SetProgramFolder.
    SetArchivePaths(ProgramFolder(), TempFolder());
    ResetSandbox();
}

void BM_PitchFrames(benchmark::State& state) {
    Setup();
    const Ttym home = SyntheticClub("sparta", "FC Sparta", "4-4-2", 36, 1);
    const Ttym away = SyntheticClub("banik", "FC Baník", "4-3-3", 34, 1);
    Game().MatchBuffer[1] = home;
    Game().MatchBuffer[2] = away;
    match::Regrid();
    const TFormationGrid grid = MatchState().LineupGrid;
    Counter screen;
    RandomStream random;
    match::THriste pitch(home, away, screen, QImage(), random);
    pitch.DrawPitch(1);
    for (auto _ : state) pitch.AnimatePass(grid, 1, 4, 3, 3, 1, true);
    // A rate over the elapsed time, not per pass: 600 frames in 2 seconds report 300.
    state.counters["frames/s"] = benchmark::Counter(double(screen.frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PitchFrames)->Unit(benchmark::kMillisecond);

void BM_AnimatedMatch(benchmark::State& state) {
    Setup();
    const Ttym home = SyntheticClub("sparta", "FC Sparta", "4-4-2", 36, 1);
    const Ttym away = SyntheticClub("banik", "FC Baník", "3-5-2", 34, 1);
    Counter sink;
    uint32_t seed = 1;
    for (auto _ : state) {
        // Iterations use seeds 1, 2, 3 and so on, so the matches vary but a rerun repeats the same
        // sequence.
        FixedSeedScope fixed(seed++);
        ResetSandbox();
        // Fresh copies keep one match's changes to the clubs out of the next.
        Ttym h = home, a = away;
        RegisterScreen("Tdetailyf", [&] {
            LiveMatchView view(sink);
            match::THriste pitch(Game().MatchBuffer[1], Game().MatchBuffer[2], sink, QImage(), ViewRandom());
            view.setPitch(&pitch);
            SetMatchView(&view);
            PlayWatchedMatchHeadless(true);
            SetMatchView(nullptr);
        });
        SandboxFixture f;
        f.watch = true;
        PlaySandboxMatch(h, a, f);
    }
    state.counters["frames"] = benchmark::Counter(double(sink.frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AnimatedMatch)->Unit(benchmark::kMillisecond);

}  // namespace
