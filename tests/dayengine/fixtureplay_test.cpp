/*
 * Plays whole fixtures on synthetic clubs and checks what the match leaves behind: tie rules and
 * home advantage, venue, ticket income, players' condition and form, and the season's record win
 * and defeat. Input goes in through the global state returned by Game(), where Prepare places the
 * two sides and an empty match record; results are read from that same state and from
 * MatchState(). The order matters: reset the sandbox, set rounds and stored results, call Prepare,
 * then play under a fixed random seed.
 */
#include <gtest/gtest.h>

#include "platform/core/text.h"

#include "dayengine/fixture.h"
#include "dayengine/world_access.h"
#include "match/engine/engine.h"
#include "dayengine/sandbox.h"
#include "platform/core/random.h"
#include "world/gamestate.h"

namespace tlv {
namespace {

// Overwrites the whole current match with the blank one, so a test that wants another venue must
// change it after this call. Slot 1 is the home side and slot 2 the away side.
void Prepare(const std::string& day, const Ttym& home, const Ttym& away) {
    auto& G = Game();
    G.DayCode = day;
    G.MatchBuffer[1] = home;
    G.MatchBuffer[2] = away;
    G.CurrentMatch = G.BlankMatch;
    G.CurrentMatch.StadiumName = "Národní";
    G.CurrentMatch.Capacity = 30000;
}

Ttym Club(const std::string& key) { return SyntheticClub(key, "FC " + key, "4-4-2", 35, 5); }

// Table test: a row names the day code and the stages or rounds, then the expected tie rule,
// extra-time rule and home advantage. Day "n" appears twice to show that round 3 keeps the home
// advantage while round 6 drops it.
TEST(FixturePlay, RulesByDay) {
    struct Case {
        const char* day;
        int clStage, elStage, cupRound, tournamentStage;
        const char* tie;
        const char* extra;
        int homeAdvantage;
    } cases[] = {
        {"l", 1, 1, 1, 1, "", "", 1},      {"p", 1, 1, 1, 1, "", "", 1},    {"n", 1, 1, 3, 1, "r", "z", 1},
        {"n", 1, 1, 6, 1, "r", "z", 0},    {"s", 1, 1, 1, 1, "r", "z", 0},  {"o", 1, 1, 1, 1, "r", "z", 0},
        {"c", 2, 1, 1, 1, "2:1", "n", 1},  {"c", 3, 1, 1, 1, "", "", 1},    {"c", 10, 1, 1, 1, "", "", 1},
        {"c", 16, 1, 1, 1, "2:1", "n", 1}, {"c", 21, 1, 1, 1, "r", "z", 0}, {"u", 1, 4, 1, 1, "2:1", "n", 1},
        {"u", 1, 23, 1, 1, "r", "z", 0},   {"m", 1, 1, 1, 2, "", "", 0},    {"m", 1, 1, 1, 5, "r", "z", 0},
    };
    for (const Case& c : cases) {
        ResetSandbox();
        auto& G = Game();
        G.ChampionsLeagueStage = c.clStage;
        G.EuropaLeagueStage = c.elStage;
        G.NationalCupRound = c.cupRound;
        G.TournamentStage = c.tournamentStage;
        // The tie index must match the [3] used in the loops below, since the expected "2:1" comes
        // from the result stored there.
        Day().CupTieIndex = 3;
        // Every stage gets the same 2:1 result, so the expected text does not depend on which
        // stage the earlier result is read from.
        for (int stage = 0; stage <= 21; ++stage) {
            G.ChampionsLeagueMatches[stage][3].Teams[1].Goals = 2;
            G.ChampionsLeagueMatches[stage][3].Teams[2].Goals = 1;
        }
        for (int stage = 0; stage <= 23; ++stage) {
            G.EuropaLeagueMatches[stage][3].Teams[1].Goals = 2;
            G.EuropaLeagueMatches[stage][3].Teams[2].Goals = 1;
        }
        Prepare(c.day, Club("a"), Club("b"));
        FixedSeedScope seed(1);
        PlayFixture();
        const auto& M = MatchState();
        // The message identifies the failing row, for example "c2/1" for day "c" with stages 2 and
        // 1.
        EXPECT_EQ(M.TieRule, c.tie) << c.day << c.clStage << "/" << c.elStage;
        EXPECT_EQ(M.ExtraTimeRule, c.extra) << c.day;
        EXPECT_EQ(M.HomeAdvantage, c.homeAdvantage) << c.day << c.cupRound;
        EXPECT_FALSE(M.LiveCommentary);
    }
}

TEST(FixturePlay, ConditionFormVenueAndTickets) {
    ResetSandbox();
    auto& G = Game();
    Ttym home = Club("a"), away = Club("b");
    home.Players[3].Condition = 0.0;
    home.Players[14].Condition = 0.0;
    home.Players[4].Form = 0;
    home.TicketPriceLeague = 100;
    home.Capacity = 12000;
    Prepare("l", home, away);
    // Must follow Prepare, which writes a stadium name. With the name empty, the home club's own
    // ground is expected, so the capacity becomes 12000 instead of 30000.
    G.CurrentMatch.StadiumName = "";
    FixedSeedScope seed(3);
    const int64_t money = home.Money;
    // Silently the condition is set before the match; check just the
    // set-up by playing and reading what the match left.
    PlayFixture();
    const TMatchRecord& rec = G.CurrentMatch;
    EXPECT_EQ(rec.StadiumName, home.StadiumName);
    EXPECT_EQ(rec.Capacity, 12000);
    EXPECT_LE(rec.Attendance, 12000);
    // The lower bound is a thirtieth of the capacity: 12000 / 30 = 400 spectators.
    EXPECT_GE(rec.Attendance, 12000 / 30);
    EXPECT_EQ(rec.Teams[1].TeamName, home.Name);
    // The statistics screen's copy holds the sides and the teams blocks.
    EXPECT_EQ(G.LastMatch.Sides, rec.Sides);
    EXPECT_EQ(G.LastMatch.Teams[1].TeamName, home.Name);
    EXPECT_EQ(G.LastMatch.Teams[1].Goals, rec.Teams[1].Goals);
    EXPECT_EQ(G.LastMatch.Teams[2].Goals, rec.Teams[2].Goals);
    // Income is attendance times price divided by 100. At a price of 100, 5000 spectators would
    // bring in 5000, which is why Finance[4] below can be compared with the attendance directly.
    EXPECT_EQ(G.MatchBuffer[1].Money - money, int64_t(rec.Attendance) * 100 / 100);
    EXPECT_EQ(G.MatchBuffer[1].Finance[4], rec.Attendance);
    EXPECT_GE(int(G.MatchBuffer[1].Players[4].Form), 3);
    EXPECT_LE(int(G.MatchBuffer[1].Players[4].Form), 19);
    // The player went in at 0.0, so a value strictly between the bounds rules out both an
    // untouched condition and a full one.
    EXPECT_GT(G.MatchBuffer[1].Players[3].Condition, 0.0);
    EXPECT_LT(G.MatchBuffer[1].Players[3].Condition, 100.0);

    // A friendly starts every unset player fresh and books no tickets.
    // A reset replaces the state: it is taken again after each one.
    ResetSandbox();
    // The local clubs still hold their values from before the first match, so the friendly starts
    // with the same zero conditions and ticket price.
    Prepare("p", home, away);
    PlayFixture();
    {
        auto& F = Game();
        EXPECT_EQ(F.MatchBuffer[1].Money, money);
        EXPECT_EQ(F.MatchBuffer[1].Players[14].Condition, 100.0);  // a substitute who did not come on
    }

    // The national cup final at the national stadium: no home advantage, no tickets.
    ResetSandbox();
    auto& N = Game();
    N.NationalCupRound = 6;
    N.NationalStadium.Name = "Národní stadion";
    N.NationalStadium.Capacity = 40000;
    // A nonzero cup price makes the unchanged money below meaningful: it shows that no tickets
    // were booked, not that they were free.
    home.TicketPriceCup = 200;
    Prepare("n", home, away);
    PlayFixture();
    EXPECT_EQ(N.CurrentMatch.StadiumName, "Národní stadion");
    EXPECT_EQ(N.CurrentMatch.Capacity, 40000);
    EXPECT_EQ(N.MatchBuffer[1].Money, money);
    EXPECT_EQ(N.CurrentCareerSeason().Finals[kNationalCupFinal], N.CurrentMatch);
}

TEST(FixturePlay, BiggestWinAndDefeat) {
    // A larger margin replaces the stored record, and at an equal margin more goals do: 4:1 beats
    // 3:0, and 1:4 beats 0:3. A smaller margin, such as 1:0 against 2:0, or an identical score
    // leaves it alone.
    struct Case {
        const char* stored;
        int mine, theirs;
        bool replaced;
    } cases[] = {{"", 1, 0, true}, {"2:0", 3, 0, true}, {"3:0", 4, 1, true}, {"2:0", 1, 0, false},
                 {"3:0", 3, 0, false}, {"0:2", 1, 4, true}, {"0:3", 1, 4, true}, {"0:3", 0, 2, false}};
    for (const Case& c : cases) {
        ResetSandbox();
        auto& G = Game();
        const bool win = c.mine > c.theirs;
        // This reference stays usable through the seed search because the sandbox is reset only
        // once per case, before it is taken.
        TCareerTriple& entry = G.CurrentCareerSeason().Records[win ? kBestWin : kWorstDefeat];
        if (*c.stored) {
            entry.Text1 = "Jiný";
            entry.Text2 = "L";
            entry.Text3 = c.stored;
        }
        // Play until the user's club gets the wanted score (the result of
        // a seeded match is fixed, so search the seeds).
        bool found = false;
        for (uint32_t seed = 1; seed < 3000 && !found; ++seed) {
            Ttym user = Club("uzivatel"), other = Club("b");
            // A try that ends in the wrong score may still change the record, so the entry is
            // saved here and put back before the next seed.
            TCareerTriple keep = entry;
            Prepare("l", user, other);
            FixedSeedScope fixed(seed);
            PlayFixture();
            const TMatchRecord& rec = G.CurrentMatch;
            if (rec.Teams[1].Goals == c.mine && rec.Teams[2].Goals == c.theirs) {
                found = true;
                const std::string score = std::to_string(c.mine) + ":" + std::to_string(c.theirs);
                // Checks both directions: the opponent's short name must appear when the record is
                // replaced and must be absent when it is kept.
                EXPECT_EQ(entry.Text1 == other.ShortName, c.replaced) << c.stored << " vs " << score;
                EXPECT_EQ(entry.Text3.str(), c.replaced ? score : std::string(c.stored));
                if (c.replaced) EXPECT_EQ(entry.Text2.str(), "L");
            } else {
                entry = keep;
            }
        }
        EXPECT_TRUE(found) << c.mine << ":" << c.theirs;
    }
    // An opponent without a short name (a national side, a club generated for
    // the match) is recorded by his name, cut to the record's 25 characters.
    for (const char* name : {"Česko", "Reprezentace Česka a Moravy"}) {
        bool found = false;
        for (uint32_t seed = 1; seed < 200 && !found; ++seed) {
            // Here each seed starts from a fresh state, so no saved entry has to be restored, but
            // the reference to the state must be taken again inside the loop.
            ResetSandbox();
            auto& G = Game();
            Ttym user = Club("uzivatel"), other = Club("b");
            other.Name = name;
            other.ShortName = "";
            Prepare("o", user, other);
            FixedSeedScope fixed(seed);
            PlayFixture();
            // Draws and defeats are skipped because only a win can fill the best-win entry.
            if (G.CurrentMatch.Teams[1].Goals <= G.CurrentMatch.Teams[2].Goals) continue;
            found = true;
            const TCareerTriple& entry = G.CurrentCareerSeason().Records[kBestWin];
            // "Česko" fits whole, while the second name has 27 characters and is cut to
            // "Reprezentace Česka a Mora".
            EXPECT_EQ(entry.Text1.str(), Utf8Left(name, 25));
            EXPECT_FALSE(entry.Text1.empty());
            EXPECT_EQ(entry.Text2.str(), "PQ");
        }
        EXPECT_TRUE(found) << name;
    }
}

}  // namespace
}  // namespace tlv
