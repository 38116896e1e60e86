#pragma once
// The match engine: one match between two clubs, played minute by minute on
// the formation grids. The clubs are MatchBuffer's slots 1 and 2, or two
// clubs played where they stand while a PlayOnClubs scope names them.
#include <string>
#include <utility>

#include "match/engine/matchstate.h"
#include "world/records.h"

namespace tlv {

// The match is played on `home` and `away` themselves (no copy into
// MatchBuffer) until the scope ends; the squad completion, the fixture play
// and the statistics read the clubs through MatchClub.
class PlayOnClubs {
public:
    PlayOnClubs(Ttym& home, Ttym& away);
    ~PlayOnClubs();
    PlayOnClubs(const PlayOnClubs&) = delete;
    PlayOnClubs& operator=(const PlayOnClubs&) = delete;

private:
    RArray<Ttym*, 0, 2> previous_{};
};
namespace detail {
// The clubs a PlayOnClubs scope names (null: MatchBuffer's).
inline RArray<Ttym*, 0, 2> g_boundClubs{};
Ttym& BufferClub(int side);
}  // namespace detail
// Club 1 (home) or 2 (away) of the match being played.
inline Ttym& MatchClub(int side) {
    Ttym* bound = detail::g_boundClubs[side];
    return bound ? *bound : detail::BufferClub(side);
}

// Set-up (before kick-off and whenever a line-up changes).
void InitMatch();
void BuildFormationGrid();
void ChooseSetPieceTakers();

// The minute step and the silent match.
void PlayMatchMinute();
void SimulateMatchSilently();
// The three display-free stages every match shares, silent or watched:
// the start (the match counted in SeasonStats[0], animations off, InitMatch),
// the kick-off (slots 1..11 of both clubs have played) and the finish (the
// line-up order put back, the statistics completed and copied to LastMatch).
void StartMatch();
void KickOffMatch();
void FinishMatch();
// A whole match without a window: start, kick-off, every minute to the end
// (bounded against a broken state), finish; commentary and animations as
// given, no pauses. The silent match passes both off.
void PlayMatchThrough(bool commentary, bool animations);
// Puts both clubs' line-up order back as it was at kick-off and clears the
// substitution records (the silent match and the live window at the end).
void UndoMatchSubstitutions();

// Condition and substitutions.
void PlayMinuteCondition();
void ReplaceUnavailablePlayers();

// The attack chain.
void PlayAttack(int side);
struct TZoneBand {
    int Column = 0;
    int Row = 0;
};
TZoneBand ZoneOfCell(int column, int row);
void CollectPassTargets(int side, int radius, int ballColumn, int ballRow, const std::string& templ);
int FindChallenger(int defendingSide, int ballColumn, int ballRow);
// The shot step of an attack of `side` from the ball's cell (BallColumn,
// BallRow of the match state), with the bonuses of the home advantage: the
// shot, and the goal, save or corner it leads to.
void PlayShot(int side);

// Fouls, cards, injuries, penalties and special fouls.
bool PlayFoul(int side, int ballColumn, int ballRow, int challenger, int defenceBonus, int attackBonus, int kind);
bool CanLosePlayer(int side, int slot);
bool TakePenalty(int side, bool shootout);
void PlaySpecialFoul(int side);

// Helpers shared by the engine's parts.
namespace match {
inline void Inc(UByte& b) { b = int(b) + 1; }
inline Ttym& Team(int side) { return MatchClub(side); }
TMatchRecord& Record();
const std::string& Day();
// The club is the user's (its key is that of the user's league slot).
bool IsUserTeam(const Ttym& team);
// As IsUserTeam, and while the user manages the national team, the club
// whose key is the current league's country code.
bool IsUserSetPieceTeam(const Ttym& team);
// On the pitch: not sent off and not injured.
inline bool Available(const Thrac& p) { return p.SentOffInMatch == 0 && p.Injury <= 0; }
// The player's line is `letter` ('B', 'O', 'Z' or 'U'): his position text
// is that one letter. Asked for every player many times a match, so it
// looks at the character instead of comparing texts.
inline bool HasPosition(const Thrac& p, char letter) {
    const std::string& s = p.Position.str();
    return s.size() == 1 && s[0] == letter;
}
// Both players have the same position text.
inline bool SamePosition(const Thrac& a, const Thrac& b) {
    const std::string& x = a.Position.str();
    const std::string& y = b.Position.str();
    if (x.size() != y.size()) return false;
    return x.size() == 1 ? x[0] == y[0] : x == y;
}
// Two players change slots through the scratch slot 0, which is blanked.
void SwapSlots(Ttym& team, int a, int b);
// A run of slot trades done on a slot order instead of on the players:
// order[i] is the slot (1..30) whose player goes to slot i, each slot once.
// Start() is no trade; Swap trades two entries as SwapSlots would trade
// the players; Apply moves every player once to his place and, when any
// trade was made, blanks the scratch slot as the trades through it would.
class SlotOrder {
public:
    SlotOrder() {
        for (int i = 0; i <= kSquadSlots; ++i) order_[i] = i;
    }
    int operator[](int slot) const { return order_[slot]; }
    void swap(int a, int b) {
        if (a == b) return;
        std::swap(order_[a], order_[b]);
        traded_ = true;
    }
    void apply(Ttym& team) const;

private:
    RArray<int, 0, kSquadSlots> order_{};
    bool traded_ = false;
};
// The set-piece taker of kind 1 (corner), 2 (free kick) or 3 (penalty) as
// the team has chosen him; one who cannot take it now (injured, sent off,
// no player) is passed over for the best available player of the kind's
// line, else the best available outfield player, else the goalkeeper.
int SetPieceTaker(int side, int kind);
// The score gate and the goal cap of the strength class: false when a shot
// on target by `side` at the present score gets past the keeper only by the
// reopening draws (or the home shortcut).
bool ShotGateOpen(int side);
// Card counters of the day's competition.
void BookYellow(Thrac& p);
void BookSendingOff(Thrac& p);
// Records a goal of `side` by the player in `slot` at the running minute
// (season goals on league and tournament days); nothing above 10 goals.
void RecordGoal(int side, int slot);
// The commentary's result line "Home vs. Away   h:a".
std::string ResultLine();
// The line-up prompt (the user's club lost a player while watched) and the
// grid and takers rebuilt after a line-up change.
void LineupPrompt(int side);
void Regrid();
void EventLine(int side, int slot, const std::string& icon);
void Banner(const std::string& key, int side, int slot, int overlay = 0);
}  // namespace match

}  // namespace tlv
