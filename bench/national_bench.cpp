// The national teams on a new game of the generated world: one nomination
// (the candidates gathered from every club of every league), the preparation
// of a 32-nation World Cup (every nation with a league nominated, the venues
// given out) and one World Cup group day (16 matches and the squads' upkeep).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "dayengine/callups.h"
#include "dayengine/daystep.h"
#include "dayengine/days/tournamentday.h"
#include "dayengine/national.h"
#include "platform/core/asker.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "season/newseason.h"
#include "shell/title.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/newgame.h"

namespace {

// A new game of eng1 with the World Cup finals drawn; false when it fails.
bool WorldCupGame() {
    tlv::ResetGame();
    tlv::LoadTitleData();
    auto& g = tlv::Game();
    const int league = tlv::LeagueIndexByKey("eng1");
    if (league <= 0 || tlv::BuildNewGame({league, 0, 0}) != tlv::NewGameResult::Built) return false;
    g.SimulationMode = true;
    tlv::DrawTournamentFinals(true);
    g.TomorrowCode = "k";
    return g.TournamentCode.str() == "ms";
}

void Start(tlv::ScriptedAnswerer&) {
    tlv::SetProgramFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path().string());
}

void BM_NominateNationalSquad(benchmark::State& state) {
    tlv::ScriptedAnswerer answerer;
    Start(answerer);
    tlv::FixedSeedScope fixed(1);
    if (!WorldCupGame()) {
        state.SkipWithError("no World Cup game");
        return;
    }
    tlv::Ttym squad;
    for (auto _ : state) {
        tlv::NominateNationalSquad("GER", squad);
        benchmark::DoNotOptimize(squad.Players[1].FS);
    }
}
BENCHMARK(BM_NominateNationalSquad)->Unit(benchmark::kMillisecond);

void BM_TournamentPreparation(benchmark::State& state) {
    tlv::ScriptedAnswerer answerer;
    Start(answerer);
    tlv::FixedSeedScope fixed(1);
    if (!WorldCupGame()) {
        state.SkipWithError("no World Cup game");
        return;
    }
    for (auto _ : state) {
        tlv::TournamentPreparation();
        benchmark::DoNotOptimize(tlv::Game().NationalDayCounter);
    }
}
BENCHMARK(BM_TournamentPreparation)->Unit(benchmark::kMillisecond);

void BM_WorldCupGroupDay(benchmark::State& state) {
    tlv::ScriptedAnswerer answerer;
    Start(answerer);
    tlv::FixedSeedScope fixed(1);
    for (auto _ : state) {
        state.PauseTiming();
        if (!WorldCupGame()) {
            state.SkipWithError("no World Cup game");
            return;
        }
        tlv::TournamentPreparation();
        tlv::Game().DayCode = "m";
        state.ResumeTiming();
        tlv::PlayTournamentDay();
        benchmark::DoNotOptimize(tlv::Game().TournamentStage);
    }
}
BENCHMARK(BM_WorldCupGroupDay)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
