/*
 * Builds clubs from the world's league and team files and plays seeded random pairings among them
 * to gather statistics. WorldLeagueClubs collects a league through WorldClub, and PlayLeagueSample
 * draws pairs from that list, reading each result from the game's global match state straight
 * after the match. Totals only grow, so several samples can be summed into one SampleTotals.
 */
#include "leaguesample.h"

#include <algorithm>

#include "match/engine/engine.h"
#include "world/gamestate.h"
#include "world/leaguefiles.h"
#include "world/lookup.h"
#include "world/squadfill.h"
#include "world/teamcache.h"

namespace dev {

using namespace tlv;

bool WorldClub(const std::string& key, Ttym& out) {
    auto& G = Game();
    if (G.LeagueCount == 0) LoadBaseLeagues();
    const int league = LeagueOfTeamKey(key);
    if (league <= 0) return false;
    out = LoadTeamFromFile("update\\tymy\\" + G.Leagues[league].Key.str() + "tymy.tlv", key);
    // The team file lists the squad by position; the line-up is made as a
    // new game makes it.
    FillSquadByPositions(out);
    ImproveLineup(out);
    for (int i = 1; i <= 30; ++i) {
        Thrac& p = out.Players[i];
        // Exactly 0.0 is taken as "not set" and becomes full condition; a nonzero value from the
        // file is kept. Slots without a name are left alone.
        if (!p.Name.empty() && p.Condition == 0.0) p.Condition = 100.0;
    }
    return true;
}

std::vector<Ttym> WorldLeagueClubs(int league) {
    // The league is copied before the loop, so the base leagues have to be loaded by now;
    // WorldClub's own loading would come too late for this copy.
    const Tliga lg = Game().Leagues[league];
    std::vector<Ttym> clubs;
    // Entries whose key WorldClub cannot find are dropped, so the result can be shorter than the
    // league.
    for (int i = 1; i < lg.Teams.length(); ++i) {
        Ttym club;
        if (WorldClub(lg.Teams[i].Key.str(), club)) clubs.push_back(club);
    }
    return clubs;
}

void SampleTotals::add(const SampleTotals& o) {
    matches += o.matches;
    goals += o.goals;
    homeWins += o.homeWins;
    draws += o.draws;
    awayWins += o.awayWins;
    nilNil += o.nilNil;
    fiveOrMore += o.fiveOrMore;
    yellow += o.yellow;
    red += o.red;
    penalties += o.penalties;
    shootouts += o.shootouts;
    for (int c = 0; c < 7; ++c) classes[c] += o.classes[c];
}

void PlayLeagueSample(const std::vector<Ttym>& clubs, int n, uint32_t seed, const SandboxFixture& fixture,
                      SampleTotals& totals) {
    const int count = int(clubs.size());
    uint32_t pick = seed * 2654435761u + 1;
    for (int i = 0; i < n; ++i) {
        pick = pick * 1103515245u + 12345u;
        // The low eight bits are shifted out because in a generator modulo a power of two they
        // repeat with very short periods. Unsigned arithmetic wraps, so the sequence is the same
        // on each platform.
        const int h = int((pick >> 8) % uint32_t(count));
        pick = pick * 1103515245u + 12345u;
        int a = int((pick >> 8) % uint32_t(count - 1));
        // Draws the away side from one club fewer and steps over the home side, so a club never
        // meets itself. With h = 5, draws 0..4 stay and 5 becomes 6.
        if (a >= h) ++a;
        // Fresh copies for each match keep whatever play changes in a team out of the next
        // pairing.
        Ttym home = clubs[std::size_t(h)], away = clubs[std::size_t(a)];
        PlaySandboxMatch(home, away, fixture);
        const TMatchRecord& rec = Game().CurrentMatch;
        const int hg = rec.Teams[1].Goals, ag = rec.Teams[2].Goals;
        ++totals.matches;
        totals.goals += hg + ag;
        totals.homeWins += hg > ag;
        totals.draws += hg == ag;
        totals.awayWins += hg < ag;
        totals.nilNil += hg == 0 && ag == 0;
        totals.fiveOrMore += hg >= 5 || ag >= 5;
        totals.yellow += rec.Sides[1].YellowCards + rec.Sides[2].YellowCards;
        totals.red += rec.Sides[1].RedCards + rec.Sides[2].RedCards;
        totals.shootouts += MatchState().ShootoutPlayed;
        totals.penalties += MatchState().PenaltiesAwarded;
        // Classes beyond the ends are counted in the end slots: -3 goes to index 0, 0 to index 3,
        // and 5 is clamped to 3 and goes to index 6.
        totals.classes[std::clamp(int(MatchState().StrengthClass), -3, 3) + 3] += 1;
    }
}

}  // namespace dev
