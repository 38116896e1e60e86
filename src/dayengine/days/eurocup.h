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

// The cup's tables (range-checked as the stored arrays are).
SByte& EuroStage(Cup cl);
int EuroStageTeams(Cup cl, int stage);
TMatchRecord& EuroMatch(Cup cl, int stage, int tie);
// A tie read only: a stage the day does not write keeps sharing its block
// with the day's undo (see TStageMatches).
const TMatchRecord& EuroResult(Cup cl, int stage, int tie);
TDrawEntry& EuroPot(Cup cl, int list, int entry);
TGroupRow& EuroGroupRow(Cup cl, int group, int row);
THolder& EuroHolder(Cup cl);
int EuroGroups(Cup cl);
int EuroFinalStage(Cup cl);

// Names every table a European day may write to the day's undo.
void JournalEuropeanTables();

// The club of a tie's side for the cup's day, into `club` (the Europa League
// may rewrite the side's key to "2liga"); EuroClubOf returns it.
void EuroClubInto(Cup cl, TMatchTeam& side, Ttym& club);
Ttym EuroClubOf(Cup cl, TMatchTeam& side);

// One day of the cup.
void PlayEuroCupDay(Cup cl);

// The side (1 the first leg's home club A, 2 its away club B) that goes
// through in the tie whose second leg is stage `stage`: aggregate, then away
// goals.
int TieWinner(Cup cl, int stage, int tie);

// The ties of a stage up to the first with an empty side.
int EuroTiesToPlay(Cup cl, int stage);

// The clubs counted in a pot: the first free entry among 1..35 (Champions
// League) or 1..81 (Europa League), less one.
int CountEuroPot(Cup cl);

// After the second legs of stage `stage`: winners (and the Champions League's
// losers of stages 6 and 8) into the pots, " (P)" after the winners' names.
void DecideEuroTies(Cup cl, int stage);

// The knockout draw of the round after stage `after` (pot size, shuffles with
// their checks and limits, fixtures, messages, career marks, lists moved up
// or the pot emptied).
void DrawEuroKnockout(Cup cl, int after);

// What the draw after stage `after` checks and when it gives up.
struct DrawLimits {
    bool country = false;
    bool group = false;
    int acceptedAt = 1;  // the shuffle accepted whatever the checks say
    bool beep = false;   // sounded once when that shuffle is reached
};
DrawLimits KnockoutDrawLimits(Cup cl, int after);
// Shuffles pot entries 1..n until the ties of entries i and h + i pass the
// checks (or the limit is reached); returns the shuffles made.
int ShuffleUntilAccepted(Cup cl, int n, int h, const DrawLimits& limits);

// The group stage: draw (returns the shuffles made), fixtures from
// data\lmtabs.tlv, table update after a round with the league clubs'
// bonuses, order, the knockout pot.
int DrawEuroGroups(Cup cl);
void EuroGroupFixtures(Cup cl);
void UpdateEuroGroupTables(Cup cl, int stage);
void SortEuroGroups(Cup cl);
void FormKnockoutPot(Cup cl);

// The user's club reaches stage `reached` with result text `result`.
void EuroCareerProgress(Cup cl, const std::string& result, int reached);

// Shuffles of the Champions League group draw before the last one is kept
// (with more than eight clubs of a country no valid draw exists).
inline constexpr int kChampionsGroupDrawAttempts = 10000;
inline constexpr int kEuropaGroupDrawAttempts = 500;

}  // namespace tlv
