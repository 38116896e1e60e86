// The daily business step of a league of 20 clubs whose purchase, sale and
// exchange lists are all full, between computer clubs; and a trade-round
// league day of the largest top division of the generated world.
#include <benchmark/benchmark.h>

#include "../tests/dayengine/league_fixture.h"
#include <filesystem>
#include <string>

#include "business/businessday.h"
#include "business/dealtalk.h"
#include "business/finances.h"
#include "business/state.h"
#include "platform/core/asker.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "shell/title.h"
#include "world/newgame.h"
#include "world/savegame.h"
#include "world/gamestate.h"

namespace {

void FillLists() {
    auto& g = tlv::Game();
    const int T = g.CurrentLeague.TeamCount;
    for (int c = 1; c <= T; ++c) {
        tlv::Ttym& t = g.LeagueTeams[c];
        t.Money = 100000000;
        const int seller = c % T + 1, partner = (c + 1) % T + 1;
        for (int k = 1; k <= 10; ++k) {
            tlv::TTransferNegotiation& p = t.Purchases[k];
            p = {};
            p.Club = g.LeagueTeams[seller].Key.str();
            p.League = g.CurrentLeague.Key.str();
            p.Player = g.LeagueTeams[seller].Players[10 + k].Name.str();
            p.Amount = g.LeagueTeams[seller].Players[10 + k].Value;
            p.Status = 1;
            tlv::TTransferNegotiation& s = t.SaleList[k];
            s = {};
            s.Player = t.Players[k].Name.str();
            s.Amount = t.Players[k].Value;
            s.Status = 1;
        }
        for (int k = 1; k <= 5; ++k) {
            tlv::TExchangeNegotiation& e = t.Exchanges[k];
            e = {};
            e.OwnPlayer = t.Players[20 + k].Name.str();
            e.TheirPlayer = g.LeagueTeams[partner].Players[20 + k].Name.str();
            e.Club = g.LeagueTeams[partner].Key.str();
            e.League = g.CurrentLeague.Key.str();
            e.OwnerCash = 100000;
            e.Status = 1;
        }
    }
}

}  // namespace

static void BM_BusinessStepFullLists(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        tlv::testing::MakeLeague(20, 2);
        tlv::Game().DayCode = "p";
        tlv::Game().SimulationMode = true;
        FillLists();
        tlv::InstallBusinessServices();
        tlv::ScriptedAnswerer answers;
        tlv::FixedSeedScope seed(1);
        state.ResumeTiming();
        tlv::RunTransferBusiness();
        benchmark::DoNotOptimize(tlv::Game().LeagueTeams[1].Money);
    }
}
BENCHMARK(BM_BusinessStepFullLists)->Unit(benchmark::kMillisecond);

namespace {

// A new game of the largest top division of the generated world, on the day
// after its first trade round, kept as a save image so that every run starts
// from the same game.
struct TradeRoundDay {
    std::string image;
    int round = 0;
    TradeRoundDay() {
        tlv::SetProgramFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path().string());
        tlv::ScriptedAnswerer answerer;
        tlv::FixedSeedScope fixed(1);
        tlv::ResetGame();
        tlv::LoadTitleData();
        auto& g = tlv::Game();
        int league = 1;
        for (int l = 1; l < g.LeagueCount; ++l)
            if (g.Leagues[l].Key.str()[3] == '1' && g.Leagues[l].TeamCount > g.Leagues[league].TeamCount) league = l;
        tlv::BuildNewGame({league, 0, 0});
        for (int r : tlv::BusinessRounds("data\\obchody.tlv"))
            if (r >= 1 && r < tlv::SeasonRounds()) {
                round = r;
                break;
            }
        image = tlv::BuildSaveImage();
    }
};

}  // namespace

// The business of a trade-round league day ("l"): every club's finance pass
// and plan (listings, bids, exchanges), the outside bids, the world
// transfers and the foreign market, then the negotiations advanced.
static void BM_TradeRoundDayLargestTopDivision(benchmark::State& state) {
    static TradeRoundDay day;
    tlv::InstallBusinessServices();
    tlv::ScriptedAnswerer answers;
    tlv::UnregisterScreens();
    int clubs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tlv::ResetGame();
        tlv::ReadSaveImage(day.image);
        auto& g = tlv::Game();
        g.SimulationMode = true;
        g.DayCode = "l";
        g.LeagueRound = day.round + 1;
        clubs = g.CurrentLeague.TeamCount;
        tlv::FixedSeedScope seed(7);
        state.ResumeTiming();
        tlv::RunTransferBusiness();
        benchmark::DoNotOptimize(g.LeagueTeams[1].Money);
    }
    state.counters["clubs"] = clubs;
}
BENCHMARK(BM_TradeRoundDayLargestTopDivision)->Unit(benchmark::kMillisecond);
