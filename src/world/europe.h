#pragma once
// The European competitions of a season: the new game's invented final
// tables and each country's clubs for the two cups, then (for the new game and
// every new season) the entrants of the five entry stages, the user's entry,
// targets and messages, and the first qualifying draws.

#include <functional>
#include <string>
#include <vector>

#include "world/records.h"

namespace tlv {

// The names of the league's clubs ranked by strength of the eleven plus a
// draw of Random(4) per club in team-list order (the clubs come from `load`
// by key), highest first; equal scores change places in every pass.
std::vector<std::string> RankLeagueByStrength(const Tliga& league, const std::function<Ttym(const std::string&)>& load);

// Last season's final table of every league (strength plus a small random part).
void InventFinalTables();
// Next season's Champions League and Europa League clubs of every top league.
void PickNextEuropeanClubs();
// Entrants, the user's entry and targets, league keys and the first qualifying
// round, from the countries' clubs in NextChampionsLeagueClubs and
// NextEuropaLeagueClubs (the new game invents them, the season end takes them
// from the final tables) and the list "evropa". Writes the running season's
// career block; a national coach gets no messages and "Nenasazen" in all
// three cup texts.
void DrawEuropeanCompetitions();
// The user's club enters the Champions League (`champions`) or the Europa
// League at entry stage 1..5: the seeding message, the target by the club's
// strength and the four bonus stages of the career. A step of
// DrawEuropeanCompetitions, exposed for the tests.
void AnnounceEuropeanEntry(bool champions, int stage);

// Draws of a filler league, and reshuffles of the Europa League's first round,
// before the fallbacks take over.
inline constexpr int kEuropeanDrawAttempts = 10000;

}  // namespace tlv
