/*
 * Checks what a minute step does at the turning points of a match: half-time, minute 90, a golden
 * goal and the penalty shoot-out. The step tests prepare a match, call Start, overwrite the global
 * match state so that the minute of interest comes next, and run PlayMatchMinute. Those overrides
 * have to follow Start, which initialises the match. The last two tests play whole sandbox matches
 * over many seeds and read the same globals afterwards.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>

#include "dayengine/fixture.h"
#include "match_fixture.h"
#include "platform/core/random.h"

namespace tlv {
namespace {

using testing::Club;
using testing::PrepareMatch;

// Starts a prepared match and leaves the minute step to the test.
void Start(uint32_t seed) {
    // Fixed before InitMatch so that any random draws there repeat too. The seed stays fixed on
    // return, so the calling test has to release it.
    GameRandom::fixSeed(seed);
    MatchState().QuickSimRunning = true;
    InitMatch();
}

// Empties both sides' attack and special-foul minutes, 0 meaning no minute, so that no scheduled
// event disturbs the values a test sets.
void ClearSchedule() {
    auto& M = MatchState();
    for (int s = 1; s <= 2; ++s) {
        for (int k = 1; k <= 35; ++k) M.AttackMinutes[s][k] = 0;
        for (int k = 1; k <= 3; ++k) M.SpecialFoulMinutes[s][k] = 0;
    }
}

void SetScore(int h, int a) {
    Game().CurrentMatch.Teams[1].Goals = h;
    Game().CurrentMatch.Teams[2].Goals = a;
}

// The tie rule decides which scores at minute 90 lead to extra time. An empty rule ends the match
// even at 1:1, "r" extends a draw, and a written score extends that result with home goals first,
// so "2:1" extends 2:1 but not 1:2.
TEST(MinuteStep, EndOfNormalTimeByTieRule) {
    struct Case {
        const char* tie;
        int home, away;
        bool extraTime;
    } cases[] = {{"", 1, 1, false}, {"r", 1, 1, true}, {"r", 2, 1, false}, {"2:1", 2, 1, true},
                 {"2:1", 1, 2, false}, {"0:0", 0, 0, true}};
    for (const Case& c : cases) {
        PrepareMatch(Club("a"), Club("b"));
        Start(4);
        auto& M = MatchState();
        M.TieRule = c.tie;
        M.ExtraTimeRule = "n";
        ClearSchedule();
        SetScore(c.home, c.away);
        M.MatchMinute = 89;
        PlayMatchMinute();
        EXPECT_EQ(M.MatchMinute, 90);
        EXPECT_EQ(M.MatchOver, !c.extraTime) << c.tie << " " << c.home << ":" << c.away;
        if (c.extraTime) {
            // A third of each side's attacks, 93..120, two minutes apart.
            for (int s = 1; s <= 2; ++s)
                for (int k = 1; k <= 35; ++k) {
                    const int m = M.AttackMinutes[s][k];
                    // Integer division: with 10 attacks, entries 1 to 3 must hold a minute and 4
                    // to 35 must be 0.
                    if (k > M.AttackCount[s] / 3) {
                        EXPECT_EQ(m, 0);
                        continue;
                    }
                    EXPECT_GE(m, 93);
                    EXPECT_LE(m, 120);
                }
        }
        GameRandom::releaseSeed();
    }
}

TEST(MinuteStep, BreaksRestoreConditionUpToFull) {
    PrepareMatch(Club("a"), Club("b"));
    Start(2);
    ClearSchedule();
    auto& M = MatchState();
    // Player 2 tests the cap, since 95 less a small loss plus 10 would pass 100. Player 3 tests
    // the amount: ending strictly between 59 and 60 means the minute cost more than 0 and less
    // than 1.
    Game().MatchBuffer[1].Players[2].Condition = 95.0;
    Game().MatchBuffer[1].Players[3].Condition = 50.0;
    M.MatchMinute = 44;
    PlayMatchMinute();
    // The minute's loss comes first, then ten back, never above 100.
    EXPECT_DOUBLE_EQ(Game().MatchBuffer[1].Players[2].Condition, 100.0);
    EXPECT_GT(Game().MatchBuffer[1].Players[3].Condition, 59.0);
    EXPECT_LT(Game().MatchBuffer[1].Players[3].Condition, 60.0);
    EXPECT_FALSE(M.MatchOver);
    GameRandom::releaseSeed();
}

// Collects the commentary's shoot-out score lines.
class ShootoutLog : public MatchView {
public:
    void writeLine(const std::string& text) override {
        // Two spaces must precede the score and $ ties it to the line's end, so "...  3:2" is
        // stored as (3, 2), team 1's goals first.
        static const std::regex kScore("NA PENALTY: .*  (\\d+):(\\d+)$");
        std::smatch m;
        if (std::regex_search(text, m, kScore)) scores.emplace_back(std::stoi(m[1]), std::stoi(m[2]));
    }
    std::vector<std::pair<int, int>> scores;
};

// One step from minute 121 runs the whole shoot-out. The logged scores are then replayed to prove
// that it ended on the first deciding kick.
TEST(MinuteStep, ShootOutStopsExactlyWhenDecided) {
    int decidedEarly = 0, suddenDeath = 0;
    for (uint32_t seed = 1; seed <= 150; ++seed) {
        PrepareMatch(Club("a"), Club("b"), "n", 0);
        Start(seed);
        auto& M = MatchState();
        ShootoutLog log;
        SetMatchView(&log);
        M.LiveCommentary = true;
        SetScore(1, 1);
        const int takers1 = Game().MatchBuffer[1].SetPieceTakers[3], takers2 = Game().MatchBuffer[2].SetPieceTakers[3];
        M.MatchMinute = 121;
        PlayMatchMinute();
        // Detached before the first ASSERT, because a failing ASSERT leaves the function and
        // destroys log while the view pointer would remain.
        SetMatchView(nullptr);
        GameRandom::releaseSeed();

        ASSERT_TRUE(M.MatchOver);
        ASSERT_TRUE(M.ShootoutPlayed);
        const int first = M.KickOffSide;
        // Replay the kicks: each line follows one kick, the first side's kicks on odd lines.
        int kicks[3] = {0, 0, 0}, goals[3] = {0, 0, 0};
        for (std::size_t i = 0; i < log.scores.size(); ++i) {
            const int side = i % 2 == 0 ? first : 3 - first;
            const int before = goals[side];
            goals[1] = log.scores[i].first;
            goals[2] = log.scores[i].second;
            EXPECT_LE(goals[side] - before, 1);
            ++kicks[side];
            // Not decided before the last kick.
            const bool last = i + 1 == log.scores.size();
            // Within five kicks each, a side has lost once its goals plus its remaining kicks stay
            // below the other's goals: at 3:0 after three each, 0 + 2 < 3. Beyond that both must
            // have kicked equally often, so 6 kicks against 5 decide nothing yet.
            const bool regular = kicks[1] <= 5 && kicks[2] <= 5;
            const bool decided = regular ? (goals[1] + (5 - kicks[1]) < goals[2] || goals[2] + (5 - kicks[2]) < goals[1])
                                         : (kicks[1] == kicks[2] && goals[1] != goals[2]);
            EXPECT_EQ(decided, last) << "seed " << seed << " kick " << i;
        }
        decidedEarly += log.scores.size() < 10;
        suddenDeath += log.scores.size() > 10;
        EXPECT_EQ(M.ShootoutGoals[1], goals[1]);
        EXPECT_EQ(M.ShootoutGoals[2], goals[2]);
        // The winner's extra goal, at minute 121, by his last taker.
        const TMatchRecord& rec = Game().CurrentMatch;
        const int winner = goals[1] > goals[2] ? 1 : 2;
        // Shoot-out goals stay out of the match score: 1:1 becomes 2:1 however the kicks ended,
        // which makes the extra goal the winner's entry 2.
        EXPECT_EQ(int(rec.Teams[winner].Goals), 2);
        EXPECT_EQ(int(rec.Teams[3 - winner].Goals), 1);
        EXPECT_EQ(int(rec.Teams[winner].GoalMinutes[2]), 121);
        EXPECT_FALSE(rec.Teams[winner].Scorers[2].empty());
        EXPECT_EQ(int(Game().MatchBuffer[1].SetPieceTakers[3]), takers1);
        EXPECT_EQ(int(Game().MatchBuffer[2].SetPieceTakers[3]), takers2);
        // Nothing more happens after the shoot-out.
        PlayMatchMinute();
        EXPECT_EQ(int(rec.Teams[winner].Goals), 2);
    }
    // Both counts must be above 0, or the seeds would have left one way of ending a shoot-out
    // untested.
    EXPECT_GT(decidedEarly, 0);
    EXPECT_GT(suddenDeath, 0);
}

// From 10:10 the winner's count rises to 11, past the ten scorer entries filled here. The sum of
// 21 holds whichever side wins.
TEST(MinuteStep, ShootOutWinnerWithTenGoalsHasNoEleventhScorer) {
    PrepareMatch(Club("a"), Club("b"), "n", 0);
    Start(8);
    SetScore(10, 10);
    for (int s = 1; s <= 2; ++s)
        for (int g = 1; g <= 10; ++g) Game().CurrentMatch.Teams[s].Scorers[g] = "x";
    MatchState().MatchMinute = 121;
    PlayMatchMinute();
    GameRandom::releaseSeed();
    const TMatchRecord& rec = Game().CurrentMatch;
    EXPECT_EQ(int(rec.Teams[1].Goals) + int(rec.Teams[2].Goals), 21);
    EXPECT_TRUE(MatchState().MatchOver);
}

TEST(MinuteStep, GoldenGoalEndsTheMatchAtOnce) {
    int golden = 0;
    // Stops after five golden goals; if 400 seeds yield fewer, the final check fails.
    for (uint32_t seed = 1; seed <= 400 && golden < 5; ++seed) {
        ResetSandbox();
        Ttym home = Club("a"), away = Club("b");
        FixedSeedScope fixed(seed);
        SandboxFixture f;
        f.dayCode = "n";
        PlaySandboxMatch(home, away, f);
        const TMatchRecord& rec = Game().CurrentMatch;
        const auto& M = MatchState();
        EXPECT_NE(int(rec.Teams[1].Goals), int(rec.Teams[2].Goals));
        int lastMinute = 0, extraGoals = 0;
        for (int s = 1; s <= 2; ++s)
            for (int g = 1; g <= std::min(10, int(rec.Teams[s].Goals)); ++g) {
                const int m = rec.Teams[s].GoalMinutes[g];
                // Minute 121 is excluded because it belongs to the shoot-out winner's extra goal.
                if (m >= 91 && m <= 120) ++extraGoals, lastMinute = std::max(lastMinute, m);
            }
        if (extraGoals > 0) {
            ++golden;
            EXPECT_EQ(extraGoals, 1) << seed;
            EXPECT_EQ(M.MatchMinute, lastMinute);
            EXPECT_FALSE(M.ShootoutPlayed);
        }
    }
    EXPECT_EQ(golden, 5);
}

// With a default fixture the clock must stop at 90 whatever the score, so a draw is a valid end
// here.
TEST(MinuteStep, LeagueMatchEndsAtNinety) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        ResetSandbox();
        Ttym home = Club("a"), away = Club("b");
        FixedSeedScope fixed(seed);
        PlaySandboxMatch(home, away, SandboxFixture{});
        EXPECT_EQ(MatchState().MatchMinute, 90);
        EXPECT_TRUE(MatchState().MatchOver);
    }
}

}  // namespace
}  // namespace tlv
