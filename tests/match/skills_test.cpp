/*
 * Checks the skill rules of the match engine against worked numbers and against formulas restated
 * in the tests. Rules without chance are compared directly. For rules that draw, a test seeds the
 * generator, reads the coming draws, rewinds to the same seed and calls the rule, which must then
 * decide as the formula does with those draws. The generator is shared state, so the rewind before
 * each call is essential, and a rule that drew in another order or from another range would
 * disagree for some seeds.
 */
#include <gtest/gtest.h>

#include "match/engine/skills.h"
#include "platform/core/random.h"

namespace tlv {
namespace {

// The defaults are the neutral point: at form 10 and condition 100 the effective skills equal the
// raw ones, which lets later tests compute with plain numbers.
Thrac Player(int fs, int ts, int form = 10, double condition = 100.0) {
    Thrac p;
    p.FS = fs;
    p.TS = ts;
    p.Form = form;
    p.Condition = condition;
    return p;
}

// Condition costs nothing down to 85, then 0.1 a point: at 0 that is 8.5, so 30 becomes 21.5. Form
// moves the skill by up to 2 either way around 10.
TEST(SkillRules, EffectiveSkillsByConditionAndForm) {
    struct Case {
        int form;
        double condition;
        double expected;  // for a skill of 30
    } cases[] = {{10, 85.0, 30.0}, {10, 84.0, 29.9}, {10, 0.0, 21.5}, {0, 100.0, 28.0}, {20, 100.0, 32.0},
                 {3, 100.0, 29.0}, {16, 100.0, 31.0}, {10, 100.0, 30.0}};
    for (const Case& c : cases) {
        const Thrac p = Player(30, 30, c.form, c.condition);
        EXPECT_NEAR(EffectiveFS(p), c.expected, 1e-9) << c.form << " " << c.condition;
        EXPECT_NEAR(EffectiveTS(p), c.expected, 1e-9);
        EXPECT_NEAR(TotalSkill(p), 2 * c.expected, 1e-9);
    }
    // The weights are percentages of FS and TS: 10 * 0.10 + 30 * 0.90 = 28.
    EXPECT_NEAR(WeightedSkill(Player(10, 30), 10, 90), 28.0, 1e-9);
}

TEST(SkillRules, WorkedThresholds) {
    EXPECT_NEAR(SkillChanceThreshold(0), 0.32, 1e-9);
    EXPECT_NEAR(SkillChanceThreshold(30), 0.5473, 1e-3);
    EXPECT_NEAR(SkillChanceThreshold(50), 0.9422, 1e-3);
    // From about here the chance is certain, since a real draw stays below 1.
    EXPECT_GE(SkillChanceThreshold(52.4), 1.0);
    EXPECT_NEAR(SkillChance2Threshold(0, false), 0.60, 1e-9);
    EXPECT_NEAR(SkillChance2Threshold(50, false), 0.91, 1e-9);
    EXPECT_NEAR(SkillChance2Threshold(50, true), 0.674, 1e-3);
    EXPECT_NEAR(ShotDuelThreshold(0, false), 0.44, 1e-9);
    EXPECT_NEAR(ShotDuelThreshold(0, true), 0.2933, 1e-3);
    // The threshold is symmetric around 0.44: a lead of 27 adds 0.099, a deficit of 27 takes the
    // same away.
    EXPECT_NEAR(ShotDuelThreshold(27, false), 0.539, 1e-9);
    EXPECT_NEAR(ShotDuelThreshold(-27, false), 0.341, 1e-9);
}

// The draws the rules make are the generator's next ones, in the stated
// order: the tests read them ahead from the same seed.
struct Ahead {
    explicit Ahead(uint32_t seed) : seed_(seed) { GameRandom::setSeed(seed); }
    int next(int n) { return Random(n); }
    double real() { return RandomReal(); }
    void rewind() { GameRandom::setSeed(seed_); }
    uint32_t seed_;
};

TEST(SkillRules, DuelsDrawInOrderAndBreakTiesForTheBall) {
    const TTeamTactics tacA{30}, tacB{70};
    const Thrac a = Player(35, 20), b = Player(25, 40, 16, 80.0);
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        Ahead ahead(seed);
        // PlayerDuel draws for the first player, then for the second from twice the range. Here va
        // is 33.5 + 24 + ra + 3 = 60.5 + ra.
        const int ra = ahead.next(55), rb = ahead.next(110);
        ahead.rewind();
        const double va = WeightedSkill(a, 90, 10) + (150 - 30) / 5.0 + ra + 1.5 * 2;
        const double vb = WeightedSkill(b, 90, 10) + (70 + 50) / 3.33 + rb + 1.5 * -3;
        EXPECT_EQ(PlayerDuel(a, tacA, 2, b, tacB, -3), va > vb) << seed;

        ahead.rewind();
        // RandomDuel draws in the opposite order, second player first, and returns true when that
        // second player wins.
        const int qb = ahead.next(60), qa = ahead.next(60);
        ahead.rewind();
        const double wb = WeightedSkill(b, 90, 10) * (150 - 70) / 100.0 + qb + 1;
        const double wa = WeightedSkill(a, 90, 10) * (30 + 50) / 100.0 + qa + 4;
        EXPECT_EQ(RandomDuel(a, b, tacA, tacB, 4, 1), wb > wa) << seed;
    }
    // Equal values go to the attacker in the random duel.
    const Thrac same = Player(0, 0);
    // Looks for a seed whose two draws are equal, expected about once in 60. Zero skills and
    // tactics of 50 leave only the draws in both values, so the duel is an exact tie.
    for (uint32_t seed = 1; seed < 5000; ++seed) {
        GameRandom::setSeed(seed);
        const int x = Random(60), y = Random(60);
        if (x != y) continue;
        GameRandom::setSeed(seed);
        EXPECT_FALSE(RandomDuel(same, same, TTeamTactics{50}, TTeamTactics{50}, 0, 0));
        break;
    }
}

TEST(SkillRules, ChancesUseTheRealDraw) {
    const Thrac p = Player(20, 40);
    const Thrac keeper = Player(30, 30);
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        Ahead ahead(seed);
        const double r = ahead.real();
        ahead.rewind();
        EXPECT_EQ(SkillChance(p), r < SkillChanceThreshold(WeightedSkill(p, 10, 90)));
        ahead.rewind();
        EXPECT_EQ(SkillChance2(p, true), r < SkillChance2Threshold(WeightedSkill(p, 10, 90), true));
        ahead.rewind();
        // The shooter counts 20 * 0.20 + 40 * 0.80 + 2 = 38 and the keeper 30, a lead of 8.
        const double d = WeightedSkill(p, 20, 80) + 2 - (WeightedSkill(keeper, 40, 60) + 0);
        EXPECT_EQ(ShotDuel(p, keeper, 2, 0, false), r < ShotDuelThreshold(d, false));
        ahead.rewind();
        const int k = ahead.next(7);
        ahead.rewind();
        // FS counts ten times as much as TS. For this player it is 2.4 + k, so only the highest
        // draw, 6, reaches 8.
        const double t = (EffectiveFS(p) + EffectiveTS(p) / 10.0) / 10.0 + k;
        EXPECT_EQ(SkillThreshold(p), t >= 8.0);
        ahead.rewind();
        const int three = ahead.next(3);
        ahead.rewind();
        EXPECT_EQ(OneInThree(), three == 0);
    }
    // A 50/50 player at full condition claims from a draw of 3 on; a weak
    // one never.
    const Thrac strong = Player(50, 50);
    const Thrac weak = Player(5, 5, 10, 100.0);
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        GameRandom::setSeed(seed);
        const int k = Random(7);
        GameRandom::setSeed(seed);
        // (50 + 5) / 10 = 5.5, which needs a draw of at least 2.5. The 5/5 player has 0.55 and
        // reaches 6.55 at best.
        EXPECT_EQ(SkillThreshold(strong), k >= 3);
        EXPECT_FALSE(SkillThreshold(weak));
    }
}

}  // namespace
}  // namespace tlv
