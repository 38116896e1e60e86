// One penalty kick (in play or in the shoot-out) and the special fouls the
// set-up schedules: a breakaway stopped by a foul that always brings a card.
#include "match/engine/engine.h"
#include "match/engine/matchview.h"
#include "platform/core/random.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/rules.h"

namespace tlv {
namespace {

using match::Team;
using match::Inc;

std::string Surname(int side, int slot) { return PlayerSurname(Team(side).Players[slot].Name.str()); }
std::string FullName(int side, int slot) { return PlayerFullName(Team(side).Players[slot].Name.str()); }
// The names the commentary says, built only while it is written.
std::string SaidSurname(int side, int slot) { return MatchState().LiveCommentary ? Surname(side, slot) : std::string(); }
std::string SaidFullName(int side, int slot) { return MatchState().LiveCommentary ? FullName(side, slot) : std::string(); }

// The outfield players of a side's rows 1, 3 and 5 that a special foul can
// involve (the draw skips column 0, as the row search does).
bool AnyOnRows(int side, bool unbookedOnly) {
    // Callers may count on a usable cell only after this has returned true for the same grid. A
    // cell holds a squad slot, 0 for empty, and BuildFormationGrid places slots 2 to 11 only, so
    // slot 1 is not found here.
    auto& M = MatchState();
    for (int row : {1, 3, 5})
        for (int c = 1; c <= 8; ++c) {
            const int slot = M.PitchGrid[side][c][row];
            if (slot != 0 && (!unbookedOnly || Team(side).Players[slot].BookedInMatch == 0)) return true;
        }
    return false;
}

}  // namespace

// Returns whether the kick goes in and leaves the adding of the goal to the caller. Neither draw
// looks at the taker's or keeper's skill: 1 in 13 misses, then 1 in 6 of the rest is saved, so
// 12/13 * 5/6 = 10/13, about 77 percent, score.
bool TakePenalty(int t, bool shootout) {
    auto& M = MatchState();
    TMatchRecord& rec = match::Record();
    const int o = 3 - t;
    const int k = match::SetPieceTaker(t, 3);
    if (M.LiveCommentary) {
        SetCommentColour(t);
        WriteComment("penkop1", SaidFullName(t, k));
    }
    CommentPause(3);
    WriteComment("penkop2");
    CommentPause(3);
    WriteComment("penkop3");
    CommentPause(3);
    // Counted before the outcome is known and in a shoot-out too; ShotsOnTarget follows only for a
    // save or a goal.
    Inc(rec.Sides[t].Shots);
    // The shoot-out tallies passed on do not yet include this kick.
    auto animate = [&](int outcome) {
        if (M.AnimationsOn)
            CurrentMatchView().animatePenalty(t, k, outcome, M.ShootoutGoals[1], M.ShootoutGoals[2], shootout);
    };
    if (Random(13) == 0) {
        animate(0);
        WriteComment("pennetref");
        CommentPause(3);
        return false;
    }
    // This second draw is made only when the first did not miss, so a miss uses one random number
    // and the other outcomes two.
    if (Random(6) == 0) {
        animate(1);
        Inc(rec.Sides[t].ShotsOnTarget);
        WriteComment("penchyta", SaidSurname(o, 1));
        CommentPause(3);
        return false;
    }
    animate(2);
    Inc(rec.Sides[t].ShotsOnTarget);
    WriteComment("pengol");
    CommentPause(3);
    return true;
}

// Side s breaks away and side o fouls. The order is: draw the pair, give the card, perhaps injure
// the attacker, then renew the line-up data that these may have changed.
void PlaySpecialFoul(int s) {
    auto& M = MatchState();
    TMatchRecord& rec = match::Record();
    const int o = 3 - s;
    // The search below reads PitchGrid, so it is reset to the current line-up first.
    BuildFormationGrid();
    M.PitchGrid = M.LineupGrid;
    // Nobody to break away, or no defender who may still be booked: there
    // is no special foul.
    if (!AnyOnRows(s, false) || !AnyOnRows(o, true)) return;

    // The count stops at 15, but the foul is still played and the card still given.
    if (rec.Sides[o].Fouls < 15) Inc(rec.Sides[o].Fouls);
    if (M.LiveCommentary) {
        SetCommentColour(4);
        WriteCommentLine(kCommentSeparator);
        SetCommentColour(s);
        WriteCommentLine(std::to_string(M.MatchMinute) + ". minuta");
    }
    CommentPause(3);
    WriteComment("utok", Team(s).Name.str());
    CommentPause(2);

    // Rows are drawn as the breakaway comes; an empty row or a booked
    // defender is drawn again. The bound falls back on the first fitting
    // pair.
    int a = 0, d = 0;
    // a and d are set together, so d == 0 means that neither has been chosen yet.
    for (int attempt = 0; attempt < 1000 && d == 0; ++attempt) {
        const int ar = Random(6) + 1;
        // Draws 1 and 2 give row 5, 3 to 5 row 3 and 6 row 1: chances of 2, 3 and 1 in 6.
        const int attackerRow = ar <= 2 ? 5 : ar <= 5 ? 3 : 1;
        const int dr = Random(6) + 1;
        // Defenders lean to row 5 instead: 3, 2 and 1 in 6.
        const int defenderRow = dr <= 3 ? 5 : dr <= 5 ? 3 : 1;
        CollectPassTargets(s, 8, 0, attackerRow, "y");
        if (M.PassTargetCount == 0) continue;
        // Copied out because the next CollectPassTargets call fills the same list for the other
        // side.
        const TPassTarget at = M.PassTargets[Random(M.PassTargetCount) + 1];
        CollectPassTargets(o, 8, 0, defenderRow, "y");
        if (M.PassTargetCount == 0) continue;
        const TPassTarget dt = M.PassTargets[Random(M.PassTargetCount) + 1];
        const int candidate = M.PitchGrid[o][dt.Column][dt.Row];
        if (Team(o).Players[candidate].BookedInMatch != 0) continue;
        a = M.PitchGrid[s][at.Column][at.Row];
        d = candidate;
    }
    // The checks before the foul ensure that both scans find someone, so a and d are valid slots
    // from here on.
    if (d == 0) {
        for (int row : {5, 3, 1})
            for (int c = 1; c <= 8 && a == 0; ++c) a = M.PitchGrid[s][c][row];
        for (int row : {5, 3, 1})
            for (int c = 1; c <= 8 && d == 0; ++c) {
                const int slot = M.PitchGrid[o][c][row];
                if (slot != 0 && Team(o).Players[slot].BookedInMatch == 0) d = slot;
            }
    }

    WriteComment("kmici1", SaidSurname(s, a));
    CommentPause(2);
    WriteComment("ofaulsam", SaidFullName(o, d));
    CommentPause(2);

    Thrac& defender = Team(o).Players[d];
    const bool lose = CanLosePlayer(o, d);
    // Random(40) stands first so that the number is drawn even when a red card is not allowed. A
    // side gets at most one sending-off this way, and each refusal falls through to the yellow
    // card.
    if (Random(40) == 0 && lose && !M.SideSentOff[o]) {
        match::Banner("red", o, d, 1);
        Inc(rec.Sides[o].RedCards);
        WriteComment("cervena");
        match::EventLine(o, d, "ckarta.png");
        CommentPause(3);
        match::BookSendingOff(defender);
        M.SideSentOff[o] = true;
        // Eligible reads this mark, so he is passed over when set-piece takers are chosen below.
        defender.SentOffInMatch = 1;
        match::LineupPrompt(o);
    } else {
        match::Banner("yellow", o, d, 1);
        Inc(rec.Sides[o].YellowCards);
        match::EventLine(o, d, "zkarta.png");
        WriteComment("zluta");
        CommentPause(3);
        match::BookYellow(defender);
        // Keeps him from being picked as the defender of a later special foul.
        defender.BookedInMatch = 1;
    }

    const bool lose2 = CanLosePlayer(s, a);
    const std::string& day = match::Day();
    // On these days the injury draw is skipped altogether, which also shortens the random sequence
    // by one.
    if (day != "o" && day != "s" && day != "p" && day != "r") {
        if (Random(35) == 0 && lose2 && !M.SideInjured[s]) {
            M.SideInjured[s] = true;
            // Gives 2 to 5; any value but 0 makes the player ineligible as a set-piece taker.
            Team(s).Players[a].Injury = Random(4) + 2;
            WriteComment("zraneni", SaidSurname(s, a));
            match::Banner("injury", s, a, 1);
            match::EventLine(s, a, "zraneni.png");
            CommentPause(3);
            match::LineupPrompt(s);
        }
    }
    // A card or an injury may have taken a player out, so the grid and takers are worked out
    // again; the grid call returns early if no line changed.
    BuildFormationGrid();
    ChooseSetPieceTakers();
    ReplaceUnavailablePlayers();
}

}  // namespace tlv
