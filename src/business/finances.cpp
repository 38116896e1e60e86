/*
 * Moves the clubs' periodic money on the rounds that the data files list. ClubFinancePass compares
 * each listed round with the last one played: first it clears the finance counters, then pays
 * sponsors, then bills wages, so payments of the same round land in the fresh counters. Sponsor
 * and wage sums also go to Business().OtherMoney, from which the ledger check explains money that
 * no deal moved.
 */
#include "business/finances.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "business/state.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "world/datafile.h"
#include "world/gamestate.h"
#include "world/keptfile.h"

namespace tlv {

std::vector<int> BusinessRounds(const char* logicalPath) {
    // Read for every club on every league day: decoded once, kept while the
    // file stays as it was.
    const std::shared_ptr<const DataFile> f = KeptDataFile(logicalPath);
    std::vector<int> rounds;
    for (const auto& line : f->Lines) {
        int r = 0;
        // One line that is not a number rejects the whole file; no partial list is returned.
        if (!TryStrToInt(line, r)) throw GameError(std::string(logicalPath) + ": '" + line + "' is not a league round");
        rounds.push_back(r);
    }
    return rounds;
}

void RerankExpectedPositions() {
    auto& g = Game();
    const int N = g.CurrentLeague.TeamCount;
    std::vector<int> order(std::size_t(N + 1)), strength(std::size_t(N + 1));
    for (int c = 1; c <= N; ++c) {
        order[std::size_t(c)] = c;
        int s = 0;
        for (int k = 1; k <= 11; ++k) s += int(g.LeagueTeams[c].Players[k].FS) + int(g.LeagueTeams[c].Players[k].TS);
        strength[std::size_t(c)] = s;
    }
    // The comparison is strict, so equal clubs never change places: strengths 900, 950, 950 in
    // slots 1 to 3 give positions 3, 1, 2.
    for (int pass = 1; pass <= N; ++pass)
        for (int k = 1; k < N; ++k)
            if (strength[std::size_t(order[std::size_t(k + 1)])] > strength[std::size_t(order[std::size_t(k)])])
                std::swap(order[std::size_t(k)], order[std::size_t(k + 1)]);
    for (int p = 1; p <= N; ++p) g.LeagueTeams[order[std::size_t(p)]].ExpectedPosition = p;
}

void ClubFinancePass(int i) {
    auto& g = Game();
    const int N = g.CurrentLeague.TeamCount;
    const int played = g.LeagueRound - 1;
    const std::string n = std::to_string(N);
    Ttym& club = g.LeagueTeams[i];

    for (int r : BusinessRounds("data\\5kol.tlv"))
        if (r == played)
            for (int k = 1; k <= 7; ++k) club.Finance[k] = 0;

    for (int r : BusinessRounds(("data\\spon" + n + ".tlv").c_str())) {
        if (r != played) continue;
        Ttym& t = g.LeagueTeams[i];
        const int d = std::abs(int(t.ExpectedPosition) - int(t.Position));
        const double f = N > 1 ? double(d) / double(N - 1) : 0.0;
        // Beating the expected position raises the pay, missing it lowers it. With 16 clubs,
        // expected 8th and standing 5th, f is 3/15 and gain 1.2; standing 11th gives 0.8.
        const double gain = t.Position < t.ExpectedPosition ? 1 + f : t.Position > t.ExpectedPosition ? 1 - f : 1.0;
        double S = 0;
        for (int k = 1; k <= 30; ++k)
            if (!t.Players[k].Name.empty() && t.Players[k].Value > 50) S += 2.0 * t.Players[k].Wage;
        // The table place adds 1 % for each rank from the bottom: 5th of 16 gives 1.12.
        const double x = S * gain * (double(N + 1 - int(t.Position)) / 100.0 + 1.0);
        const int payment = int(std::trunc(x / 100.0 * 69.0));
        t.Money += payment;
        t.Finance[6] += payment;
        // OtherMoney has entries 0 to 25, hence the bound.
        if (i >= 0 && i <= 25) Business().OtherMoney[std::size_t(i)] += payment;
        // Club 1 has just been paid by the old ranking; clubs handled after it are measured by the
        // new one.
        if (i == 1) RerankExpectedPositions();
    }

    for (int r : BusinessRounds(("data\\platy" + n + ".tlv").c_str())) {
        if (r != played) continue;
        // Each listed round bills the squad's wages once (a round listed
        // twice is billed twice, never three times).
        int64_t W = 0;
        for (int k = 1; k <= 30; ++k) W += club.Players[k].Wage;
        club.Money -= W;
        club.Finance[5] -= int32_t(W);
        if (i >= 0 && i <= 25) Business().OtherMoney[std::size_t(i)] -= W;
    }
}

}  // namespace tlv
