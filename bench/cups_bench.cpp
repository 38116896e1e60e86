// A season of the generated world's largest top division (eng1) with every
// competition day (cups, European cups, friendlies), the same season without
// the business and the national teams, and one European day.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "business/businessday.h"
#include "dayengine/dayservices.h"
#include "dayengine/daystep.h"
#include "platform/core/asker.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "shell/mainmenu.h"
#include "shell/nationalhooks.h"
#include "shell/title.h"
#include "world/allclubs.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/newgame.h"

namespace {

// A new game of the largest top division, simulated from its first day, with
// the business and the national teams installed as the game installs them
// (or, without `services`, the league and cup days alone: hooks an earlier
// benchmark of the run installed are taken out).
void NewSimulatedGame(bool services = true) {
    tlv::ResetGame();
    tlv::LoadTitleData();
    if (services) {
        tlv::InstallBusinessServices();
        tlv::InstallNationalServices();
    } else {
        auto& sv = tlv::Services();
        sv.RunTransferBusiness = nullptr;
        sv.AdvancePurchaseNegotiation = sv.AdvanceSaleNegotiation = sv.AdvanceExchangeNegotiation = nullptr;
        sv.NationalCallUps = sv.TournamentPreparation = sv.RefreshMenuBackground = nullptr;
        auto& menu = tlv::MainMenuServices();
        menu.playTournamentDay = menu.nominateNationalSquad = nullptr;
    }
    auto& S = tlv::Game();
    int league = 1;
    for (int l = 1; l < S.LeagueCount; ++l)
        if (S.Leagues[l].Key.str()[3] == '1' && S.Leagues[l].TeamCount > S.Leagues[league].TeamCount) league = l;
    tlv::BuildNewGame({league, 0, 0});
    S.SimulationMode = true;
}

// The time per league match of the season (the clubs' count and meetings of
// the league played) and per match played (every match the engine started in
// the season: league, cups, European cups, friendlies, national teams;
// `played` over all iterations).
void PerMatch(benchmark::State& state, long long played) {
    const auto& league = tlv::Game().CurrentLeague;
    const int matches = league.TeamCount * (league.TeamCount - 1) / 2 * league.Meetings;
    const double iterations = double(state.iterations());
    state.counters["league_matches"] = matches;
    state.counters["per_league_match"] =
        benchmark::Counter(double(matches) * iterations, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["matches_played"] = double(played) / iterations;
    state.counters["per_match_played"] =
        benchmark::Counter(double(played), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One day as Continue plays it.
void Day() {
    tlv::ClearNewsLines();
    tlv::RebuildAllClubs();
    tlv::AdvanceDay();
}

// The generated world beside the benchmark, nobody answering, one seed.
struct Run {
    Run() { tlv::SetProgramFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path().string()); }
    tlv::ScriptedAnswerer answerer;
    tlv::FixedSeedScope fixed{1};
};

// A whole season day by day on a new simulated game (with or without the
// business and the national teams).
void PlaySeasons(benchmark::State& state, bool everything) {
    const Run run;
    long long played = 0;
    for (auto _ : state) {
        state.PauseTiming();
        NewSimulatedGame(everything);
        // The engine counts every match it starts.
        const int started = tlv::Game().SeasonStats[0];
        state.ResumeTiming();
        int days = 0;
        while (tlv::Game().TomorrowCode != "k" && days < 200) {
            Day();
            ++days;
        }
        benchmark::DoNotOptimize(days);
        played += tlv::Game().SeasonStats[0] - started;
    }
    PerMatch(state, played);
}

void BM_SeasonWithEveryCompetition(benchmark::State& state) { PlaySeasons(state, true); }
BENCHMARK(BM_SeasonWithEveryCompetition)->Unit(benchmark::kMillisecond);

// The same league's season (eng1 in the generated world) headless, without
// the business and the national teams: the day loop with its league, cup and
// friendly days.
void BM_Eng1SeasonHeadless(benchmark::State& state) { PlaySeasons(state, false); }
BENCHMARK(BM_Eng1SeasonHeadless)->Unit(benchmark::kMillisecond);

void BM_OneEuropeanDay(benchmark::State& state) {
    const Run run;
    for (auto _ : state) {
        state.PauseTiming();
        NewSimulatedGame();
        auto& g = tlv::Game();
        // Up to the first Champions League day.
        for (int days = 0; days < 200 && g.TomorrowCode != "c"; ++days) Day();
        tlv::ClearNewsLines();
        tlv::RebuildAllClubs();
        state.ResumeTiming();
        tlv::AdvanceDay();
        benchmark::DoNotOptimize(g.ChampionsLeagueStage);
    }
}
BENCHMARK(BM_OneEuropeanDay)->Unit(benchmark::kMillisecond);

}  // namespace
