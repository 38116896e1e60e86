#pragma once
// The state of the match being played. It lives for one match: InitMatch
// resets it, the minute step advances it, and the live window and the team
// screen read and change parts of it between minutes.
#include <cstdint>
#include <string>

#include "platform/core/fixedtext.h"
#include "platform/core/rarray.h"

namespace tlv {

// One substitution: the player who left the pitch and the one who came on,
// by stored name (the team screen writes these too). The slots are kept as
// well, so that the engine never has to find a player again by a cut name.
struct TSubstitution {
    FixedText<60> Unused;
    FixedText<60> OffName;
    FixedText<60> OnName;
};

// A pitch zone: column and row bounds, both inclusive.
struct TZone {
    uint8_t ColumnFrom = 0, ColumnTo = 0, Spare1 = 0, RowFrom = 0, RowTo = 0, Spare2 = 0;
};

struct TPassTarget {
    int Column = 0;
    int Row = 0;
};

// Layer (side) x column x row of a formation grid; a cell holds the line-up
// slot (2..11) standing there, 0 when empty.
using TFormationGrid = RArray<RArray<RArray<uint8_t, 0, 6>, 0, 8>, 0, 2>;

enum MoveKind : int { NoMove = 0, Pass = 1, Cross = 2, Shot = 3, Run = 4 };

struct TMatchState {
    // Clock and result flow.
    int MatchMinute = 0;
    bool MatchOver = false;
    int KickOffSide = 0;
    int SecondKickOffSide = 0;

    // Schedule drawn at kick-off.
    RArray<int, 0, 2> TeamStrength{};
    RArray<int, 0, 2> AttackCount{};
    RArray<RArray<int, 0, 35>, 0, 2> AttackMinutes{};
    RArray<RArray<int, 0, 3>, 0, 2> SpecialFoulMinutes{};
    int StrengthClass = 0;

    // Rules of the fixture, set before the match by the fixture play.
    std::string TieRule;        // "", "r" or the first leg's score "h:a"
    std::string ExtraTimeRule;  // "z" golden goal, "n"/"" played out
    int HomeAdvantage = 0;      // 0 or 1
    int SubstitutionLimit = 3;

    // Presentation switches: the game state changes the same way whatever
    // they are.
    bool LiveCommentary = false;
    bool MatchPauses = false;
    bool AnimationsOn = false;
    bool QuickSimRunning = false;

    // Flow of an attack and of the match.
    bool GoalScored = false;
    bool FreeKickPending = false;
    bool FreeKickTaken = false;
    RArray<bool, 0, 2> SideSentOff{};
    RArray<bool, 0, 2> SideInjured{};
    RArray<int, 0, 2> ShootoutGoals{};
    RArray<RArray<int, 0, 10>, 0, 2> ShootoutTakers{};

    // Substitutions of both sides; [0][0] stays blank.
    RArray<int, 0, 2> SubstitutionsMade{};
    RArray<RArray<TSubstitution, 0, 5>, 0, 2> Substitutions{};
    int LineupEditSide = 0;

    // Formation grids and zones.
    TFormationGrid LineupGrid{};
    TFormationGrid PitchGrid{};
    RArray<RArray<TZone, 0, 3>, 0, 3> Zones{};

    // The attack chain's ball and pass candidates.
    int BallColumn = 0;
    int BallRow = 0;
    int BallZoneRow = 0;
    RArray<TPassTarget, 0, 9> PassTargets{};
    int PassTargetCount = 0;

    // The line-up order of both clubs when the match kicked off (stored
    // names of slots 1..30), so that the order can be put back exactly
    // after the final whistle whatever was swapped during the match.
    RArray<RArray<std::string, 0, 30>, 0, 2> KickOffOrder{};
    bool KickOffOrderSaved = false;

    // Counters of the match for the developer tools: penalties awarded in
    // play, and whether a shoot-out decided it.
    int PenaltiesAwarded = 0;
    bool ShootoutPlayed = false;
};

// The one match state of the run.
namespace detail {
// The state, made at the first use (also from static initialisers).
inline TMatchState* g_matchState = nullptr;
TMatchState& MakeMatchState();
}  // namespace detail
inline TMatchState& MatchState() {
    TMatchState* s = detail::g_matchState;
    return s ? *s : detail::MakeMatchState();
}
// A fresh state (tests).
void ResetMatchState();

// Timer interval of the live match in milliseconds (one minute per tick).
int& MatchTimerInterval();

}  // namespace tlv
