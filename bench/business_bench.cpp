// The daily business step of a league of 20 clubs whose purchase, sale and
// exchange lists are all full, between computer clubs.
#include <benchmark/benchmark.h>

#include "../tests/dayengine/league_fixture.h"
#include "business/businessday.h"
#include "business/state.h"
#include "platform/core/asker.h"
#include "platform/core/random.h"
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
