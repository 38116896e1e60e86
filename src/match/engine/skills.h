#pragma once
// The rule functions through which the engine turns a player's skills, form
// and condition into numbers and random outcomes. They read copies of the
// players and write nothing; the random draws they make are part of the
// match's sequence.
#include "world/records.h"

namespace tlv {

// The part of a club's record that the duels look at.
struct TTeamTactics {
    int Attacking = 0;
};
// The skill reads are asked for many times a minute: they are inline.
inline TTeamTactics TacticsOf(const Ttym& team) { return TTeamTactics{int(team.Attacking)}; }

inline int PlayerFormTrend(const Thrac& p) { return FormToTrend(p.Form); }

inline double EffectiveSkill(int value, const Thrac& p) {
    double e = double(value) + PlayerFormTrend(p);
    if (p.Condition < 85.0) e -= (85.0 - p.Condition) / 10.0;
    return e;
}

inline double EffectiveTS(const Thrac& p) { return EffectiveSkill(p.TS, p); }
inline double EffectiveFS(const Thrac& p) { return EffectiveSkill(p.FS, p); }
inline double TotalSkill(const Thrac& p) { return EffectiveTS(p) + EffectiveFS(p); }

inline double WeightedSkill(const Thrac& p, int wFS, int wTS) {
    return EffectiveFS(p) * wFS / 100.0 + EffectiveTS(p) * wTS / 100.0;
}

bool SkillChance(const Thrac& p);
bool SkillChanceTest(const Thrac& p);
bool SkillChance2(const Thrac& p, bool hard);
bool OneInThree();

// A (the defender) challenges B (the player on the ball): true when A wins.
bool PlayerDuel(const Thrac& a, const TTeamTactics& tacA, int cA, const Thrac& b, const TTeamTactics& tacB, int cB);
// A (the attacker) against B (the defender): true when B wins.
bool RandomDuel(const Thrac& a, const Thrac& b, const TTeamTactics& tacA, const TTeamTactics& tacB, int cA, int cB);
// Shooter A against goalkeeper B: true when the shot beats him.
bool ShotDuel(const Thrac& a, const Thrac& b, int cA, int cB, bool hard);
bool ShotDuelTest(const Thrac& a, const Thrac& b, int cA, int cB);
bool SkillThreshold(const Thrac& p);

// The chance thresholds on their own (the tests check the worked values).
double SkillChanceThreshold(double s);
double SkillChance2Threshold(double s, bool hard);
double ShotDuelThreshold(double d, bool hard);

}  // namespace tlv
