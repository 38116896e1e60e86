#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "match_fixture.h"
#include "platform/core/random.h"

namespace tlv {
namespace {

using testing::Club;
using testing::PrepareMatch;

TEST(MatchGrid, WhoMayBeLost) {
    struct Case {
        const char* shape;
        const char* position;  // of the player judged
        bool may;
    } cases[] = {
        {"4-4-2", "O", true},  {"2-4-4", "O", false}, {"3-4-3", "O", true},  {"4-2-4", "Z", false},
        {"4-3-3", "Z", true},  {"4-5-1", "U", false}, {"5-4-1", "Z", true},  {"6-3-1", "Z", false},
        {"4-4-2", "U", true},  {"6-2-2", "U", false}, {"4-3-2", "U", true},  {"4-4-3", "U", true},
        {"4-4-2", "B", true},
    };
    for (const Case& c : cases) {
        PrepareMatch(Club("a", c.shape), Club("b"));
        const Ttym& t = Game().MatchBuffer[1];
        int slot = 0;
        for (int i = 1; i <= 11 && slot == 0; ++i)
            if (t.Players[i].Position == c.position) slot = i;
        ASSERT_NE(slot, 0) << c.shape;
        EXPECT_EQ(CanLosePlayer(1, slot), c.may) << c.shape << " " << c.position;
    }
}

TEST(MatchGrid, PassTargetsAndZones) {
    PrepareMatch(Club("a", "4-4-2"), Club("b"));
    FixedSeedScope seed(1);
    InitMatch();
    // From the left-centre midfielder (3, 3): forward only ("s") within two cells.
    CollectPassTargets(1, 2, 3, 3, "s");
    ASSERT_EQ(MatchState().PassTargetCount, 2);
    EXPECT_EQ(MatchState().PassTargets[1].Column, 3);
    EXPECT_EQ(MatchState().PassTargets[1].Row, 1);
    EXPECT_EQ(MatchState().PassTargets[2].Column, 5);
    // The same row only ("y"), far reach.
    CollectPassTargets(1, 8, 3, 3, "y");
    EXPECT_EQ(MatchState().PassTargetCount, 3);
    // Shared borders belong to the higher band.
    EXPECT_EQ(ZoneOfCell(4, 1).Row, 1);
    EXPECT_EQ(ZoneOfCell(4, 2).Row, 2);
    EXPECT_EQ(ZoneOfCell(4, 4).Row, 3);
    EXPECT_EQ(ZoneOfCell(3, 3).Column, 2);
    EXPECT_EQ(ZoneOfCell(5, 3).Column, 3);
}

// The pass targets are the occupied cells within the radius, other than the
// ball's, that every letter of the template lets through, in the grid's
// order, at most nine.
TEST(MatchGrid, PassTargetsFollowEveryTemplateLetter) {
    PrepareMatch(Club("a"), Club("b"));
    FixedSeedScope seed(1);
    InitMatch();
    auto& M = MatchState();
    for (int pattern : {2, 3, 5}) {
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 6; ++r) M.PitchGrid[1][c][r] = (c * 7 + r) % pattern == 0 ? 0 : 4;
        for (const char* templ : {"", "s", "j", "v", "z", "y", "x", "sv", "jz", "xy", "sj", "vzx"})
            for (int radius : {1, 2, 4, 8})
                for (int bc = 0; bc <= 8; ++bc)
                    for (int br = 0; br <= 6; ++br) {
                        const std::string t = templ;
                        auto has = [&](char l) { return t.find(l) != std::string::npos; };
                        std::vector<std::pair<int, int>> expected;
                        for (int c = 0; c <= 8; ++c)
                            for (int r = 0; r <= 6; ++r) {
                                if (std::abs(c - bc) > radius || std::abs(r - br) > radius) continue;
                                if (M.PitchGrid[1][c][r] == 0 || (c == bc && r == br)) continue;
                                if ((has('s') && r >= br) || (has('j') && r <= br) || (has('v') && c < bc) ||
                                    (has('z') && c > bc) || (has('y') && r != br) || (has('x') && r > br))
                                    continue;
                                if (expected.size() < 9) expected.emplace_back(c, r);
                            }
                        CollectPassTargets(1, radius, bc, br, t);
                        ASSERT_EQ(M.PassTargetCount, int(expected.size())) << templ << " " << radius << " " << bc << "," << br;
                        for (int k = 1; k <= M.PassTargetCount; ++k) {
                            EXPECT_EQ(M.PassTargets[k].Column, expected[k - 1].first);
                            EXPECT_EQ(M.PassTargets[k].Row, expected[k - 1].second);
                        }
                        for (int k = M.PassTargetCount + 1; k <= 9; ++k) EXPECT_EQ(M.PassTargets[k].Column, 0);
                    }
    }
}

// The band of a cell follows the zones as they stand.
TEST(MatchGrid, ZonesChangedAfterSetUpAreRead) {
    PrepareMatch(Club("a"), Club("b"));
    FixedSeedScope seed(1);
    InitMatch();
    auto& M = MatchState();
    EXPECT_EQ(ZoneOfCell(7, 5).Column, 3);
    EXPECT_EQ(ZoneOfCell(7, 5).Row, 3);
    // The unused zones (all bounds 0) hold the corner cell: the last of them wins.
    EXPECT_EQ(ZoneOfCell(0, 0).Column, 3);
    EXPECT_EQ(ZoneOfCell(0, 0).Row, 0);
    M.Zones[3][3] = TZone{};
    // Row 5 lies in the lower band only: no zone holds the cell now.
    EXPECT_EQ(ZoneOfCell(7, 5).Column, 0);
    EXPECT_EQ(ZoneOfCell(7, 5).Row, 0);
    M.Zones[3][3] = TZone{0, 8, 0, 0, 6, 0};  // the whole pitch, looked at last
    EXPECT_EQ(ZoneOfCell(0, 0).Column, 3);
    EXPECT_EQ(ZoneOfCell(0, 0).Row, 3);
    EXPECT_EQ(ZoneOfCell(7, 5).Row, 3);
    // Outside the grid: no zone.
    EXPECT_EQ(ZoneOfCell(9, 0).Column, 0);
    EXPECT_EQ(ZoneOfCell(-1, 3).Row, 0);
    InitMatch();
    EXPECT_EQ(ZoneOfCell(0, 0).Row, 0);
    EXPECT_EQ(ZoneOfCell(7, 5).Row, 3);
    EXPECT_EQ(ZoneOfCell(4, 4).Row, 3);
}

TEST(MatchGrid, ChallengerMarksTheBallCarrier) {
    PrepareMatch(Club("a", "4-4-2"), Club("b", "4-4-2"));
    BuildFormationGrid();
    auto& M = MatchState();
    M.PitchGrid = M.LineupGrid;
    // Home forward at (3, 1) faces the away defender at (5, 5) of the mirrored grid.
    FixedSeedScope seed(1);
    EXPECT_EQ(FindChallenger(2, 3, 1), M.PitchGrid[2][5][5]);
    // A carrier in column 0 or 8 is never challenged.
    EXPECT_EQ(FindChallenger(2, 0, 1), 0);
    EXPECT_EQ(FindChallenger(2, 8, 3), 0);
    // Without anybody in the defenders' row nobody challenges.
    for (int c = 0; c <= 8; ++c) M.PitchGrid[2][c][5] = 0;
    EXPECT_EQ(FindChallenger(2, 3, 1), 0);
}

}  // namespace
}  // namespace tlv
