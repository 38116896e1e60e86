/*
 * Plays complete matches with fixed seeds and checks what they leave behind in the match record,
 * the match state and the squads: cards, injuries, substitutions, line-up order and scorers. Most
 * tests reset the sandbox, build two clubs, fix the seed and call PlaySandboxMatch, which writes
 * its results back into the clubs passed in. Two go deeper: one fills the match buffers itself and
 * calls PlayFixture, the other calls TakePenalty directly after InitMatch.
 */
#include <gtest/gtest.h>

#include <map>

#include "dayengine/fixture.h"
#include "dayengine/squadcomplete.h"
#include "match_fixture.h"
#include "platform/core/random.h"

namespace tlv {
namespace {

using testing::Club;

// Holds the same cards from two sources: the stat fields come from the match record, the other
// card fields from the players' own counters, so that the two can be compared.
struct Counters {
    int leagueYellow = 0, leagueRed = 0, seasonYellow = 0, seasonRed = 0, cupYellow = 0, cupRed = 0,
        euroYellow = 0, euroRed = 0;
    int statYellow = 0, statRed = 0, injuries = 0;
};

// Match i uses seed 1000 + i whatever the day, so two runs differ by the day code alone. The clubs
// are built anew for each match, which keeps one match's cards from being added again with the
// next.
Counters PlayDay(const std::string& day, int matches) {
    Counters c;
    for (int i = 0; i < matches; ++i) {
        ResetSandbox();
        Ttym home = Club("a", "4-4-2", 30), away = Club("b", "4-3-3", 38);
        FixedSeedScope fixed(uint32_t(1000 + i));
        SandboxFixture f;
        f.dayCode = day;
        PlaySandboxMatch(home, away, f);
        const TMatchRecord& rec = Game().CurrentMatch;
        c.statYellow += rec.Sides[1].YellowCards + rec.Sides[2].YellowCards;
        c.statRed += rec.Sides[1].RedCards + rec.Sides[2].RedCards;
        for (const Ttym* t : {&home, &away})
            for (int j = 1; j <= 30; ++j) {
                const Thrac& p = t->Players[j];
                c.leagueYellow += p.LeagueYellowCards;
                c.leagueRed += p.LeagueRedCard;
                c.seasonYellow += p.SeasonYellowCards;
                c.seasonRed += p.SeasonRedCards;
                c.cupYellow += p.CupYellowCards;
                c.cupRed += p.CupRedCard;
                c.euroYellow += p.EuroYellowCards;
                c.euroRed += p.EuroRedCard;
                c.injuries += p.Injury > 0;
            }
    }
    return c;
}

// Days "l" and "m" must feed both the league and the season counters, "n" the cup ones, "c" and
// "u" the euro ones. On the other four days the player counters must stay at 0 although the record
// shows cards.
TEST(MatchRules, CardsCountInTheDaysCompetition) {
    for (const char* day : {"l", "m", "n", "c", "u", "p", "o", "s", "r"}) {
        const Counters c = PlayDay(day, 30);
        const std::string d = day;
        EXPECT_GT(c.statYellow, 0) << d;
        const bool league = d == "l" || d == "m", cup = d == "n", euro = d == "c" || d == "u";
        EXPECT_EQ(c.leagueYellow, league ? c.statYellow : 0) << d;
        EXPECT_EQ(c.seasonYellow, league ? c.statYellow : 0) << d;
        EXPECT_EQ(c.leagueRed, league ? c.statRed : 0) << d;
        EXPECT_EQ(c.seasonRed, league ? c.statRed : 0) << d;
        EXPECT_EQ(c.cupYellow, cup ? c.statYellow : 0) << d;
        EXPECT_EQ(c.cupRed, cup ? c.statRed : 0) << d;
        EXPECT_EQ(c.euroYellow, euro ? c.statYellow : 0) << d;
        EXPECT_EQ(c.euroRed, euro ? c.statRed : 0) << d;
        // No injuries from fouls on own-cup, super-cup, friendly and qualifier days.
        if (d == "o" || d == "s" || d == "p" || d == "r") EXPECT_EQ(c.injuries, 0) << d;
    }
}

TEST(MatchRules, SubstitutionsAndSendingsOffStayWithinLimits) {
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        ResetSandbox();
        Ttym home = Club("uzivatel", "4-4-2", 35), away = Club("b", "4-4-2", 35);
        // The user's club: tired players and a fresh strong bench, still no automatic change.
        for (int i = 12; i <= 16; ++i) home.Players[i].FS = home.Players[i].TS = 50;
        // Copied before the match, because playing it changes home.
        const Ttym userBefore = home;
        FixedSeedScope fixed(seed);
        PlaySandboxMatch(home, away, SandboxFixture{});
        const auto& M = MatchState();
        EXPECT_EQ(M.SubstitutionsMade[1], 0);
        EXPECT_LE(M.SubstitutionsMade[2], 3);
        int cameOn = 0;
        // Once the line-up order is restored, substitutes are back in slots 12 to 30, so those who
        // played there must equal the substitutions made: two changes, two such players.
        for (int i = 12; i <= 30; ++i) cameOn += away.Players[i].PlayedInMatch != 0;
        EXPECT_EQ(cameOn, M.SubstitutionsMade[2]);
        for (int i = 12; i <= 16; ++i) EXPECT_EQ(home.Players[i].PlayedInMatch, 0);
        // At most one sending-off per side.
        for (const Ttym* t : {&home, &away}) {
            int off = 0;
            for (int i = 1; i <= 30; ++i) off += t->Players[i].SentOffInMatch;
            EXPECT_LE(off, 1);
        }
        // The line-up order is back as at kick-off.
        for (int i = 1; i <= 30; ++i) EXPECT_EQ(home.Players[i].Name, userBefore.Players[i].Name);
    }
}

TEST(MatchRules, SubstituteOfASubstituteGoesBackToItsSlot) {
    // The computer's substitutions, undone after the whistle, give back the
    // kick-off order even when a substitute is taken off again.
    int checked = 0;
    for (uint32_t seed = 1; seed <= 80; ++seed) {
        ResetSandbox();
        Ttym home = Club("a", "4-4-2", 30), away = Club("b", "4-4-2", 40);
        FixedSeedScope fixed(seed);
        // The order after the squad completion is the kick-off order.
        auto& G = Game();
        G.DayCode = "l";
        G.MatchBuffer[1] = home;
        G.MatchBuffer[2] = away;
        G.CurrentMatch = G.BlankMatch;
        CompleteMatchSquads();
        const Ttym before1 = G.MatchBuffer[1], before2 = G.MatchBuffer[2];
        // Plays in place on the match buffers, so slot i can be compared by name with the copies
        // taken just before.
        PlayFixture();
        for (int i = 1; i <= 30; ++i) {
            EXPECT_EQ(G.MatchBuffer[1].Players[i].Name, before1.Players[i].Name) << seed << " " << i;
            EXPECT_EQ(G.MatchBuffer[2].Players[i].Name, before2.Players[i].Name) << seed << " " << i;
        }
        checked += MatchState().SubstitutionsMade[1] + MatchState().SubstitutionsMade[2];
    }
    // Guards against seeds without substitutions, for which the comparisons would prove nothing
    // about undoing them.
    EXPECT_GT(checked, 0);
}

TEST(MatchRules, PenaltyChances) {
    ResetSandbox();
    testing::PrepareMatch(Club("a"), Club("b"));
    FixedSeedScope fixed(77);
    InitMatch();
    int goals = 0, misses = 0;
    const int kicks = 13000;
    for (int i = 0; i < kicks; ++i) {
        TMatchSide& side = Game().CurrentMatch.Sides[1];
        // Cleared before each kick, so that Shots must read exactly 1 and a ShotsOnTarget of 0
        // means that this very kick missed.
        side = TMatchSide{};
        goals += TakePenalty(1, false);
        EXPECT_EQ(int(side.Shots), 1);
        misses += side.ShotsOnTarget == 0;
    }
    // A penalty counts a shot; the goals and the scorers are the caller's.
    EXPECT_EQ(int(Game().CurrentMatch.Teams[1].Goals), 0);
    // About 10,000 of the 13,000 kicks should score, give or take 195, and about 1,000 should
    // miss, give or take 130. Both margins are roughly four standard deviations, wide enough for a
    // change of seed.
    EXPECT_NEAR(goals / double(kicks), 10.0 / 13, 0.015);
    EXPECT_NEAR(misses / double(kicks), 1.0 / 13, 0.01);
}

TEST(MatchRules, WatchedMatchChangesTheGameAsASilentOne) {
    struct NarratingView : MatchView {
        int lines = 0;
        void writeComment(const std::string&, const std::string&, const std::string&) override { ++lines; }
    };
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        TMatchRecord silent, watched;
        Ttym homeSilent, homeWatched;
        // Both runs share the seed and the clubs, and both are given the view, so watching is the
        // one difference. If the commentary drew from the game's random stream, later events would
        // shift and the records would differ.
        for (bool watch : {false, true}) {
            ResetSandbox();
            Ttym home = Club("a"), away = Club("b", "3-5-2", 38);
            FixedSeedScope fixed(seed);
            NarratingView view;
            SandboxFixture f;
            f.watch = watch;
            f.view = &view;
            PlaySandboxMatch(home, away, f);
            if (watch) {
                EXPECT_GT(view.lines, 20);
                watched = Game().CurrentMatch;
                homeWatched = home;
            } else {
                EXPECT_EQ(view.lines, 0);
                silent = Game().CurrentMatch;
                homeSilent = home;
            }
        }
        // The record stores whether the match was watched, so this field is levelled before the
        // comparison.
        watched.Watch = 0;
        EXPECT_TRUE(silent == watched) << seed;
        EXPECT_TRUE(homeSilent == homeWatched) << seed;
    }
}

// Line-ups of every shape, with players missing, play to the end without a
// hang or an index out of range.
TEST(MatchRules, EveryLineupShapeFinishes) {
    // Each shape adds up to ten outfield players. Several leave one or two rows empty, such as
    // "0-0-10", so code that picks a player from a row has to cope with finding none.
    const char* shapes[] = {"4-4-2", "5-4-1", "3-5-2", "6-3-1", "4-6-0", "0-5-5", "10-0-0", "0-10-0", "0-0-10", "2-2-6"};
    for (const char* shape : shapes)
        for (int missing = 0; missing <= 3; ++missing)
            for (uint32_t seed = 1; seed <= 6; ++seed) {
                ResetSandbox();
                // The user's club is not completed or substituted: its gaps stay.
                Ttym home = Club("uzivatel", shape, 32), away = Club("b", shape, 36);
                // Injures players 2, 5 and 8 in turn: missing = 2 takes out 2 and 5. Slot 1 stays
                // fit, as it is named for the set pieces below.
                for (int k = 0; k < missing; ++k) home.Players[2 + 3 * k].Injury = 3;
                home.SetPieceTakers[1] = 1;  // the goalkeeper takes the corners
                home.SetPieceTakers[2] = 1;
                home.SetPieceTakers[3] = 1;
                FixedSeedScope fixed(seed);
                SandboxFixture f;
                // Odd seeds play an "l" day and even seeds an "n" day, so the odd shapes and gaps
                // can also reach extra time and the shoot-out.
                f.dayCode = seed % 2 ? "l" : "n";
                ASSERT_NO_THROW(PlaySandboxMatch(home, away, f)) << shape << " " << missing << " " << seed;
                EXPECT_TRUE(MatchState().MatchOver);
                // A goal needs a named scorer even with gaps in the line-up; the check stops at
                // entry 10, however many goals were scored.
                for (int s = 1; s <= 2; ++s)
                    for (int g = 1; g <= std::min(10, int(Game().CurrentMatch.Teams[s].Goals)); ++g)
                        EXPECT_FALSE(Game().CurrentMatch.Teams[s].Scorers[g].empty()) << shape;
            }
}

}  // namespace
}  // namespace tlv
