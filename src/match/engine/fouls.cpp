// Challenges on the player on the ball: clean tackles, attacking and
// defensive fouls, yellow and red cards, injuries, free kicks and penalties.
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

// Settles a challenge on the player holding the ball and tells the attack whether it is over.
// PlayFoul starts with a duel between the two players, and one result in fifteen turns into a foul
// by the winner of a lost ball or by the beaten challenger. A foul passes through the counter, the
// card rule and the injury rule before any penalty or free kick, because those rules may take a
// player off and call Regrid; the restart then copies LineupGrid afresh. Per-side flags in the
// match state limit sendings-off and injuries, and CanLosePlayer keeps a line-up from running
// short of a position.
constexpr int kMaxFouls = 15;

std::string Surname(int side, int slot) { return PlayerSurname(Team(side).Players[slot].Name.str()); }
std::string FullName(int side, int slot) { return PlayerFullName(Team(side).Players[slot].Name.str()); }
// The names the commentary says, built only while it is written.
std::string SaidSurname(int side, int slot) { return MatchState().LiveCommentary ? Surname(side, slot) : std::string(); }
std::string SaidFullName(int side, int slot) { return MatchState().LiveCommentary ? FullName(side, slot) : std::string(); }

// The recorded count stops at 15; later fouls are still punished as usual.
void CountFoul(int side) {
    auto& sides = match::Record().Sides;
    if (sides[side].Fouls < kMaxFouls) Inc(sides[side].Fouls);
}

void SendOff(int side, int slot) {
    auto& M = MatchState();
    M.SideSentOff[side] = true;
    // Set before the prompt and Regrid, since CanLosePlayer and SetPieceTaker pass over a player
    // by this flag.
    Team(side).Players[slot].SentOffInMatch = 1;
    match::LineupPrompt(side);
    match::Regrid();
}

// The card for offender `p` of side `s`; `redDraw` is 30 for an attacking
// and 20 for a defensive foul.
void CardRule(int s, int p, bool lose, int redDraw) {
    auto& M = MatchState();
    TMatchRecord& rec = match::Record();
    Thrac& player = Team(s).Players[p];
    const bool yellow = Random(5) == 0;
    // A first yellow needs no further condition. A second one means a sending-off, so the side
    // must have had none yet and must be able to spare the player; otherwise control falls through
    // to the red draw, where the same two conditions rule out a card as well.
    if (yellow && ((!M.SideSentOff[s] && lose) || player.BookedInMatch == 0)) {
        Inc(rec.Sides[s].YellowCards);
        WriteComment("zluta");
        CommentPause(3);
        match::BookYellow(player);
        // Still the value from before this card, as BookYellow leaves it alone. A second yellow
        // therefore adds to both the yellow and the red count.
        if (player.BookedInMatch != 0) {
            Inc(rec.Sides[s].RedCards);
            match::Banner("yellowred", s, p);
            WriteComment("2zluta");
            CommentPause(3);
            match::BookSendingOff(player);
            match::EventLine(s, p, "zckarta.png");
            SendOff(s, p);
        } else {
            match::Banner("yellow", s, p);
            player.BookedInMatch = 1;
            match::EventLine(s, p, "zkarta.png");
        }
        return;
    }
    // The draw stands first, so a random number is used even when the player cannot be sent off.
    // The yellow draw misses four times in five, so a redDraw of 30 gives a straight red in at
    // most 4/5 x 1/30, about 2.7% of fouls.
    if (Random(redDraw) == 0 && !M.SideSentOff[s] && lose) {
        Inc(rec.Sides[s].RedCards);
        match::Banner("red", s, p);
        WriteComment("cervena");
        match::EventLine(s, p, "ckarta.png");
        CommentPause(3);
        match::BookSendingOff(player);
        SendOff(s, p);
    }
}

bool InjuryFreeDay() {
    const std::string& d = match::Day();
    return d == "o" || d == "s" || d == "p" || d == "r";
}

// `v` is the player who was fouled. An injury-free day returns before the draw and so uses no
// random number; SideInjured allows one injury a side.
void InjuryRule(int s, int v) {
    auto& M = MatchState();
    const bool lose2 = CanLosePlayer(s, v);
    if (InjuryFreeDay()) return;
    if (Random(22) == 0 && lose2 && !M.SideInjured[s]) {
        M.SideInjured[s] = true;
        match::Banner("injury", s, v);
        // Random(4) gives 0 to 3, so the value is 2 to 5. Anything above zero also drops the
        // player from CanLosePlayer's counts.
        Team(s).Players[v].Injury = Random(4) + 2;
        WriteComment("zraneni", SaidSurname(s, v));
        match::EventLine(s, v, "zraneni.png");
        CommentPause(3);
        match::LineupPrompt(s);
        match::Regrid();
    }
}

void Penalty(int t) {
    auto& M = MatchState();
    if (M.AnimationsOn) CurrentMatchView().showEventBanner("penalty", std::string(), Team(t).ShortName.str(), 0);
    M.PitchGrid = M.LineupGrid;
    M.PenaltiesAwarded += 1;
    WriteComment("penalta");
    CommentPause(2);
    const bool scored = TakePenalty(t, false);
    // At ten goals the record takes no more, so a converted penalty then brings neither banner nor
    // goal.
    if (scored && match::Record().Teams[t].Goals < 10) {
        const int k = match::SetPieceTaker(t, 3);
        match::Banner("gol", t, k);
        match::RecordGoal(t, k);
        CommentPause(3);
    }
}

// The free kick: the taker goes to the ball; false when the ball is left
// with nobody (the taker is not on the grid and the cell is empty), which
// ends the attack.
bool FreeKick(int t, int bc, int br) {
    auto& M = MatchState();
    M.FreeKickPending = true;
    M.PitchGrid = M.LineupGrid;
    const int f = Team(t).SetPieceTakers[2];
    if (f != 0 && M.PitchGrid[t][bc][br] != f) {
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 6; ++r)
                if (M.PitchGrid[t][c][r] == f) {
                    // The two cells trade contents. If nobody stood at the ball, its 0 moves to
                    // the taker's old cell, so no slot appears twice.
                    M.PitchGrid[t][c][r] = M.PitchGrid[t][bc][br];
                    M.PitchGrid[t][bc][br] = uint8_t(f);
                    return true;
                }
    }
    if (M.PitchGrid[t][bc][br] == 0) {
        M.FreeKickPending = false;
        return false;
    }
    return true;
}

}  // namespace

// True means the attack is over: ball won, attacking foul, penalty taken, or nobody left for the
// free kick. False lets side `t` play on, past the challenger or from the free kick. `c` is the
// challenger's slot on the other side; 0 means there is none.
bool PlayFoul(int t, int bc, int br, int c, int defenceBonus, int attackBonus, int kind) {
    auto& M = MatchState();
    TMatchRecord& rec = match::Record();
    const int o = 3 - t;
    const int h = M.PitchGrid[t][bc][br];
    if (M.SideSentOff[t]) attackBonus -= 6;
    if (M.SideSentOff[o]) defenceBonus -= 6;
    if (c == 0 || h == 0) return false;

    if (PlayerDuel(Team(o).Players[c], TacticsOf(Team(o)), defenceBonus, Team(t).Players[h], TacticsOf(Team(t)),
                   attackBonus)) {
        if (M.AnimationsOn) CurrentMatchView().animateTackle(t, c, bc, br, 1);
        if (Random(15) != 0) {
            WriteComment("micbere", SaidSurname(o, c));
            CommentPause(3);
            return true;
        }
        match::Banner("faul", t, h);
        CountFoul(t);
        // Asked before the card is drawn, while the offender still counts among the players on the
        // pitch.
        const bool lose = CanLosePlayer(t, h);
        if (kind != Run) WriteComment("ufaul", SaidSurname(t, h));
        else WriteComment("ufaulsam");
        CommentPause(3);
        CardRule(t, h, lose, 30);
        InjuryRule(o, c);
        return true;
    }

    if (M.AnimationsOn) CurrentMatchView().animateTackle(t, c, bc, br, 0);
    if (Random(15) != 0) return false;
    match::Banner("faul", o, c);
    CountFoul(o);
    const bool lose = CanLosePlayer(o, c);
    if (kind != Run) WriteComment("ofaul", SaidSurname(t, h), SaidFullName(o, c));
    else WriteComment("ofaulsam", SaidFullName(o, c));
    CommentPause(3);
    CardRule(o, c, lose, 20);
    InjuryRule(t, h);
    const bool inArea = br <= 2 && bc >= 3 && bc <= 5;
    // Only a foul in the area uses this draw: one in three becomes a penalty, the others go on to
    // the free kick.
    if (inArea && Random(3) == 0) {
        Penalty(t);
        return true;
    }
    (void)rec;
    return !FreeKick(t, bc, br);
}

// Tells whether side `s` can spare player `p`. With four O, four Z and two U anyone may go; at
// four, three and one, a Z is refused by the `f == 1 && m <= 3` rule and the last U by `f <= 1`,
// while an O may still leave.
bool CanLosePlayer(int s, int p) {
    const Ttym& team = Team(s);
    int d = 0, m = 0, f = 0;
    for (int i = 2; i <= 11; ++i) {
        const Thrac& q = team.Players[i];
        if (q.SentOffInMatch != 0 || q.Injury > 0) continue;
        // A player with several positions counts once, under the first of O, Z and U that matches.
        if (match::HasPosition(q, 'O')) ++d;
        else if (match::HasPosition(q, 'Z')) ++m;
        else if (match::HasPosition(q, 'U')) ++f;
    }
    const auto& pos = team.Players[p].Position;
    // These limits compare the whole position text, so a player listed with more than one position
    // is not held back.
    if (pos == "O" && d <= 2) return false;
    if (pos == "Z" && m <= 2) return false;
    if (pos == "U" && f <= 1) return false;
    if (pos == "Z" && f == 1 && m <= 3) return false;
    if (pos == "U" && f <= 2 && m <= 2) return false;
    return true;
}

}  // namespace tlv
