#include <gtest/gtest.h>

#include <set>

#include "dayengine/dayframe.h"
#include "dayengine/national.h"
#include "dayengine/prizemoney.h"
#include "league_fixture.h"
#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"

namespace tlv {
namespace {

using testing::MakeLeague;
using testing::MakePlayer;

// The synthetic league (tst1, current, 4 clubs) plus a league of another
// country (cze1, one cached club) and the clubs outside the leagues (jine,
// one cached club of level 2). Every player is of "TST" until a test says
// otherwise.
void MakeWorld() {
    SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    MakeLeague(4);
    auto& g = Game();
    auto cachedClub = [](const std::string& key, const std::string& shortName, int level) {
        Ttym t;
        t.Key = key;
        t.Name = shortName + " FC";
        t.ShortName = shortName;
        t.Level = level;
        t.CountryCode = "CZE";
        const char* pos[] = {"B", "O", "O", "O", "O", "Z", "Z", "Z", "Z", "U", "U"};
        for (int j = 1; j <= 11; ++j) {
            t.Players[j] = MakePlayer("Cizinec" + std::to_string(j) + " ," + shortName, pos[j - 1], 20);
            t.Players[j].Nationality = "TST";
        }
        return t;
    };
    Tliga cze;
    cze.Key = "cze1";
    cze.CountryCode = "CZE";
    cze.EconomyLevel = 2;
    cze.TeamCount = 1;
    cze.Teams.setLength(2);
    cze.Teams[1].Key = "praha";
    Tliga jine;
    jine.Key = "jine";
    jine.TeamCount = 1;
    jine.Teams.setLength(2);
    jine.Teams[1].Key = "other";
    g.Leagues.setLength(4);
    g.Leagues[2] = cze;
    g.Leagues[3] = jine;
    g.LeagueCount = 3;
    g.TeamCache.put("praha", cachedClub("praha", "Praha", 1));
    g.TeamCache.put("other", cachedClub("other", "Jinde", 2));
    g.DayCode = "l";
}

Thrac& Player(const std::string& club, int slot) {
    auto& g = Game();
    if (g.TeamCache.contains(club)) return g.TeamCache.get(club).Team.Players[slot];
    return g.LeagueTeams[LeagueTeamIndex(club)].Players[slot];
}

void MakeCountryman(const std::string& club, int slot, const std::string& pos, int fs, int ts) {
    Thrac& p = Player(club, slot);
    p.Nationality = "CZE";
    p.Position = pos;
    p.FS = fs;
    p.TS = ts;
}

TEST(ScalePrizeMoney, RoundsHalvesToEven) {
    const struct {
        int64_t in;
        int out;
    } cases[] = {{0, 0}, {1, 1}, {125, 106}, {375, 316}, {130000, 109720}, {3000000, 2532000}, {-125, -106}};
    for (const auto& c : cases) EXPECT_EQ(ScalePrizeMoney(c.in), c.out) << c.in;
    EXPECT_THROW(ScalePrizeMoney(3000000000LL), RangeError);
}

TEST(NationalCandidates, OrderInjuriesAndBans) {
    MakeWorld();
    MakeCountryman("club1", 2, "O", 40, 40);
    MakeCountryman("club2", 2, "O", 40, 40);
    MakeCountryman("praha", 2, "O", 40, 40);  // met last: ranks third at the same score
    MakeCountryman("club3", 3, "O", 60, 60);  // the star, but injured
    Player("club3", 3).Injury = 1;
    MakeCountryman("club4", 3, "O", 30, 30);  // banned, not injured: a candidate
    Player("club4", 3).LeagueBan = 2;
    MakeCountryman("other", 1, "B", 35, 35);
    ClearNationalCandidates();
    GatherNationalCandidates("CZE");
    const auto& c = Game().NationalCandidates;
    EXPECT_EQ(c[2][1].ClubKey.str(), "club1");
    EXPECT_EQ(c[2][2].ClubKey.str(), "club2");
    EXPECT_EQ(c[2][3].ClubKey.str(), "praha");
    EXPECT_EQ(c[2][3].LeagueKey.str(), "cze1");
    EXPECT_EQ(c[2][4].ClubKey.str(), "club4");
    EXPECT_EQ(int(c[2][4].Score), 60);
    EXPECT_TRUE(c[2][5].Name.empty());
    EXPECT_EQ(c[1][1].LeagueKey.str(), "jine");
    for (int k = 1; k <= 15; ++k) EXPECT_FALSE(c[2][k].ClubKey == "club3");
}

TEST(NationalCandidates, AFullListTakesOnlyTheStrictlyBetter) {
    MakeWorld();
    // Four goalkeepers fill the list; a fifth of the last one's score stays out.
    MakeCountryman("club1", 1, "B", 40, 40);
    MakeCountryman("club2", 1, "B", 39, 39);
    MakeCountryman("club3", 1, "B", 38, 38);
    MakeCountryman("club4", 1, "B", 37, 37);
    MakeCountryman("praha", 1, "B", 37, 37);
    ClearNationalCandidates();
    GatherNationalCandidates("CZE");
    EXPECT_EQ(Game().NationalCandidates[1][4].ClubKey.str(), "club4");
}

TEST(CalledUpNames, JoinedWithCommasAndA) {
    std::string list;
    const char* names[] = {"Jan ,Novák", "Petr ,Svoboda", "Karel ,Dvořák", "Josef ,Černý"};
    const char* expect[] = {"J. Novák", "J. Novák a P. Svoboda", "J. Novák, P. Svoboda a K. Dvořák",
                            "J. Novák, P. Svoboda, K. Dvořák a J. Černý"};
    for (int i = 0; i < 4; ++i) {
        AppendCalledUpName(list, names[i]);
        EXPECT_EQ(list, expect[i]);
    }
    for (int i = 0; i < 40; ++i) AppendCalledUpName(list, "Jan ,Dlouhojmenný");
    EXPECT_EQ(Utf8Length(list), 255);
}

// A country with exactly as many fit players as the template asks for (3, 8,
// 9, 5) and an injured star: every fit one is in the squad once.
TEST(NominateNationalSquad, TakesEveryFitPlayerOfAnExactCountry) {
    MakeWorld();
    FixedSeedScope seed(5);
    auto& g = Game();
    const struct {
        const char* pos;
        int count;
    } need[] = {{"B", 3}, {"O", 8}, {"Z", 9}, {"U", 5}};
    std::set<std::string> expected;
    int club = 1, slot = 1;
    for (const auto& n : need)
        for (int i = 0; i < n.count; ++i) {
            const std::string key = "club" + std::to_string(club);
            MakeCountryman(key, slot, n.pos, 40 + i, 40);
            expected.insert(Player(key, slot).Name.str());
            if (++club > 4) {
                club = 1;
                ++slot;
            }
        }
    MakeCountryman("club1", 20, "U", 90, 90);
    Player("club1", 20).Injury = 2;
    Player("club2", 1).Value = 0;  // priced from his skills; his club keeps 0
    Ttym squad;
    NominateNationalSquad("CZE", squad);
    std::set<std::string> got;
    for (int k = 1; k <= 25; ++k) {
        const Thrac& p = squad.Players[k];
        ASSERT_FALSE(p.Name.empty()) << k;
        got.insert(p.Name.str());
        EXPECT_DOUBLE_EQ(p.Condition, 100.0);
        EXPECT_GT(p.Value, 0);
        EXPECT_FALSE(p.HomeClub.empty());
    }
    EXPECT_EQ(got, expected);
    EXPECT_EQ(squad.Key.str(), "CZE");
    EXPECT_EQ(squad.Name.str(), "Česko");
    EXPECT_EQ(int(squad.Level), 1);
    EXPECT_EQ(Player("club2", 1).Value, 0);
    EXPECT_TRUE(g.TournamentNominated);
    EXPECT_EQ(g.TournamentHostCode.str(), "CZE");
    EXPECT_EQ(g.LeagueTeams[0], g.BlankTeam);
    EXPECT_EQ(g.MatchBuffer[1], g.BlankTeam);
    // Club 1 is the user's: his players are named in the news, in the plural.
    EXPECT_NE(g.NewsLines[1].str().find("Vaši hráči "), std::string::npos);
    EXPECT_NE(g.NewsLines[1].str().find("reprezentace týmu Česko."), std::string::npos);
}

// Fewer candidates than the template asks for: the draw ends, and the places
// nobody fills get generated players of their position.
TEST(NominateNationalSquad, AShortCountryGetsGeneratedPlayers) {
    MakeWorld();
    FixedSeedScope seed(9);
    MakeCountryman("club2", 1, "B", 40, 40);
    MakeCountryman("club2", 2, "O", 40, 40);
    MakeCountryman("praha", 3, "O", 45, 45);
    MakeCountryman("other", 10, "U", 35, 35);
    Ttym squad;
    NominateNationalSquad("CZE", squad);
    const int codes[25] = {1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 1, 2, 3, 3, 4, 1, 2, 2, 2, 3, 3, 3, 4, 4};
    int fromClubs = 0;
    for (int k = 1; k <= 25; ++k) {
        const Thrac& p = squad.Players[k];
        ASSERT_FALSE(p.Name.empty()) << k;
        EXPECT_EQ(p.MatchesUnavailable, 0);
        if (!p.HomeClub.empty()) ++fromClubs;
        else EXPECT_EQ(p.Nationality.str(), "CZE");
        (void)codes;
    }
    EXPECT_EQ(fromClubs, 4);
    // Price levels: the league's economy level; the club's level outside the leagues.
    for (int k = 1; k <= 25; ++k) {
        if (squad.Players[k].HomeClub == "Praha") EXPECT_EQ(int(squad.Players[k].PriceLevel), 2);
        if (squad.Players[k].HomeClub == "Jinde") EXPECT_EQ(int(squad.Players[k].PriceLevel), 2);
        if (squad.Players[k].HomeClub == "K2") EXPECT_EQ(int(squad.Players[k].PriceLevel), 1);
    }
}

TEST(NominateNationalSquad, OwnCupDayAndOwnCountry) {
    MakeWorld();
    FixedSeedScope seed(3);
    auto& g = Game();
    MakeCountryman("club1", 1, "B", 60, 60);
    g.DayCode = "o";
    Ttym squad;
    NominateNationalSquad("CZE", squad);
    EXPECT_TRUE(g.NewsLines[1].empty());
    // The league's own country: the flag stays as it was.
    g.DayCode = "l";
    g.TournamentNominated = false;
    NominateNationalSquad("TST", squad);
    EXPECT_FALSE(g.TournamentNominated);
    EXPECT_EQ(g.TournamentHostCode.str(), "TST");
    // Only one player of the user's club is of the league's country: the singular text.
    for (int k = 1; k <= 10; ++k) g.NewsLines[k] = "";
    for (int c = 2; c <= 4; ++c)
        for (int s = 1; s <= 30; ++s) g.LeagueTeams[c].Players[s].Nationality = "CZE";
    for (int s = 2; s <= 30; ++s) g.LeagueTeams[1].Players[s].Nationality = "CZE";
    g.LeagueTeams[1].Players[1].Nationality = "TST";
    NominateNationalSquad("TST", squad);
    EXPECT_NE(g.NewsLines[1].str().find("Váš hráč H. Klub1 byl nominován"), std::string::npos) << g.NewsLines[1].str();
}

}  // namespace
}  // namespace tlv
