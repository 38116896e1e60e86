#pragma once
// The two European cups: one day of either (the stage's ties, prize money,
// the final), their group stage (draw, fixtures, tables, knockout pot) and
// their knockout draws (ties decided, pots, the draw with its checks and
// attempt limits, fixtures, the user's messages and career marks). The
// Champions League day and the Europa League day run the same steps with
// their own values.
#include <string>

#include "dayengine/days/cupframe.h"

namespace tlv {

// Which cup: true the Champions League, false the Europa League.
using Cup = bool;
inline constexpr Cup kChampions = true;
inline constexpr Cup kEuropa = false;

// The cup's tables.
SByte& EuroStage(Cup cl);
int EuroStageTeams(Cup cl, int stage);
TMatchRecord& EuroMatch(Cup cl, int stage, int tie);
TDrawEntry& EuroPot(Cup cl, int list, int entry);
TGroupRow& EuroGroupRow(Cup cl, int group, int row);
int EuroGroups(Cup cl);
int EuroFinalStage(Cup cl);

// What differs between the two cups' days beyond their tables.
struct EuroCupDayRules {
    // The club of a tie's side (the Europa League may rewrite the side's key).
    Ttym (*clubOf)(TMatchTeam& side);
    // The stage money of the league's clubs in the stage's records.
    void (*payStage)(int stage);
    int finalWinner, finalLoser;  // prize amounts before scaling
};

// One day of the cup (crash code, screens, line-up, ties, prizes, group
// tables, draws, bans, stage step, closing, the loan expiry after the
// Champions League final).
void PlayEuroCupDay(Cup cl, const EuroCupDayRules& rules);

// The winner's side (1 home, 2 away, of the first leg [stage-1][tie]) of the
// two-legged tie whose second leg is stage `stage`: aggregate, then away goals.
int TieWinner(Cup cl, int stage, int tie);

// The ties of a stage up to the first with an empty side.
int EuroTiesToPlay(Cup cl, int stage);

// K1: the clubs counted in a pot (the first free entry among 1..35 / 1..81).
int CountEuroPot(Cup cl);

// The draw of the round after stage `after` (K3..K7), the knockout form.
void DrawEuroKnockout(Cup cl, int after);
// K2 after the second legs of stage `stage`: winners (and the Champions
// League's losers of stages 6 and 8) into the pots, " (P)" marks.
void DecideEuroTies(Cup cl, int stage);

// G1..G5.
void DrawEuroGroups(Cup cl);
void EuroGroupFixtures(Cup cl);
void UpdateEuroGroupTables(Cup cl, int stage);
void SortEuroGroups(Cup cl);
void FormKnockoutPot(Cup cl);

// K8: the user's club reaches stage `reached` with result text `result`.
void EuroCareerProgress(Cup cl, const std::string& result, int reached);

// Attempts of the Champions League group draw before the last one is kept.
inline constexpr int kChampionsGroupDrawAttempts = 10000;

}  // namespace tlv
