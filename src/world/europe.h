#pragma once
// The European competitions of a new game: last season's invented final
// tables, each country's clubs for the two cups, the entrants of the five
// entry stages, the user's entry, targets and messages, and the first
// qualifying draws.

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
// Entrants, the user's entry and targets, league keys and the first qualifying round.
void DrawEuropeanCompetitions();

// Draws of a filler league, and reshuffles of the Europa League's first round,
// before the fallbacks take over.
inline constexpr int kEuropeanDrawAttempts = 10000;

}  // namespace tlv
