/*
 * Decides skill tests and duels in two ways. The chance tests turn a weighted skill, or a
 * difference of two, into a threshold and compare one RandomReal draw with it. The player duels
 * and SkillThreshold add whole-number draws to skill scores and compare the totals. Thresholds are
 * not clamped.
 */
#include "match/engine/skills.h"

#include <cmath>

#include "platform/core/random.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/rules.h"

namespace tlv {

// Skill 40 gives (1760 + 40) / 45 + 32 = 72 percent.
double SkillChanceThreshold(double s) { return ((1.1 * s * s + s) / 45.0 + 32.0) / 100.0; }

double SkillChance2Threshold(double s, bool hard) {
    double c = ((0.6 * s * s + s) / 50.0 + 60.0) / 100.0;
    if (hard) c /= 1.35;
    return c;
}

// Equal skills give 0.44; a lead of 8 gives 1.1 * (3 * 2 + 40) / 100 = 0.506, a deficit of 8 gives
// 0.374.
double ShotDuelThreshold(double d, bool hard) {
    double sign = 1.0;
    if (d < 0) {
        sign = -1.0;
        d = -d;
    }
    double p = 1.1 * (3.0 * sign * std::cbrt(d) + 40.0) / 100.0;
    if (hard) p /= 1.5;
    return p;
}

bool SkillChance(const Thrac& p) { return RandomReal() < SkillChanceThreshold(WeightedSkill(p, 10, 90)); }
bool SkillChanceTest(const Thrac& p) { return SkillChance(p); }

bool SkillChance2(const Thrac& p, bool hard) {
    return RandomReal() < SkillChance2Threshold(WeightedSkill(p, 10, 90), hard);
}

bool OneInThree() { return Random(3) == 0; }

// A tie goes to B, whose draw reaches 109 against 54 for A.
bool PlayerDuel(const Thrac& a, const TTeamTactics& tacA, int cA, const Thrac& b, const TTeamTactics& tacB, int cB) {
    double va = WeightedSkill(a, 90, 10) + (150 - tacA.Attacking) / 5.0;
    va += Random(55) + 1.5 * cA;
    double vb = WeightedSkill(b, 90, 10) + (tacB.Attacking + 50) / 3.33;
    vb += Random(110) + 1.5 * cB;
    return va > vb;
}

// B's number is drawn before A's; swapping them changes the match's sequence.
bool RandomDuel(const Thrac& a, const Thrac& b, const TTeamTactics& tacA, const TTeamTactics& tacB, int cA, int cB) {
    double vb = WeightedSkill(b, 90, 10) * (150 - tacB.Attacking) / 100.0;
    vb += Random(60) + cB;
    double va = WeightedSkill(a, 90, 10) * (tacA.Attacking + 50) / 100.0;
    va += Random(60) + cA;
    return vb > va;
}

bool ShotDuel(const Thrac& a, const Thrac& b, int cA, int cB, bool hard) {
    double x = WeightedSkill(a, 20, 80) + cA;
    double y = WeightedSkill(b, 40, 60) + cB;
    return RandomReal() < ShotDuelThreshold(x - y, hard);
}

bool ShotDuelTest(const Thrac& a, const Thrac& b, int cA, int cB) { return ShotDuel(a, b, cA, cB, false); }

// With both skills at 50 the base is 5.5, so draws 3 to 6 pass: 4 in 7.
bool SkillThreshold(const Thrac& p) {
    double t = (EffectiveFS(p) + EffectiveTS(p) / 10.0) / 10.0 + Random(7);
    return t >= 8.0;
}

}  // namespace tlv
