/*
 * Checks the record types that hold leagues, clubs and players, then the shared game state and its
 * maps. Records behave as plain values: a copy is independent, texts are cut to their length, and
 * numbers or indexes out of range throw and are not stored. The game state is one object for the
 * whole process, so its tests begin with ResetGame.
 */
#include <gtest/gtest.h>

#include <climits>

#include "world/gamestate.h"
#include "world/records.h"

using namespace tlv;

TEST(Records, FormToTrend) {
    struct Case { int form, trend; };
    // The cases sit on both sides of each step: 1 and 2, 5 and 6, 14 and 15, 18 and 19.
    const Case cases[] = {{0, -2}, {1, -2}, {2, -1}, {5, -1}, {6, 0}, {14, 0},
                          {15, 1}, {18, 1}, {19, 2}, {20, 2}};
    for (const auto& c : cases) EXPECT_EQ(FormToTrend(c.form), c.trend) << "form " << c.form;
}

TEST(Records, TextsAreCut) {
    Ttym t;
    t.ShortName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";  // 30 characters
    // Y is the 25th letter, so 25 characters are kept and the rest is dropped without an error.
    EXPECT_EQ(t.ShortName.str(), "ABCDEFGHIJKLMNOPQRSTUVWXY");
    t.ShortName = "Příliš žluťoučký kůň úpěl ďábelské";  // cut by characters, not bytes
    EXPECT_EQ(t.ShortName.length(), 25);
    Tliga l;
    // League keys hold four characters, so the fifth is lost and longer keys that differ only
    // there would become equal.
    l.Key = "abc12";
    EXPECT_EQ(l.Key.str(), "abc1");
}

TEST(Records, DynamicArrayRefusesEveryIndexOutside) {
    DynArray<int> d(2);
    for (int i : {INT_MIN, -1, 2, INT_MAX}) EXPECT_THROW(d[i], RangeError) << i;
    d[1] = 4;
    EXPECT_EQ(d[1], 4);
    DynArray<int> none;
    // A default array has length 0, so even index 0 is refused.
    EXPECT_THROW(none[0], RangeError);
}

TEST(Records, RangeChecks) {
    Thrac p;
    p.FS = 50;
    EXPECT_THROW(p.FS = 200, RangeError);
    EXPECT_EQ(p.FS, 50);  // the refused store keeps the old value
    Ttym t;
    EXPECT_THROW(t.Players[31], RangeError);
    EXPECT_THROW(t.Purchases[11], RangeError);
    EXPECT_THROW(t.Exchanges[6], RangeError);
    EXPECT_THROW(t.Friendlies[11], RangeError);
    EXPECT_THROW(t.GoalsFor = 70000, RangeError);
    EXPECT_THROW(p.History[41], RangeError);
    Tliga l;
    // Length 3 gives the indexes 0 to 2.
    l.Teams.setLength(3);
    EXPECT_NO_THROW(l.Teams[2]);
    EXPECT_THROW(l.Teams[3], RangeError);
}

TEST(Records, CopiesAreValues) {
    Ttym a;
    a.Players[1].Name = "Jan ,Novak";
    // Writes into the history go through at(), while the checks below read with the plain index.
    a.Players[1].History.at(3).FS[1] = 20;
    Ttym b = a;
    EXPECT_EQ(b, a);
    b.Players[1].History.at(3).FS[1] = 30;  // the copy writes: only the copy changes
    b.Players[1].Name = "Petr ,Dvorak";
    EXPECT_EQ(a.Players[1].History[3].FS[1], 20);
    EXPECT_EQ(a.Players[1].Name.str(), "Jan ,Novak");
    EXPECT_EQ(b.Players[1].History[3].FS[1], 30);
    EXPECT_NE(a, b);

    Tliga l;
    l.Teams.setLength(2);
    l.Teams[1].Key = "abc";
    Tliga m = l;
    m.Teams[1].Key = "xyz";
    EXPECT_EQ(l.Teams[1].Key.str(), "abc");
}

TEST(Records, PlayerCountAndLoan) {
    Ttym t;
    EXPECT_EQ(t.playerCount(), 0);
    t.Players[7].Name = "A ,B";
    t.Players[3].Name = "C ,D";
    // The result is the highest slot in use and not the number of names: two players are set, but
    // slot 7 is the last one filled.
    EXPECT_EQ(t.playerCount(), 7);
    Thrac p;
    // A negative Value marks a loan and carries the slot in its size, so -3 means slot 3.
    p.Value = -3;
    EXPECT_EQ(p.lentToSlot(), 3);
    EXPECT_TRUE(TTransferNegotiation{}.empty());
    TTransferNegotiation n;
    n.Status = 1;
    EXPECT_FALSE(n.empty());
}

TEST(GameState, FreshAndReset) {
    ResetGame();
    auto& g = Game();
    EXPECT_EQ(g.LeagueCount, 0);
    EXPECT_TRUE(g.LeagueTeams[25].Key.empty());
    g.LeagueTeams[3].Name = "X";
    g.LeagueResults[24][46].Attendance = 5;
    g.Career.Season = 40;
    EXPECT_NO_THROW(g.CurrentCareerSeason());
    EXPECT_THROW(g.LeagueSchedule[47][0], RangeError);
    EXPECT_THROW(g.ChampionsLeagueMatches[22][0], RangeError);
    EXPECT_THROW(g.NationalCupDraw[0][129], RangeError);
    ResetGame();
    // The state is fetched anew after the reset, and values set in nested arrays must be gone as
    // well.
    EXPECT_TRUE(Game().LeagueTeams[3].Name.empty());
    EXPECT_EQ(Game().LeagueResults[24][46].Attendance, 0);
    EXPECT_EQ(Game().Career.Season, 0);
}

TEST(GameState, OptionsAndMaps) {
    auto o = TGameOptions::NewGameDefaults();
    int on = 0;
    for (int i = 0; i < TGameOptions::count; ++i) on += o.byIndex(i) ? 1 : 0;
    // Eleven options are on, and the two checked below are off. That makes thirteen with indexes 0
    // to 12, so 13 is refused.
    EXPECT_EQ(on, 11);
    EXPECT_FALSE(o.SettingOriginalScoreFont);
    EXPECT_FALSE(o.SettingAutosaveEachRound);
    EXPECT_THROW(o.byIndex(13), RangeError);

    StringMap m;
    m.set("abc", "Abc FC");
    EXPECT_EQ(m.get("abc"), "Abc FC");
    try {
        // Keys differ by case, and the message quotes the key as it was asked for.
        m.get("ABC");
        FAIL();
    } catch (const KeyNotFound& e) {
        EXPECT_STREQ(e.what(), "Key \"ABC\" not found");
    }
    EXPECT_THROW(m.set("", "x"), EmptyKey);

    TeamCacheMap c;
    Ttym t;
    t.Key = "k1";
    c.put("k1", t);
    EXPECT_EQ(c.get("k1").Team.Key.str(), "k1");
    EXPECT_THROW(c.get("K1"), KeyNotFound);  // keys are compared exactly
    EXPECT_TRUE(c.remove("k1"));
    EXPECT_FALSE(c.contains("k1"));
}
