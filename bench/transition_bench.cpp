// The season transition on the generated world: the transition alone on a
// league of 24 clubs at its season's end, silent; and one whole headless
// season, every day by Continue's decision, with its transition.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "business/businessday.h"
#include "dayengine/daystep.h"
#include "platform/core/asker.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "season/seasonend.h"
#include "shell/continue.h"
#include "shell/mainmenu.h"
#include "shell/nationalhooks.h"
#include "shell/seasonhooks.h"
#include "shell/title.h"
#include "world/allclubs.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/newgame.h"
#include "world/savegame.h"

namespace {

// A new game of the first 24-club league in simulation mode; false when the
// world has none.
bool NewGameOn24Clubs() {
    tlv::SetProgramFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path().string());
    tlv::ResetGame();
    tlv::LoadTitleData();
    tlv::InstallSeasonTransition();
    tlv::InstallBusinessServices();
    tlv::InstallNationalServices();
    auto& g = tlv::Game();
    int league = 0;
    for (int l = 1; l < g.LeagueCount && league == 0; ++l)
        if (g.Leagues[l].TeamCount == 24) league = l;
    if (league == 0 || tlv::BuildNewGame({league, 0, 0}) != tlv::NewGameResult::Built) return false;
    tlv::Game().SimulationMode = true;
    return true;
}

// Days by Continue's decision until it turns the season; false when it never does.
bool PlayToTransition() {
    for (int day = 0; day < 1000; ++day) {
        auto& g = tlv::Game();
        tlv::ContinueInput in;
        in.tomorrowCode = g.TomorrowCode.str();
        in.tournamentCode = g.TournamentCode.str();
        in.tournamentStage = int(g.TournamentStage);
        in.season = int(g.Career.Season);
        in.tournamentDayInstalled = bool(tlv::MainMenuServices().playTournamentDay);
        const tlv::ContinueStep step = tlv::DecideContinue(in, nullptr);
        if (step == tlv::ContinueStep::SeasonTransition) return true;
        if (step == tlv::ContinueStep::CareerEnd) return false;
        tlv::ClearNewsLines();
        if (step == tlv::ContinueStep::TournamentDay) {
            // Made as a text first: g++ 12 at -O2 takes the copy of a
            // one-letter literal into the day code for an overlapping memcpy
            // (-Wrestrict), a false alarm.
            g.DayCode = tlv::FixedText<1>("m");
            tlv::MainMenuServices().playTournamentDay();
            continue;
        }
        tlv::RebuildAllClubs();
        tlv::AdvanceDay();
    }
    return false;
}

void BM_SeasonTransition24Clubs(benchmark::State& state) {
    tlv::ScriptedAnswerer answerer;
    tlv::FixedSeedScope fixed(1);
    if (!NewGameOn24Clubs() || !PlayToTransition()) {
        state.SkipWithError("no 24-club league, or its season never ends");
        return;
    }
    const std::string end = tlv::BuildSaveImage();
    for (auto _ : state) {
        state.PauseTiming();
        tlv::ReadSaveImage(end);
        tlv::Game().SimulationMode = true;
        tlv::GameRandom::setSeed(1);
        state.ResumeTiming();
        tlv::RunSeasonTransition();
        benchmark::DoNotOptimize(tlv::Game().Career.Season);
    }
}
BENCHMARK(BM_SeasonTransition24Clubs)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_HeadlessSeasonAndTransition(benchmark::State& state) {
    tlv::ScriptedAnswerer answerer;
    tlv::FixedSeedScope fixed(1);
    for (auto _ : state) {
        state.PauseTiming();
        if (!NewGameOn24Clubs()) {
            state.SkipWithError("no 24-club league");
            return;
        }
        state.ResumeTiming();
        if (!PlayToTransition()) {
            state.SkipWithError("the season never ends");
            return;
        }
        tlv::RunSeasonTransition();
        benchmark::DoNotOptimize(tlv::Game().Career.Season);
    }
}
BENCHMARK(BM_HeadlessSeasonAndTransition)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
