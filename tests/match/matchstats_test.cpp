/*
 * Checks the sheet of shots, fouls, possession and player marks that GenerateMatchStats writes for
 * a finished match. Each test sets a score with Prepare, fixes the random seed, generates, then
 * reads the record in CurrentMatch or the clubs in MatchBuffer. Prepare has to come first, as it
 * resets the sandbox and blanks the record. Repeated seeds test rules that must hold whatever is
 * drawn, not exact figures.
 */
#include <gtest/gtest.h>

#include "match/matchstats.h"
#include "match/engine/engine.h"
#include "dayengine/sandbox.h"
#include "platform/core/random.h"
#include "world/gamestate.h"

namespace tlv {
namespace {

// The blank record is copied in before the goals, which it would otherwise wipe. Only slots 1 to
// 11 count as having played, and slot 10 scores every goal, so each scorer is a player who was on
// the pitch.
void Prepare(int homeGoals, int awayGoals, const std::string& day) {
    ResetSandbox();
    auto& G = Game();
    G.DayCode = day;
    G.MatchBuffer[1] = SyntheticClub("a", "FC A", "4-4-2", 35, 2);
    G.MatchBuffer[2] = SyntheticClub("b", "FC B", "4-4-2", 35, 2);
    G.CurrentMatch = G.BlankMatch;
    G.CurrentMatch.Teams[1].Goals = homeGoals;
    G.CurrentMatch.Teams[2].Goals = awayGoals;
    for (int s = 1; s <= 2; ++s) {
        for (int i = 1; i <= 11; ++i) G.MatchBuffer[s].Players[i].PlayedInMatch = 1;
        for (int g = 1; g <= (s == 1 ? homeGoals : awayGoals); ++g)
            G.CurrentMatch.Teams[s].Scorers[g] = G.MatchBuffer[s].Players[10].Name.str();
    }
}

TEST(MatchStats, SheetIsConsistentAndMadeOnce) {
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        // Seed 11 gives 5:3 on day "l", seed 12 gives 0:0 on day "n".
        const int h = int(seed % 6), a = int(seed % 4);
        Prepare(h, a, seed % 2 ? "l" : "n");
        FixedSeedScope fixed(seed);
        GenerateMatchStats();
        const TMatchRecord& rec = Game().CurrentMatch;
        // Entry 0 is padding, so that sides 1 and 2 index directly and 3 - s is the opponent.
        const int goals[3] = {0, h, a};
        for (int s = 1; s <= 2; ++s) {
            const TMatchSide& x = rec.Sides[s];
            const TMatchSide& o = rec.Sides[3 - s];
            EXPECT_GE(x.Shots, x.ShotsOnTarget);
            EXPECT_EQ(x.ShotsWide, x.Shots - x.ShotsOnTarget);
            // Strictly more than the goals, so the opponent's keeper has at least one save even at
            // 0:0.
            EXPECT_GT(int(x.ShotsOnTarget), goals[s]);
            EXPECT_EQ(int(x.Saves), int(o.ShotsOnTarget) - goals[3 - s]);
            EXPECT_GE(int(x.FreeKicks), int(o.Fouls));
            // Whole-number division rounds the limit down: 7 fouls allow at most 11 free kicks.
            EXPECT_LE(int(x.FreeKicks), int(o.Fouls) * 160 / 100);
            for (int i = 1; i <= 16; ++i) {
                const TMatchPlayer& row = x.Players[i];
                EXPECT_EQ(row.Name, Game().MatchBuffer[s].Players[i].Name);
                if (i <= 11) {
                    EXPECT_GE(int(row.Mark), 3);
                    EXPECT_LE(int(row.Mark), 10);
                } else {
                    EXPECT_EQ(int(row.Mark), 0);  // did not come on
                }
            }
        }
        EXPECT_EQ(rec.Sides[1].Possession + rec.Sides[2].Possession, 100);
        // A second call changes nothing.
        const TMatchRecord before = rec;
        // rec refers to the live record, so only the copy can reveal a change.
        GenerateMatchStats();
        EXPECT_TRUE(before == Game().CurrentMatch);
    }
}

TEST(MatchStats, MarksCountForTheSeasonOnlyInLeagueAndTournament) {
    for (const char* day : {"l", "m", "n", "c", "p", "r"}) {
        Prepare(1, 0, day);
        FixedSeedScope fixed(4);
        GenerateMatchStats();
        int sum = 0;
        // MarkSum belongs to the club's player, not to the match record; the fresh Prepare for
        // each day keeps sums from carrying over.
        for (int i = 1; i <= 11; ++i) sum += Game().MatchBuffer[1].Players[i].MarkSum;
        const std::string d = day;
        if (d == "l" || d == "m") EXPECT_GT(sum, 0) << d;
        else EXPECT_EQ(sum, 0) << d;
    }
}

TEST(MatchStats, SubstitutesAndSendingsOffAreCapped) {
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        Prepare(5, 0, "l");
        auto& home = Game().MatchBuffer[1];
        home.Players[12].PlayedInMatch = 1;
        home.Players[12].MinutesText = "5";
        home.Players[13].PlayedInMatch = 1;
        home.Players[13].MinutesText = "25";
        home.Players[4].SentOffInMatch = 1;
        home.Players[4].Form = 0;
        Game().MatchBuffer[2].Players[5].SentOffInMatch = 1;
        Game().MatchBuffer[2].Players[5].Form = 0;
        FixedSeedScope fixed(seed);
        GenerateMatchStats();
        const TMatchRecord& rec = Game().CurrentMatch;
        // The cap depends on the minutes played: 7 after 5 minutes, 8 after 25.
        EXPECT_LE(int(rec.Sides[1].Players[12].Mark), 7);
        EXPECT_LE(int(rec.Sides[1].Players[13].Mark), 8);
        // Even a sending-off with form 0 leaves the mark at 3 or above.
        EXPECT_GE(int(rec.Sides[2].Players[5].Mark), 3);
    }
    EXPECT_EQ(StatisticsClass(4), 3);
    EXPECT_EQ(MarkClass(4), 2);
    EXPECT_EQ(StatisticsClass(-3), -2);
    EXPECT_EQ(MarkClass(2), 1);
}

}  // namespace
}  // namespace tlv
