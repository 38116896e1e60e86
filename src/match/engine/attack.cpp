// The attack chain: passes, crosses, runs and shots on the formation grid,
// with the corners, saves and goals they lead to.
#include <algorithm>
#include <cstring>

#include "match/engine/engine.h"
#include "match/engine/matchview.h"
#include "match/engine/skills.h"
#include "platform/core/random.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/rules.h"

namespace tlv {
namespace {

using match::Team;
using match::Inc;

// A chain that neither shoots nor loses the ball ends after this many steps.
constexpr int kMaxSteps = 200;

// A cell holds the squad slot of the player standing there, 0 when empty. Columns run 0..8, of
// which the formation uses 1..7, and a lower row is nearer the goal being attacked.
uint8_t& Pitch(int side, int column, int row) { return MatchState().PitchGrid[side][column][row]; }

std::string Surname(int side, int slot) { return PlayerSurname(Team(side).Players[slot].Name.str()); }
std::string FullName(int side, int slot) { return PlayerFullName(Team(side).Players[slot].Name.str()); }
// The names the commentary says, built only while it is written.
std::string SaidSurname(int side, int slot) { return MatchState().LiveCommentary ? Surname(side, slot) : std::string(); }
std::string SaidFullName(int side, int slot) { return MatchState().LiveCommentary ? FullName(side, slot) : std::string(); }

// Occupied cells of a row (columns 1..7) of the side's working grid.
int OccupiedColumns(int side, int row, int* columns) {
    // At most seven entries are written, which the callers' arrays of seven can hold; entries from
    // n on stay unset.
    int n = 0;
    for (int c = 1; c <= 7; ++c)
        if (Pitch(side, c, row) != 0) columns[n++] = c;
    return n;
}

// The score gate: closed when the shooting side leads by more than the
// margin of its class; kNone leaves the class ungated.
constexpr int kNone = 1000;
// The index is the strength class plus 3. Entry 5 closes the gate once the home side leads by more
// than 4; entry 0 closes it unless the home side is at least 3 goals behind.
constexpr int kHomeGateWith[7] = {-3, -1, 0, 1, 2, 4, kNone};
constexpr int kAwayGateWith[7] = {kNone, 2, 1, 0, -1, -2, -4};
constexpr int kHomeGateWithout[7] = {kNone, -3, -2, 1, 2, 3, kNone};
// Away side without home advantage: the home row mirrored.
constexpr int kAwayGateWithout[7] = {kNone, 3, 2, 1, -2, -3, kNone};
// The goal cap: closed when the side's own goals exceed the number.
constexpr int kHomeCap[7] = {kNone, 1, 2, 2, 4, 5, kNone};
constexpr int kAwayCapWith[7] = {kNone, 3, 3, 1, 1, 1, kNone};
constexpr int kAwayCapWithout[7] = {kNone, 5, 4, 2, 2, 1, kNone};

}  // namespace

// Two tests, the lead and the side's own goals, can each close the gate. For the home side in
// class 0 with home advantage the margin is 1 and the cap 2: at 2:1 the gate is open, at 2:0 the
// lead closes it, at 3:2 the cap does.
bool match::ShotGateOpen(int side) {
    auto& M = MatchState();
    const TMatchRecord& rec = match::Record();
    // Clamping keeps the index within 0..6, whatever the strength class holds.
    const int c = std::clamp(M.StrengthClass, -3, 3) + 3;
    const int h = rec.Teams[1].Goals, a = rec.Teams[2].Goals;
    const bool ha = M.HomeAdvantage != 0;
    if (side == 1) {
        const int margin = (ha ? kHomeGateWith : kHomeGateWithout)[c];
        if (margin != kNone && h > a + margin) return false;
        if (kHomeCap[c] != kNone && h > kHomeCap[c]) return false;
    } else {
        const int margin = (ha ? kAwayGateWith : kAwayGateWithout)[c];
        if (margin != kNone && a > h + margin) return false;
        const int cap = (ha ? kAwayCapWith : kAwayCapWithout)[c];
        if (cap != kNone && a > cap) return false;
    }
    return true;
}

namespace {

// The state of one attack, handed to each move in turn. A move sets ended to stop the loop in
// PlayAttack; otherwise the ball's cell in MatchState tells the next step where to go on.
struct AttackContext {
    int t = 1, o = 2;
    int kind = NoMove;
    // "q" marks a pass that found no target. The ball has then not moved, so PlayAttack does not
    // name the player again.
    std::string templ;
    // Counts the moves in zone row 1 that were not shots; at 2 the next one has to be a shot.
    int nonShots = 0;
    int attackBonus = 0, defenceBonus = 0;
    bool ended = false;
    // DoShot sets this before a corner can follow, so PlayCorner works with the gate of the shot
    // that led to it.
    bool shotGate = true;
};

// The home side plays with +2 in its attacks and its defence while the
// match has home advantage.
void SetBonuses(AttackContext& a) {
    if (MatchState().HomeAdvantage) {
        a.attackBonus = a.t == 1 ? 2 : 0;
        // The defence bonus belongs to the side without the ball, so the home side's 2 moves here
        // when the away side attacks.
        a.defenceBonus = a.t == 1 ? 0 : 2;
    } else {
        a.attackBonus = a.defenceBonus = 0;
    }
}

int BallSlot(const AttackContext& a) {
    auto& M = MatchState();
    return Pitch(a.t, M.BallColumn, M.BallRow);
}

// The limit of ten goals is not tested here; DoShot and PlayCorner test it before they call. The
// attack is over afterwards.
void Goal(AttackContext& a, int scorer) {
    auto& M = MatchState();
    if (M.AnimationsOn) {
        CurrentMatchView().animateShot(a.t, M.BallColumn, M.BallRow, 4, -1, M.FreeKickTaken);
        CurrentMatchView().showEventBanner("gol", Surname(a.t, scorer), Team(a.t).ShortName.str(), 0);
    }
    WriteComment("gol");
    CommentPause(3);
    match::RecordGoal(a.t, scorer);
    CommentPause(3);
    a.ended = true;
}

// A corner is settled in stages: the taker's delivery, the keeper coming out, the duel at one of
// five spots, then the shot against the keeper. The outcome number tells the animation where it
// stopped: 0 bad delivery, 1 claimed by the keeper, 2 cleared, 3 saved, 4 goal.
void PlayCorner(AttackContext& a) {
    auto& M = MatchState();
    TMatchRecord& rec = match::Record();
    const int keeper = 1;
    int ballSlot = 0;
    if (M.AnimationsOn) ballSlot = CurrentMatchView().animateShot(a.t, M.BallColumn, M.BallRow, 4, -2, M.FreeKickTaken);
    WriteComment("naroh", SaidSurname(a.o, keeper));
    Inc(rec.Sides[a.t].Corners);
    CommentPause(2);
    const int taker = match::SetPieceTaker(a.t, 1);
    WriteComment("roh", SaidSurname(a.t, taker));
    CommentPause(2);

    // The box: five attackers and five defenders at most, fit and on the
    // pitch; forwards and defenders first, the rest drawn.
    auto eligible = [](const Thrac& p) { return !p.Name.empty() && p.SentOffInMatch == 0 && p.Injury == 0; };
    // The index is a spot in the box and the value a squad slot, with 0 for a free spot.
    int attackers[5] = {0, 0, 0, 0, 0}, defenders[5] = {0, 0, 0, 0, 0};
    bool inBox[2][12] = {};
    // Players of the wanted position are taken in slot order, then random ones until there are
    // five. Slot 1 is not considered on either side, and the taker is left out of his own side's
    // five because he cannot also meet the ball.
    auto fill = [&](int side, char letter, bool skipTaker, bool* taken) {
        int n = 0;
        const Ttym& team = Team(side);
        for (int i = 2; i <= 11 && n < 5; ++i)
            if (eligible(team.Players[i]) && match::HasPosition(team.Players[i], letter) && !(skipTaker && i == taker))
                taken[i] = true, ++n;
        // Ends the filling when a side has fewer than five players to offer; without it the draw
        // below would never stop.
        auto remaining = [&] {
            for (int i = 2; i <= 11; ++i)
                if (!taken[i] && eligible(team.Players[i]) && !(skipTaker && i == taker)) return true;
            return false;
        };
        int draws = 0;
        while (n < 5 && remaining()) {
            int slot = Random(10) + 2;
            // After 1000 draws the first suitable slot is taken instead. One is sure to be found
            // by slot 11, because remaining() has just held.
            if (++draws > 1000) {
                for (slot = 2; slot <= 11; ++slot)
                    if (!taken[slot] && eligible(team.Players[slot]) && !(skipTaker && slot == taker)) break;
            }
            if (!taken[slot] && eligible(team.Players[slot]) && !(skipTaker && slot == taker)) taken[slot] = true, ++n;
        }
        return n;
    };
    const int nA = fill(a.t, 'U', true, inBox[0]);
    const int nD = fill(a.o, 'O', false, inBox[1]);
    // Slot by slot, the chosen attacker and then the chosen defender of that
    // slot number each go to a random free place of their row.
    auto place = [](int slot, int* row) {
        // At most five players go into five spots, so a free one is left for each and the redraw
        // ends.
        int p = Random(5);
        while (row[p] != 0) p = Random(5);
        row[p] = slot;
    };
    for (int i = 2; i <= 11; ++i) {
        if (inBox[0][i]) place(i, attackers);
        if (inBox[1][i]) place(i, defenders);
    }
    (void)nA;
    (void)nD;

    int pair = 0;
    int outcome;
    const Thrac& keeperRec = Team(a.o).Players[keeper];
    if (!SkillChanceTest(Team(a.t).Players[taker])) {
        WriteComment("rohnep");
        outcome = 0;
    } else if (SkillThreshold(keeperRec)) {
        WriteComment("rohbran", SaidSurname(a.o, keeper));
        outcome = 1;
    } else {
        // One spot is drawn for both rows, so the attacker meets the defender placed opposite him,
        // if either is there.
        pair = Random(5);
        const int A = attackers[pair], D = defenders[pair];
        // The reduction counts in the duel here and again in the shot against the keeper: a home
        // attack with a man sent off goes from 2 to -2.
        if (M.SideSentOff[a.t]) a.attackBonus -= 4;
        if (M.SideSentOff[a.o]) a.defenceBonus -= 4;
        bool cleared;
        if (A == 0) cleared = true;  // nobody of ours at that spot
        else if (D == 0) cleared = false;  // unmarked
        else cleared = RandomDuel(Team(a.t).Players[A], Team(a.o).Players[D], TacticsOf(Team(a.t)), TacticsOf(Team(a.o)),
                                  a.attackBonus, a.defenceBonus);
        if (cleared) {
            WriteComment("rohobr", D ? SaidSurname(a.o, D) : std::string());
            outcome = 2;
        } else {
            Inc(rec.Sides[a.t].Shots);
            Inc(rec.Sides[a.t].ShotsOnTarget);
            WriteComment("rohutok", SaidSurname(a.t, A));
            CommentPause(3);
            // With the gate closed or ten goals scored the header still counts as a shot on
            // target, but it ends as a save.
            if (a.shotGate && rec.Teams[a.t].Goals < 10 &&
                ShotDuelTest(Team(a.t).Players[A], keeperRec, a.attackBonus, a.defenceBonus)) {
                outcome = 4;
                if (M.AnimationsOn)
                    CurrentMatchView().animateCorner(a.t, ballSlot, defenders, attackers, pair, outcome, taker);
                Goal(a, A);
                return;
            }
            outcome = 3;
            WriteComment("chyta", SaidSurname(a.o, keeper));
        }
    }
    if (M.AnimationsOn) CurrentMatchView().animateCorner(a.t, ballSlot, defenders, attackers, pair, outcome, taker);
    CommentPause(3);
    a.ended = true;
}

// A shot is first tested for accuracy, then against the gate and the keeper. One on target that
// does not score becomes a corner or a save, and each path ends the attack.
void DoShot(AttackContext& a) {
    auto& M = MatchState();
    TMatchRecord& rec = match::Record();
    const int s = BallSlot(a);
    // Shots from zone row 2 are marked hard for both the accuracy test and the duel with the
    // keeper.
    const bool hard = M.BallZoneRow == 2;
    const Thrac& shooter = Team(a.t).Players[s];
    const Thrac& keeper = Team(a.o).Players[1];
    Inc(rec.Sides[a.t].Shots);
    a.nonShots = 0;
    WriteComment("strili");
    CommentPause(3);

    // A miss has already been counted as a shot, but not as one on target.
    if (!SkillChance2(shooter, hard)) {
        if (M.AnimationsOn) {
            // The lane the ball flies wide in is only drawn: the screens'
            // generator picks it, so a watched match draws as a silent one.
            RandomStream& view = ViewRandom();
            int target;
            // The outer lanes 2 and 6 are open only from their own half and not at a free kick.
            // From column 6 the first branch gives 2 or 3; from column 5 just 3 or 5 can come up.
            if (view.next(2) == 0) target = (!M.FreeKickTaken && M.BallColumn > 5 && view.next(2) == 0) ? 2 : 3;
            else target = (!M.FreeKickTaken && M.BallColumn < 5 && view.next(2) == 0) ? 6 : 5;
            CurrentMatchView().animateShot(a.t, M.BallColumn, M.BallRow, target, -1, M.FreeKickTaken);
        }
        WriteComment("netref");
        CommentPause(3);
        a.ended = true;
        return;
    }

    Inc(rec.Sides[a.t].ShotsOnTarget);
    a.shotGate = match::ShotGateOpen(a.t);
    // For a home side leading by three or more, as at 3:0, about one shot on target in five scores
    // without a duel.
    const bool shortcut = Random(5) == 1 && a.t == 1 && rec.Teams[1].Goals > rec.Teams[2].Goals + 2;
    if (shortcut) a.shotGate = true;
    // Half of the shots ignore a closed gate, so the gate slows a side's scoring rather than
    // stopping it. The limit of ten goals below is not lifted by this.
    if (Random(2) == 0) a.shotGate = true;

    if (rec.Teams[a.t].Goals < 10 && (shortcut || (a.shotGate && ShotDuel(shooter, keeper, a.attackBonus, a.defenceBonus, hard)))) {
        Goal(a, s);
        return;
    }
    if (OneInThree()) {
        PlayCorner(a);
        return;
    }
    if (M.AnimationsOn) CurrentMatchView().animateShot(a.t, M.BallColumn, M.BallRow, 4, 0, M.FreeKickTaken);
    WriteComment("chyta", SaidSurname(a.o, 1));
    CommentPause(3);
    a.ended = true;
}

void DirectionComment(int targetColumn, int targetRow, const char* ahead, const char* left, const char* right,
                      const char* back) {
    auto& M = MatchState();
    // A lower row is ahead. The ball's own cell is not among the targets, so in the same row the
    // target is either left or right.
    if (targetRow < M.BallRow) WriteComment(ahead);
    else if (targetRow == M.BallRow) {
        if (targetColumn < M.BallColumn) WriteComment(left);
        else if (targetColumn > M.BallColumn) WriteComment(right);
    } else {
        WriteComment(back);
    }
    CommentPause(2);
}

void DoPass(AttackContext& a) {
    auto& M = MatchState();
    std::string templ;
    // Zone row 3 passes forward, row 2 forward or in half the cases also along its own row, and
    // any other row along its own row alone.
    if (M.BallZoneRow == 3) templ = "s";
    else if (M.BallZoneRow == 2) templ = Random(2) == 1 ? "x" : "s";
    else templ = "y";
    CollectPassTargets(a.t, 2, M.BallColumn, M.BallRow, templ);
    // The ball stays where it is and the attack goes on: the next step draws a new move for the
    // same player.
    if (M.PassTargetCount == 0) {
        a.templ = "q";
        return;
    }
    a.templ = templ;
    // The target list starts at 1, hence the + 1 on the draw.
    const TPassTarget target = M.PassTargets[Random(M.PassTargetCount) + 1];
    DirectionComment(target.Column, target.Row, "prihs", "prihz", "prihv", "prihj");
    const int c0 = M.BallColumn, r0 = M.BallRow;
    M.BallColumn = target.Column;
    M.BallRow = target.Row;
    if (M.AnimationsOn) CurrentMatchView().animateBallFlight(a.t, c0, r0, M.BallColumn, M.BallRow);
    // The ball is already at the receiver, so the challenger is looked for around the new cell.
    // The result of PlayFoul decides whether the attack ends there.
    a.ended = PlayFoul(a.t, M.BallColumn, M.BallRow, FindChallenger(a.o, M.BallColumn, M.BallRow), a.defenceBonus,
                       a.attackBonus, Pass);
}

void DoCross(AttackContext& a) {
    auto& M = MatchState();
    // A cross reaches four cells where a pass reaches two. From zone row 1 it goes along the row,
    // from elsewhere forward.
    const std::string templ = M.BallZoneRow == 1 ? "y" : "s";
    a.templ = templ;
    CollectPassTargets(a.t, 4, M.BallColumn, M.BallRow, templ);
    if (M.PassTargetCount == 0) {
        // Nobody to cross to: the ball goes out.
        WriteComment("cennep");
        CommentPause(3);
        a.ended = true;
        return;
    }
    const TPassTarget target = M.PassTargets[Random(M.PassTargetCount) + 1];
    DirectionComment(target.Column, target.Row, "cens", "cenz", "cenv", "cenj");
    const int c0 = M.BallColumn, r0 = M.BallRow;
    // The crosser is read from the ball's cell, so the ball may move only after this test.
    if (SkillChance(Team(a.t).Players[BallSlot(a)])) {
        M.BallColumn = target.Column;
        M.BallRow = target.Row;
        if (M.AnimationsOn) CurrentMatchView().animatePass(a.t, c0, r0, M.BallColumn, M.BallRow, M.FreeKickTaken);
        // The receiver of a cross gets 5 on top of the attack bonus; after a pass it is nothing
        // and after a run -6.
        a.ended = PlayFoul(a.t, M.BallColumn, M.BallRow, FindChallenger(a.o, M.BallColumn, M.BallRow), a.defenceBonus,
                           a.attackBonus + 5, Cross);
    } else {
        if (M.AnimationsOn) {
            // A failed cross is drawn flying out at the far side: from columns 1..3 to column 8,
            // otherwise to column 0. The row may come out as -1 from row 1, so it is held at 0.
            const int column = M.BallColumn < 4 ? 8 : 0;
            const int row = target.Row < M.BallRow ? M.BallRow - 2 : target.Row;
            CurrentMatchView().animatePass(a.t, c0, r0, column, std::max(row, 0), M.FreeKickTaken);
        }
        WriteComment("cennep");
        CommentPause(3);
        a.ended = true;
    }
}

// Places the players of a row's columns 1..7 evenly, in their order.
void Respread(int side, int row) {
    // The first index is the number of players in the row. Three players in columns 1, 2 and 6 go
    // to 3, 4 and 5 in that order.
    static const int kColumns[8][8] = {
        {0}, {4}, {3, 5}, {3, 4, 5}, {1, 3, 5, 7}, {1, 3, 4, 5, 7}, {1, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7},
    };
    int slots[7];
    int n = 0;
    for (int c = 1; c <= 7; ++c)
        if (Pitch(side, c, row) != 0) {
            slots[n++] = Pitch(side, c, row);
            // Cells are emptied as they are read, so a player does not remain in his old column as
            // well as in his new one.
            Pitch(side, c, row) = 0;
        }
    for (int k = 0; k < n; ++k) Pitch(side, kColumns[n][k], row) = uint8_t(slots[k]);
}

// A run takes the player two rows ahead, the distance between the lines of the formation. From row
// 1 there is no line ahead, so the attack ends.
void DoRun(AttackContext& a) {
    auto& M = MatchState();
    const int bc = M.BallColumn, br = M.BallRow, nr = br - 2;
    if (nr < 0) {
        a.ended = true;
        return;
    }
    // The slot number is kept because the grid is rewritten below, and it is what finds the runner
    // again afterwards.
    const int runner = Pitch(a.t, bc, br);
    if (Pitch(a.t, bc, nr) != 0) {
        // Columns 1, 2 and 5 make room towards higher columns first, 3, 6 and 7 towards lower
        // ones, and 4 either way by a draw.
        const bool up = bc <= 2 || bc == 5 || (bc == 4 && Random(2) == 0);
        // Shift the row one column on from the ball's column; the last
        // player moves into the first empty cell. A row without an empty
        // cell that way is shifted the other way; a full row stops the run.
        auto shift = [&](int dir) {
            int empty = -1;
            for (int c = bc + dir; c >= 0 && c <= 8; c += dir)
                if (Pitch(a.t, c, nr) == 0) {
                    empty = c;
                    break;
                }
            if (empty < 0) return false;
            // Copying starts at the empty cell and works back, so nobody is overwritten. With the
            // ball in column 3, players in 3 and 4 and column 5 empty, 4 moves to 5, then 3 to 4,
            // and column 3 is free.
            for (int c = empty; c != bc; c -= dir) Pitch(a.t, c, nr) = Pitch(a.t, c - dir, nr);
            Pitch(a.t, bc, nr) = 0;
            return true;
        };
        // A shift that finds no empty cell changes nothing, so the other direction can be tried on
        // the same row.
        if (!shift(up ? 1 : -1) && !shift(up ? -1 : 1)) {
            a.ended = true;
            return;
        }
    }
    if (M.AnimationsOn) CurrentMatchView().animatePlayerMove(a.t, bc, br, bc, nr, 1, -1);
    Pitch(a.t, bc, nr) = uint8_t(runner);
    Pitch(a.t, bc, br) = 0;
    Respread(a.t, nr);
    // Respread may have moved the runner out of his column, so the ball follows his slot number.
    for (int c = 0; c <= 8; ++c)
        if (Pitch(a.t, c, nr) == runner) M.BallColumn = c;
    WriteComment("bezi");
    CommentPause(2);
    M.BallRow -= 2;
    a.ended = PlayFoul(a.t, M.BallColumn, M.BallRow, FindChallenger(a.o, M.BallColumn, M.BallRow), a.defenceBonus,
                       a.attackBonus - 6, Run);
    // PlayAttack leaves this flag alone after a run, so it is cleared here, once PlayFoul has been
    // called.
    M.FreeKickTaken = false;
}

// The midfielder who comes forward when the player on the ball stands
// alone in the attacking row; false when there is no midfielder.
bool SupportMove(AttackContext& a) {
    auto& M = MatchState();
    int columns[7];
    const int n = OccupiedColumns(a.t, 3, columns);
    if (n == 0) return false;
    const int m = columns[Random(n)];
    const int mid = Pitch(a.t, m, 3);
    const int carrier = Pitch(a.t, M.BallColumn, M.BallRow);
    const bool right = m > 4 || (m == 4 && Random(2) == 0);
    // The two end up in columns 3 and 5, two apart and so within reach of a pass. A midfielder
    // from column 6 goes to 5 and the player on the ball to 3.
    const int midTo = right ? 5 : 3, carrierTo = right ? 3 : 5;
    if (M.AnimationsOn) {
        CurrentMatchView().animDelay(500);
        CurrentMatchView().animatePlayerMove(a.t, m, 3, midTo, 1, 0, carrier);
        CurrentMatchView().animDelay(500);
    }
    // Both old cells are emptied before the new ones are filled: the player on the ball may
    // already stand in column 3 or 5 and would otherwise be wiped out.
    Pitch(a.t, m, 3) = 0;
    Pitch(a.t, M.BallColumn, M.BallRow) = 0;
    Pitch(a.t, carrierTo, 1) = uint8_t(carrier);
    Pitch(a.t, midTo, 1) = uint8_t(mid);
    M.BallColumn = carrierTo;
    M.BallRow = 1;
    return true;
}

// `style` is the club's play style letter: 'n', 'p', 'l' or 'b'.
int MoveFromTable(int band, char style, bool freeKick, int r, int previous) {
    // The draw r is 1..20, so this band gives 4 passes, 4 crosses and 12 shots in 20.
    if (band == 1) return r <= 4 ? Pass : r <= 8 ? Cross : Shot;
    auto pick = [r](int p, int c, int s) {  // upper bounds of P, C, S; the rest R
        if (r <= p) return int(Pass);
        if (r <= c) return int(Cross);
        if (r <= s) return int(Shot);
        return int(Run);
    };
    if (band == 2) {
        if (freeKick) return r <= 14 ? Cross : Shot;
        // The numbers are upper bounds, not shares: 'n' with 7, 12, 15 means 7 passes, 5 crosses,
        // 3 shots and 5 runs in 20.
        switch (style) {
            case 'n': return pick(7, 12, 15);
            case 'p': return pick(11, 15, 17);
            case 'l': return pick(5, 14, 16);
            case 'b': return pick(5, 8, 11);
            // PlayAttack reduces the style to one of the four letters beforehand, so its calls do
            // not end up here.
            default: return previous;
        }
    }
    // The bounds for cross and shot are equal, so no shot comes from this band: 'n' gives 7
    // passes, 7 crosses and 6 runs in 20.
    switch (style) {
        case 'n': return pick(7, 14, 14);
        case 'p': return pick(11, 16, 16);
        case 'l': return pick(5, 16, 16);
        case 'b': return pick(5, 9, 9);
        default: return previous;
    }
}

}  // namespace

namespace {
using TZones = decltype(TMatchState::Zones);

// The last zone that holds the cell.
TZoneBand FindZone(const TZones& zones, int column, int row) {
    // A cell that lies in none of the zones gets the default band.
    TZoneBand band;
    for (int a = 0; a <= 3; ++a)
        for (int b = 0; b <= 3; ++b) {
            const TZone& z = zones[a][b];
            if (column >= z.ColumnFrom && column <= z.ColumnTo && row >= z.RowFrom && row <= z.RowTo) band = {a, b};
        }
    return band;
}
}  // namespace

TZoneBand ZoneOfCell(int column, int row) {
    auto& M = MatchState();
    // The zones change only when a match is set up: the band of every cell
    // of the grid is found once for the zones as they are.
    struct Bands {
        bool valid = false;
        TZones zones{};
        TZoneBand cell[9][7]{};
    };
    static Bands bands;
    // Comparing the zones as bytes is sound only without padding between the fields; a wider or
    // reordered zone has to fail here at build time.
    static_assert(sizeof(TZones) == 4 * 4 * sizeof(TZone) && sizeof(TZone) == 6, "the zones are one block of bytes");
    if (!bands.valid || std::memcmp(&bands.zones, &M.Zones, sizeof(TZones)) != 0) {
        bands.zones = M.Zones;
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 6; ++r) bands.cell[c][r] = FindZone(M.Zones, c, r);
        bands.valid = true;
    }
    // The table covers columns 0..8 and rows 0..6; a cell outside it is searched for directly.
    if (column >= 0 && column <= 8 && row >= 0 && row <= 6) return bands.cell[column][row];
    return FindZone(M.Zones, column, row);
}

void CollectPassTargets(int side, int radius, int bc, int br, const std::string& templ) {
    auto& M = MatchState();
    M.PassTargetCount = 0;
    // The old entries are cleared by copying entry 0, which must therefore stay blank; targets are
    // stored from 1.
    for (int k = 1; k <= 9; ++k) M.PassTargets[k] = M.PassTargets[0];
    // Only the cells within the radius that the template's letters leave,
    // in the grid's order: s ahead of the ball (a lower row), j behind it,
    // v not left of it, z not right of it, y on its row, x not behind it.
    int c0 = std::max(0, bc - radius), c1 = std::min(8, bc + radius);
    int r0 = std::max(0, br - radius), r1 = std::min(6, br + radius);
    // Each letter can only narrow the box, so letters combine. With the ball in column 4, row 3,
    // radius 2 and "s", columns 2..6 and rows 1..2 remain.
    for (const char letter : templ) {
        switch (letter) {
            case 's': r1 = std::min(r1, br - 1); break;
            case 'j': r0 = std::max(r0, br + 1); break;
            case 'v': c0 = std::max(c0, bc); break;
            case 'z': c1 = std::min(c1, bc); break;
            case 'y': r0 = std::max(r0, br), r1 = std::min(r1, br); break;
            case 'x': r1 = std::min(r1, br); break;
            default: break;
        }
    }
    const auto& grid = M.PitchGrid[side];
    for (int c = c0; c <= c1; ++c) {
        const auto& column = grid[c];
        for (int r = r0; r <= r1; ++r) {
            if (column[r] == 0 || (c == bc && r == br)) continue;
            M.PassTargetCount += 1;
            M.PassTargets[M.PassTargetCount] = TPassTarget{c, r};
            if (M.PassTargetCount == 9) return;  // the list is full
        }
    }
}

// Finds the defender who meets the ball by sharing out the whole facing row among the attackers
// and then drawing one of those given to the ball's column. 0 means nobody challenges.
int FindChallenger(int d, int bc, int br) {
    const int a = 3 - d;
    // The two sides' grids face each other: row 1 of the attack meets row 5 of the defence, and
    // column c meets column 8 - c.
    const int dr = 6 - br;
    // Who stands in columns 1..7 of the attackers' row and of the defenders'
    // facing row, read once.
    bool attackerAt[9] = {}, defenderAt[9] = {};
    for (int c = 1; c <= 7; ++c) attackerAt[c] = Pitch(a, c, br) != 0;
    for (int c = 1; c <= 7; ++c) defenderAt[c] = Pitch(d, c, dr) != 0;
    // The neighbours asked for below can lie outside the pitch, such as -1 for column 7 or 9 for
    // column 1, so the range is tested before the array is read.
    auto defender = [&](int c) { return c >= 1 && c <= 7 && defenderAt[c]; };
    auto attacker = [&](int c) { return c >= 1 && c <= 7 && attackerAt[c]; };
    int lists[9][3] = {};
    int counts[9] = {};
    bool taken[9] = {};
    for (int c = 1; c <= 7; ++c) {
        if (!attacker(c)) continue;
        auto add = [&](int dc) {
            if (defender(dc) && counts[c] < 3) {
                lists[c][counts[c]++] = dc;
                taken[dc] = true;
            }
        };
        // The defender straight opposite is taken alone; failing him the direct neighbours, then
        // those two columns off. For column 3 that is 5, then 4 and 6, then 3 and 7.
        if (defender(8 - c)) {
            add(8 - c);
        } else {
            add(7 - c);
            add(9 - c);
            if (counts[c] == 0) {
                add(6 - c);
                add(10 - c);
            }
        }
    }
    // Defenders no attacker has picked are now offered to attackers near them, so a column may get
    // more than its first choice.
    for (int dc = 1; dc <= 7; ++dc) {
        if (!defender(dc) || taken[dc]) continue;
        auto offer = [&](int ac, bool mark) {
            if (!attacker(ac)) return;
            if (counts[ac] >= 3) {
                taken[dc] = false;
                return;
            }
            lists[ac][counts[ac]++] = dc;
            if (mark) taken[dc] = true;
        };
        offer(7 - dc, true);
        offer(9 - dc, false);
        if (!taken[dc]) {
            offer(6 - dc, true);
            offer(10 - dc, false);
        }
    }
    if (bc < 1 || bc > 7 || counts[bc] == 0) return 0;
    const int pick = lists[bc][Random(counts[bc])];
    return Pitch(d, pick, dr);
}

// Runs one attack as a chain of steps: name the player on the ball, draw a move from his zone and
// the club's style, play it. The chain stops when a move ends it, when nobody has the ball or when
// the steps run out.
void PlayAttack(int t) {
    auto& M = MatchState();
    AttackContext a;
    a.t = t;
    a.o = 3 - t;
    if (!M.QuickSimRunning) CurrentMatchView().drawPitch(t);
    // The moves of an attack rewrite the grid, so each attack begins from a fresh one.
    BuildFormationGrid();

    // The ball starts with a midfielder or a defender.
    const int row = Random(2) * 2 + 3;
    int columns[7];
    const int n = OccupiedColumns(t, row, columns);
    if (n == 0) return;  // nobody in that line: no attack
    M.BallColumn = columns[Random(n)];
    M.BallRow = row;

    for (int step = 0; step < kMaxSteps; ++step) {
        const int p = BallSlot(a);
        if (p == 0) return;  // the ball has nobody (a broken cell): the attack fizzles out
        if (M.LiveCommentary) SetCommentColour(t);
        if (a.templ != "q") {
            // The kind is still that of the previous step here, so it tells how this player came
            // by the ball; the new move is drawn further down.
            if (M.FreeKickPending) WriteComment("primak", SaidFullName(t, p));
            else if (a.kind == Run) WriteComment("umice", SaidFullName(t, p));
            else if (a.kind >= 1) WriteComment("kmici", SaidSurname(t, p));
            else WriteComment("kmici1", SaidFullName(t, p));
            CommentPause(2);
        }

        const TZoneBand zone = ZoneOfCell(M.BallColumn, M.BallRow);
        M.BallZoneRow = zone.Row;
        const int r = Random(20) + 1;
        // Any other play style plays as "n".
        const std::string& styleText = Team(t).PlayStyle.str();
        const char first = styleText.size() == 1 ? styleText[0] : 'n';
        const char style = first == 'p' || first == 'l' || first == 'b' ? first : 'n';
        a.kind = MoveFromTable(M.BallZoneRow, style, M.FreeKickPending, r, a.kind);
        if (M.BallZoneRow == 1) {
            // In zone row 1 a pending free kick is shot at once, and after two other moves the
            // third is a shot, so the ball is not passed along the row without end.
            if (M.FreeKickPending || a.nonShots == 2) a.kind = Shot;
            if (a.kind != Shot) a.nonShots += 1;
        }

        if (M.BallZoneRow == 1) {
            // A radius of 8 covers the whole row, so a count of 0 means the player stands alone in
            // it. A pass or cross then needs a midfielder to come up, and without one the attack
            // is over.
            CollectPassTargets(t, 8, M.BallColumn, M.BallRow, "y");
            if ((a.kind == Pass || a.kind == Cross) && M.PassTargetCount == 0 && !SupportMove(a)) return;
        }

        SetBonuses(a);
        // The flag is handed over before the move is played, so a free kick set pending during the
        // move belongs to the next step.
        M.FreeKickTaken = M.FreeKickPending;
        M.FreeKickPending = false;
        if (M.AnimationsOn && !CurrentMatchView().isLineupShown()) {
            CurrentMatchView().showLineup(t, M.BallColumn, M.BallRow);
            CurrentMatchView().animDelay(500);
        }

        switch (a.kind) {
            case Pass: DoPass(a); break;
            case Cross: DoCross(a); break;
            case Shot: DoShot(a); break;
            case Run: DoRun(a); break;
            default: return;
        }
        if (a.kind != Run) M.FreeKickTaken = false;
        if (a.ended) return;
    }
}

// A single shot from the ball's present cell, with no chain around it. The ball and the grid must
// already be set; with an empty cell no shot is taken.
void PlayShot(int t) {
    auto& M = MatchState();
    AttackContext a;
    a.t = t;
    a.o = 3 - t;
    // DoShot reads the zone row to tell a hard shot, so it has to be set first.
    M.BallZoneRow = ZoneOfCell(M.BallColumn, M.BallRow).Row;
    SetBonuses(a);
    M.FreeKickTaken = M.FreeKickPending;
    M.FreeKickPending = false;
    if (BallSlot(a) != 0) DoShot(a);
    M.FreeKickTaken = false;
}

}  // namespace tlv
