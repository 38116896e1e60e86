#include <gtest/gtest.h>

#include "platform/core/paths.h"
#include "world/gamestate.h"
#include "world/leaguefiles.h"
#include "world/lookup.h"
#include "world/teamcache.h"

using namespace tlv;

namespace {
// The generated world's leagues, with the first league as the one being played.
void LoadWorldWithCurrent(int current) {
    SetProgramFolder(TALVORA_PROGRAM_FOLDER);  // the generated world of the build
    ResetGame();
    LoadBaseLeagues();
    GameState& g = Game();
    g.CurrentLeague = g.Leagues[current];
    const std::string file = "update\\tymy\\" + g.CurrentLeague.Key.str() + "tymy.tlv";
    for (int s = 1; s <= g.CurrentLeague.TeamCount; ++s)
        g.LeagueTeams[s] = LoadTeamFromFile(file, g.CurrentLeague.Teams[s].Key.str());
    g.UserTeamSlot = 1;
}
}  // namespace

TEST(TeamCache, BuildHoldsEveryOtherClub) {
    LoadWorldWithCurrent(1);
    GameState& g = Game();
    ASSERT_GT(g.LeagueCount, 10);
    EXPECT_EQ(g.Leagues[g.LeagueCount].Key.str(), "jine");
    ASSERT_TRUE(BuildTeamCache());
    int expected = 0;
    for (int l = 2; l <= g.LeagueCount; ++l) expected += g.Leagues[l].TeamCount;
    EXPECT_EQ(g.TeamCache.size(), expected);
    // Every cached club is the one its team file holds, with a full squad.
    const Tliga& l2 = g.Leagues[2];
    Ttym t = GetTeam(l2.Teams[3].Key.str());
    EXPECT_EQ(t.Name, l2.Teams[3].Name);
    EXPECT_GE(t.playerCount(), 20);
    // The team files hold squads in line-up order.
    EXPECT_EQ(t.Players[1].Position.str(), "B");
    EXPECT_EQ(t.Players[2].Position.str(), "O");
    EXPECT_EQ(t.Players[11].Position.str(), "U");
    EXPECT_EQ(t.Players[12].Position.str(), "B");
    // It holds what a save gives back: its short form read into the cache
    // (players fresh, not of no condition).
    EXPECT_EQ(t.Players[4].Condition, 100.0);
    {
        ScrambledWriter w;
        WriteTeam(w, t, false);
        ScrambledReader r(w.bytes());
        Ttym back = ReadTeam(r, false);
        ResetTeamSeasonFields(back);
        EXPECT_EQ(back, t);
    }
    // A second build reads nothing and succeeds.
    EXPECT_TRUE(BuildTeamCache());
    EXPECT_EQ(g.TeamCache.size(), expected);
    // A current-league club comes from LeagueTeams.
    EXPECT_EQ(GetTeam(g.LeagueTeams[2].Key.str()).Name, g.LeagueTeams[2].Name);
    EXPECT_THROW(GetTeam("no-such-club"), KeyNotFound);
}

TEST(TeamCache, DuplicateKeyLeavesNoHalfCache) {
    LoadWorldWithCurrent(1);
    GameState& g = Game();
    // A current-league club that is also in another league's list.
    g.LeagueTeams[1].Key = g.Leagues[3].Teams[1].Key.str();
    EXPECT_FALSE(BuildTeamCache());
    EXPECT_FALSE(g.TeamCacheBuilt);
    EXPECT_EQ(g.TeamCache.size(), 0);
}

TEST(TeamCache, LoanAdjustment) {
    LoadWorldWithCurrent(1);
    GameState& g = Game();
    ASSERT_TRUE(BuildTeamCache());
    const std::string lender = g.Leagues[2].Teams[1].Key.str();
    Ttym cached = GetTeam(lender);
    Thrac borrowed = cached.Players[5];
    borrowed.LoanFromClub = lender;
    borrowed.LoanMatchesLeft = 7;
    borrowed.FS = 44;
    g.LeagueTeams[1].ShortName = "Uzivatelsky klub s dlouhym jmenem";
    g.LeagueTeams[1].Players[30] = borrowed;
    Ttym back = GetTeam(lender);
    EXPECT_EQ(back.Players[5].FS, 44);
    EXPECT_EQ(back.Players[5].MatchesUnavailable, 7);
    EXPECT_EQ(back.Players[5].Injury, 7);
    EXPECT_EQ(back.Players[5].LoanMatchesLeft, 7);
    EXPECT_EQ(back.Players[5].LoanedToClub.str(), "Uzivatelsky klub s d");
    // PeekTeam gives what GetTeam gives, copying only a club the loan changes.
    Ttym scratch;
    EXPECT_EQ(&PeekTeam(lender, scratch), &scratch);
    EXPECT_EQ(scratch, back);
    const std::string other = g.Leagues[2].Teams[2].Key.str();
    EXPECT_EQ(&PeekTeam(other, scratch), &g.TeamCache.get(other).Team);
    EXPECT_EQ(PeekTeam(other, scratch), GetTeam(other));
    // A current-league club comes back unchanged, borrowed players or not.
    g.LeagueTeams[1].Players[30].LoanFromClub = g.LeagueTeams[2].Key.str();
    g.LeagueTeams[1].Players[30].Name = g.LeagueTeams[2].Players[1].Name.str();
    EXPECT_EQ(GetTeam(g.LeagueTeams[2].Key.str()), g.LeagueTeams[2]);
    EXPECT_EQ(&PeekTeam(g.LeagueTeams[2].Key.str(), scratch), &g.LeagueTeams[2]);
}

TEST(TeamCache, AddReplaceRemove) {
    ResetGame();
    Ttym t;
    t.Key = "abc";
    t.Players[1].Name = "Jan ,Novak";
    t.Players[1].Value = 100000;
    t.Players[1].Condition = 40;
    t.Players[1].HomeClub = "klub";
    t.Money = 5;
    t.Friendlies[2].OpponentKey = "xyz";
    AddTeamToCache(t);
    Ttym c = GetTeam("abc");
    EXPECT_EQ(c.Players[1].Value, 0);  // season fields reset outside "repr" mode
    EXPECT_EQ(c.Players[1].Condition, 100.0);
    EXPECT_TRUE(c.Players[1].HomeClub.empty());
    EXPECT_EQ(c.Money, 0);
    EXPECT_EQ(c.Friendlies[2].OpponentKey.str(), "xyz");  // friendlies are kept
    try {
        AddTeamToCache(t);
        FAIL();
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "Tym jiz ulozen je: abc");
    }
    // National teams go under "repre-" and keep their season fields; storing
    // one again replaces it.
    Ttym n;
    n.Key = "CZE";
    n.Players[1].Name = "Petr ,Svoboda";
    n.Players[1].Value = 777;
    Game().TeamStoreMode = "repr";
    AddTeamToCache(n);
    n.Players[1].Value = 888;
    AddTeamToCache(n);
    Game().TeamStoreMode = "";
    EXPECT_EQ(GetTeam("repre-CZE").Players[1].Value, 888);
    RemoveTeamFromCache("abc");
    EXPECT_FALSE(Game().TeamCache.contains("abc"));
    try {
        RemoveTeamFromCache("abc");
        FAIL();
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "Tym neni ulozen: abc");
    }
}

TEST(TeamCache, SavedFormsRoundTrip) {
    ResetGame();
    Ttym t;
    t.Key = "abc";
    t.Name = "FC Abc";
    t.ShortName = "Abc";
    t.StadiumName = "Stadion Abc";
    t.Capacity = 12345;
    t.CountryCode = "CZE";
    t.Level = 2;
    for (int s = 1; s <= 3; ++s) {
        Thrac& p = t.Players[s];
        p.Name = "Hrac ,Cislo" + std::to_string(s);
        p.Position = "Z";
        p.Nationality = "CZE";
        p.Age = 20 + s;
        p.FS = 30;
        p.TS = 31;
        p.HomeClub = "klub";
        p.SeasonGoals = s == 2 ? 300 : 5;  // beyond a byte field: kept at 127
        p.Value = 250000;
        p.MarkSum = 60000;
        p.Form = 12;
    }
    for (bool full : {false, true}) {
        ScrambledWriter w;
        WriteTeam(w, t, full);
        ScrambledReader r(w.bytes());
        Ttym back = ReadTeam(r, full);
        EXPECT_EQ(back.playerCount(), 3);
        EXPECT_EQ(back.Name, t.Name);
        EXPECT_EQ(back.Players[3].Name, t.Players[3].Name);
        EXPECT_EQ(back.Players[2].TS, 31);
        if (full) {
            EXPECT_EQ(back.Players[2].SeasonGoals, 127);
            EXPECT_EQ(back.Players[1].SeasonGoals, 5);
            EXPECT_EQ(back.Players[1].MarkSum, 60000);
            EXPECT_EQ(back.Players[1].Value, 250000);
        } else {
            EXPECT_EQ(back.Players[1].Value, 0);
        }
    }
    // A team without players is its eight header fields only.
    Ttym empty;
    empty.Key = "e";
    ScrambledWriter w;
    WriteTeam(w, empty, true);
    ScrambledReader r(w.bytes());
    Ttym back = ReadTeam(r, true);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(back.Key.str(), "e");
    // A damaged record (more than 30 players) is refused.
    ScrambledWriter bad;
    for (int i = 0; i < 4; ++i) bad.WriteLine("x");
    bad.WriteInt(100);
    bad.WriteLine("CZE");
    bad.WriteByte(1);
    bad.WriteByte(31);
    ScrambledReader br(bad.bytes());
    EXPECT_THROW(ReadTeam(br, false), RangeError);
}

TEST(TeamCache, InMemoryReaderBounds) {
    TeamFileText t(std::string(1, char(scrambled::LengthOffset + 5)) + "ab");
    EXPECT_THROW(t.ReadLine(), RangeError);
    TeamFileText t2(std::string(1, char(scrambled::LengthOffset + 200)) + std::string(200, 'a'));
    EXPECT_THROW(t2.ReadLine(), RangeError);
}

TEST(TeamCache, DamagedFieldsNameTheFile) {
    const std::string name = "update\\tymy\\xyztymy.tlv";
    auto expectRefused = [&](TeamFileText t, auto read, const char* what) {
        try {
            read(t);
            ADD_FAILURE() << what << ": accepted";
        } catch (const RangeError& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << what << ": " << e.what();
        }
    };
    // Character 26 where a byte stands is the end of the data, never -102.
    expectRefused(TeamFileText(std::string(1, char(scrambled::EndOfFileChar)), name),
                  [](TeamFileText& t) { t.ReadByte(); }, "end-of-file byte");
    expectRefused(TeamFileText("", name), [](TeamFileText& t) { t.ReadByte(); }, "cut byte");
    expectRefused(TeamFileText("", name), [](TeamFileText& t) { t.ReadLine(); }, "cut line");
    ScrambledWriter w;
    w.WriteLine("");
    w.WriteLine("12x");
    expectRefused(TeamFileText(w.bytes(), name), [](TeamFileText& t) { t.ReadInt(); }, "empty number");
    TeamFileText second(w.bytes(), name);
    second.ReadLine();
    expectRefused(second, [](TeamFileText& t) { t.ReadInt(); }, "not a number");
    // A club whose player count reads negative is refused as a whole.
    ScrambledWriter club;
    for (int i = 0; i < 4; ++i) club.WriteLine("x");
    club.WriteInt(100);
    club.WriteLine("CZE");
    club.WriteByte(1);
    club.WriteByte(-5);
    expectRefused(TeamFileText(club.bytes(), name), [](TeamFileText& t) { t.ReadTeamRecord(); }, "negative count");
}

// A club stored in the cache is what a save gives back: the short form read
// into the cache again. Its empty slots stay blank players and its players'
// planned skill changes go (the next club that fields them plans its own),
// in both store modes.
TEST(TeamCache, CachedClubIsWhatTheSaveGivesBack) {
    for (const bool national : {false, true}) {
        ResetGame();
        Ttym t;
        t.Key = national ? "CZE" : "abc";
        t.Name = "FC Abc";
        t.CountryCode = "CZE";
        for (int s = 1; s <= 3; ++s) {
            Thrac& p = t.Players[s];
            p.Name = "Hrac ,Cislo" + std::to_string(s);
            p.Position = "O";
            p.Nationality = "CZE";
            p.Age = 24;
            p.FS = 30;
            p.TS = 28;
            p.Condition = 55.0;
            p.SkillGains[1] = TSkillChange{SByte(7), FixedText<3>("fs")};
            p.SkillLosses[2] = TSkillChange{SByte(12), FixedText<3>("ts")};
            p.MinutesText = "63";  // the last match's minutes
        }
        Game().TeamStoreMode = national ? "repr" : "";
        UpdateCachedTeam(t);
        const std::string key = TeamCacheKey(t);
        const Ttym cached = GetTeam(key);
        EXPECT_EQ(cached.Players[4], Thrac{}) << national;
        EXPECT_EQ(cached.Players[2].SkillGains, TSkillChanges{}) << national;
        EXPECT_EQ(cached.Players[2].SkillLosses, TSkillChanges{}) << national;
        EXPECT_EQ(cached.Players[2].Condition, 100.0) << national;
        EXPECT_TRUE(cached.Players[2].MinutesText.empty()) << national;

        ScrambledWriter w;
        WriteTeam(w, cached, national);
        Game().TeamCache.remove(key);
        ScrambledReader r(w.bytes());
        AddTeamToCache(ReadTeam(r, national));
        Game().TeamStoreMode = "";
        EXPECT_EQ(GetTeam(key), cached) << national;
    }
}
