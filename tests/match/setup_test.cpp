/*
 * Checks the state that the match engine prepares before play: attack schedule, formation grid,
 * set-piece takers and player values. Clubs are built in the test and handed to PrepareMatch, then
 * the step under test runs on global state, and the results are read back from MatchState() and
 * Game().MatchBuffer. Index 1 is the home side and 2 the away side. PrepareMatch has to come
 * before the step under test, and tests of InitMatch fix the random seed between the two so that
 * its draws repeat.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "match_fixture.h"
#include "platform/core/random.h"

namespace tlv {
namespace {

using testing::Club;
using testing::FlattenSkills;
using testing::PrepareMatch;

// One pairing and its expected outcome. strengthClass is signed from the home side's view: 45
// against 25 gives 3, 25 against 45 gives -3. The away side's attacking value has no field because
// the two must add up to 100.
struct ScheduleCase {
    int homeSkill, awaySkill, homeAdvantage;
    int homeAttacks, awayAttacks, strengthClass, homeAttacking;
};

TEST(MatchSetup, AttackCountsClassesAndAttacking) {
    const ScheduleCase cases[] = {
        {30, 30, 1, 7, 5, 0, 50},   // equal, home advantage
        {30, 30, 0, 6, 6, 0, 50},   // equal, neutral ground
        {45, 25, 1, 12, 0, 3, 90},  // 20 stronger at home
        {25, 45, 0, 1, 11, -3, 20},
        {36, 30, 1, 8, 3, 1, 70},
        {36, 30, 0, 7, 4, 1, 60},
    };
    for (const ScheduleCase& c : cases) {
        Ttym home = Club("a"), away = Club("b");
        // Giving both skills the same value for the whole club makes the expected strength that
        // very number, however the two skills are weighted.
        FlattenSkills(home, c.homeSkill, c.homeSkill);
        FlattenSkills(away, c.awaySkill, c.awaySkill);
        PrepareMatch(home, away, "l", c.homeAdvantage);
        FixedSeedScope seed(3);
        InitMatch();
        const auto& M = MatchState();
        EXPECT_EQ(M.TeamStrength[1], c.homeSkill);
        EXPECT_EQ(M.AttackCount[1], c.homeAttacks) << c.homeSkill << "/" << c.awaySkill;
        EXPECT_EQ(M.AttackCount[2], c.awayAttacks) << c.homeSkill << "/" << c.awaySkill;
        EXPECT_EQ(M.StrengthClass, c.strengthClass);
        EXPECT_EQ(int(Game().MatchBuffer[1].Attacking), c.homeAttacking);
        EXPECT_EQ(int(Game().MatchBuffer[2].Attacking), 100 - c.homeAttacking);
    }
}

TEST(MatchSetup, AttackMinutesAreApartAndInsideNormalTime) {
    for (uint32_t s = 1; s <= 100; ++s) {
        // Skills run from 20 to 49 and differ between the clubs, so the seeds also cover uneven
        // pairings: s = 1 gives 21 against 27. Home advantage alternates with the parity of s.
        Ttym home = Club("a", "4-4-2", 20 + int(s % 30)), away = Club("b", "4-4-2", 20 + int((s * 7) % 30));
        PrepareMatch(home, away, "l", int(s % 2));
        FixedSeedScope seed(s);
        InitMatch();
        const auto& M = MatchState();
        for (int t = 1; t <= 2; ++t) {
            for (int k = 1; k <= 35; ++k) {
                const int m = M.AttackMinutes[t][k];
                // Used minutes fill the slots from 1 up to AttackCount without a gap, and each
                // slot after them must hold 0, which stands for no attack.
                if (k > M.AttackCount[t]) {
                    EXPECT_EQ(m, 0);
                    continue;
                }
                EXPECT_GE(m, 3);
                EXPECT_LE(m, 89);
                // The gap holds across both teams, not just within one. Minutes 10 and 13 pass, 10
                // and 12 fail. The slot itself and empty slots are skipped.
                for (int u = 1; u <= 2; ++u)
                    for (int j = 1; j <= 35; ++j)
                        if ((u != t || j != k) && M.AttackMinutes[u][j] != 0)
                            EXPECT_GT(std::abs(M.AttackMinutes[u][j] - m), 2);
            }
            for (int k = 1; k <= 2; ++k) {
                // A foul minute of 0 means there is none. Any other value must not fall on an
                // attack of either side; the zero padding of AttackMinutes can't match it.
                const int f = M.SpecialFoulMinutes[t][k];
                if (f == 0) continue;
                for (int u = 1; u <= 2; ++u)
                    for (int j = 1; j <= 35; ++j) EXPECT_NE(M.AttackMinutes[u][j], f);
            }
            EXPECT_EQ(M.SpecialFoulMinutes[t][3], 0);
        }
    }
}

// Columns depend only on how many players stand in the line: one takes 4, two take 3 and 5, three
// take 3 to 5, four take the odd columns 1 to 7, and five add column 4 to those. A line of six
// leaves its row empty.
TEST(MatchSetup, FormationGridByLineSize) {
    struct Case {
        const char* shape;
        int row;
        std::vector<int> columns;  // occupied columns of that row
    } cases[] = {
        {"4-4-2", 5, {1, 3, 5, 7}}, {"4-4-2", 1, {3, 5}}, {"5-4-1", 5, {1, 3, 4, 5, 7}}, {"5-4-1", 1, {4}},
        {"3-5-2", 3, {1, 3, 4, 5, 7}}, {"3-6-1", 3, {}}, {"4-3-3", 3, {3, 4, 5}}, {"6-3-1", 5, {}},
    };
    for (const Case& c : cases) {
        PrepareMatch(Club("a", c.shape), Club("b"));
        BuildFormationGrid();
        std::vector<int> got;
        for (int col = 0; col <= 8; ++col)
            if (MatchState().LineupGrid[1][col][c.row] != 0) got.push_back(col);
        EXPECT_EQ(got, c.columns) << c.shape << " row " << c.row;
    }
    // A player sent off or injured leaves the grid; the line closes up.
    PrepareMatch(Club("a", "4-4-2"), Club("b"));
    // With players 2 and 3 out, the back four shrinks to 4 and 5, who take the two-man columns 3
    // and 5. Grid cells hold player numbers, 0 for nobody.
    Game().MatchBuffer[1].Players[2].SentOffInMatch = 1;
    Game().MatchBuffer[1].Players[3].Injury = 2;
    BuildFormationGrid();
    EXPECT_EQ(MatchState().LineupGrid[1][3][5], 4);
    EXPECT_EQ(MatchState().LineupGrid[1][5][5], 5);
    EXPECT_EQ(MatchState().LineupGrid[1][1][5], 0);
    // The grid is built again when it was written since, or a position changed.
    const TFormationGrid built = MatchState().LineupGrid;
    MatchState().LineupGrid[1][3][5] = 9;
    MatchState().LineupGrid[0][0][0] = 1;
    BuildFormationGrid();
    EXPECT_TRUE(MatchState().LineupGrid[1] == built[1]);
    // Moving player 4 out of the defence leaves 5 alone there, so he shifts to the single-man
    // column 4 and column 3 empties.
    Game().MatchBuffer[1].Players[4].Position = "Z";
    BuildFormationGrid();
    EXPECT_EQ(MatchState().LineupGrid[1][4][5], 5);
    EXPECT_EQ(MatchState().LineupGrid[1][3][5], 0);
}

TEST(MatchSetup, SetPieceTakersAndPricing) {
    Ttym home = Club("uzivatel"), away = Club("b");
    home.SetPieceTakers[1] = 7;
    home.SetPieceTakers[2] = 8;
    home.SetPieceTakers[3] = 9;
    // The injury separates the stored choice from the actual taker: slot 3 keeps 9, while
    // SetPieceTaker must return somebody else.
    home.Players[9].Injury = 3;
    PrepareMatch(home, away);
    ChooseSetPieceTakers();
    // The user's club keeps its choice while a corner taker is set.
    EXPECT_EQ(int(Game().MatchBuffer[1].SetPieceTakers[3]), 9);
    // The computer takes the best defender, midfielder and forward.
    const Ttym& b = Game().MatchBuffer[2];
    // Rates by TS plus a tenth of FS, so TS 30 with FS 40 (34.0) beats TS 33 with FS 5 (33.5). The
    // strict comparison leaves a tie with the lower number.
    auto best = [&](const char* letter) {
        int k = 0;
        for (int i = 1; i <= 11; ++i)
            if (b.Players[i].Position == letter &&
                (k == 0 || b.Players[i].TS + b.Players[i].FS / 10.0 > b.Players[k].TS + b.Players[k].FS / 10.0))
                k = i;
        return k;
    };
    EXPECT_EQ(int(b.SetPieceTakers[1]), best("O"));
    EXPECT_EQ(int(b.SetPieceTakers[2]), best("Z"));
    EXPECT_EQ(int(b.SetPieceTakers[3]), best("U"));
    // The penalty is taken by someone who can: the injured choice is passed over.
    EXPECT_NE(match::SetPieceTaker(1, 3), 9);
    // The replacement must still be a forward, not just any fit player.
    EXPECT_EQ(Game().MatchBuffer[1].Players[match::SetPieceTaker(1, 3)].Position.str(), "U");

    // Priced clubs keep their skills; unpriced ones drift and get values.
    Ttym unpriced = Club("c");
    // A Value of 0 is what marks a player as unpriced.
    for (int i = 1; i <= 30; ++i) unpriced.Players[i].Value = 0;
    PrepareMatch(Club("d"), unpriced);
    const Ttym before = Game().MatchBuffer[1];
    FixedSeedScope seed(9);
    InitMatch();
    for (int i = 1; i <= 22; ++i) {
        EXPECT_EQ(int(Game().MatchBuffer[1].Players[i].FS), int(before.Players[i].FS));
        EXPECT_GT(Game().MatchBuffer[2].Players[i].Value, 0);
        // The limit applies to the sum of both skills: 30 and 30 may end at a total of 59 to 61,
        // and one skill may rise while the other falls.
        EXPECT_LE(std::abs(Game().MatchBuffer[2].Players[i].FS + Game().MatchBuffer[2].Players[i].TS -
                           unpriced.Players[i].FS - unpriced.Players[i].TS),
                  1);
    }
}

}  // namespace
}  // namespace tlv
