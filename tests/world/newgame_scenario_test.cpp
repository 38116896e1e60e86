// Scenario games: the generated scenarios load into the state and change the
// world as their bodies say; faulty entries are skipped without losing players.
#include <gtest/gtest.h>

#include <map>

#include "platform/core/asker.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "world/scenario.h"
#include "shell/title.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/newgame.h"
#include "world/newgame_scenario.h"
#include "world/teamcache.h"

using namespace tlv;

namespace {

class ScenarioGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetProgramFolder(TALVORA_PROGRAM_FOLDER);
        ResetGame();
        LoadTitleData();
    }
    ScriptedAnswerer answerer;
};

int SlotOfKey(const std::string& key) {
    for (int i = 1; i <= Game().CurrentLeague.TeamCount; ++i)
        if (Game().LeagueTeams[i].Key.str() == key) return i;
    return 0;
}

int Players(const Ttym& t) {
    int n = 0;
    for (int j = 1; j <= 30; ++j) n += t.Players[j].Name.empty() ? 0 : 1;
    return n;
}

}  // namespace

TEST_F(ScenarioGameTest, GeneratedScenarioChangesTheWorld) {
    const std::vector<std::string> files = ListScenarioFiles();
    ASSERT_GE(files.size(), 2u);
    const ScenarioFile s = ReadScenarioFile(files[0]);
    const int league = LeagueIndexByKey(s.leagueKey);
    ASSERT_GT(league, 0);
    int entry = 0;
    for (int e = 1; e <= Game().Leagues[league].TeamCount; ++e)
        if (Game().Leagues[league].Teams[e].Key.str() == s.clubKey) entry = e;
    ASSERT_GT(entry, 0);
    Game().ScenarioNumber = 1;
    FixedSeedScope fixed(11);
    ASSERT_EQ(BuildNewGame({league, entry - 1, 1}), NewGameResult::Built);
    const auto& S = Game();
    EXPECT_TRUE(S.ScenarioState.Active);
    EXPECT_EQ(S.ScenarioState.Name.str(), Utf8Left(s.name, 30));
    EXPECT_EQ(S.ScenarioState.Id.str(), s.id);
    EXPECT_EQ(int(S.ScenarioState.GoalCount), int(s.goals.size()));
    EXPECT_EQ(S.ScenarioState.Goals[1].Keyword.str(), s.goals[0].keyword);
    EXPECT_FALSE(S.ScenarioState.Goals[1].Met);
    EXPECT_EQ(S.ScenarioState.Text1Lines, s.text1);
    EXPECT_EQ(int(S.ScenarioNumber), 0);
    const Ttym& user = S.LeagueTeams[S.UserTeamSlot];
    EXPECT_EQ(user.Key.str(), s.clubKey);
    for (const auto& c : s.clubChanges) {
        if (c.clubKey != s.clubKey) continue;
        if (c.field == "stadion") EXPECT_EQ(user.StadiumName.str(), c.value);
        if (c.field == "kapacita") EXPECT_EQ(user.Capacity, StrToInt(c.value));
        if (c.field == "penize") EXPECT_EQ(user.Money, StrToInt64(c.value));
        if (c.field == "sthriste") EXPECT_GE(int(user.PitchLevel), StrToInt(c.value));  // a shared ground may raise it
    }
    // Whether the scenario or the level table gives them, both levels are real.
    EXPECT_GE(int(user.PitchLevel), 1);
    EXPECT_LE(int(user.PitchLevel), 10);
    EXPECT_GE(int(user.EquipmentLevel), 1);
    EXPECT_LE(int(user.EquipmentLevel), 10);
    for (const auto& t : s.transfers) {
        if (t.toClub != s.clubKey) continue;
        const int k = FindPlayerSlot(user, t.player);
        ASSERT_GT(k, 0) << t.player;
        const Thrac& p = user.Players[k];
        EXPECT_GE(int(p.Form), 5);
        EXPECT_LE(int(p.Form), 15);
        EXPECT_GE(p.ContractYears, 2);
        EXPECT_LE(p.ContractYears, 4);
        EXPECT_EQ(p.History[1].Club[1].str(), user.ShortName.str());
        if (t.fromLeague == s.leagueKey) {
            const int from = SlotOfKey(t.fromClub);
            ASSERT_GT(from, 0);
            EXPECT_EQ(FindPlayerSlot(S.LeagueTeams[from], t.player), 0);
        }
    }
    for (const auto& e : s.playerEdits) {
        const std::string name = e.nameLine.substr(0, e.nameLine.find(';'));
        const std::size_t semi = e.nameLine.find(';');
        const std::string shown = semi == std::string::npos ? name : e.nameLine.substr(semi + 1);
        const int k = FindPlayerSlot(user, shown);
        ASSERT_GT(k, 0) << shown;
        if (e.fs != -1) EXPECT_EQ(int(user.Players[k].FS), e.fs);
        if (e.position != "-1" && !e.position.empty()) EXPECT_EQ(user.Players[k].Position.str(), e.position);
    }
    // The final table of last season puts the user's club at the prescribed place.
    if (s.tablePosition > 0) EXPECT_EQ(S.FinalTables[league][s.tablePosition], user.Name.str());
}

TEST_F(ScenarioGameTest, ScenarioOfAnotherLeagueChangesTheCachedClub) {
    const std::vector<std::string> files = ListScenarioFiles();
    ASSERT_GE(files.size(), 2u);
    const ScenarioFile s = ReadScenarioFile(files[1]);
    const int league = LeagueIndexByKey(s.leagueKey);
    ASSERT_GT(league, 0);
    int entry = 0;
    for (int e = 1; e <= Game().Leagues[league].TeamCount; ++e)
        if (Game().Leagues[league].Teams[e].Key.str() == s.clubKey) entry = e;
    Game().ScenarioNumber = 2;
    FixedSeedScope fixed(12);
    ASSERT_EQ(BuildNewGame({league, entry - 1, 2}), NewGameResult::Built);
    for (const auto& c : s.clubChanges) {
        Ttym t;
        GetTeam(c.clubKey, t);
        if (c.field == "nazev") {
            EXPECT_EQ(t.Name.str(), c.value);
            EXPECT_EQ(Game().TeamNamesByKey.get(AnsiLower(c.clubKey)), c.value);
        }
        if (c.field == "knazev") EXPECT_EQ(t.ShortName.str(), c.value);
    }
    const Ttym& user = Game().LeagueTeams[Game().UserTeamSlot];
    for (const auto& t : s.transfers) {
        EXPECT_EQ(FindPlayerSlot(user, t.player), 0) << t.player << " left the user's club";
        if (ScenarioValueGiven(t.toLeague)) {
            Ttym dest;
            GetTeam(t.toClub, dest);
            EXPECT_GT(FindPlayerSlot(dest, t.player), 0);
        }
    }
}

TEST(ScenarioBody, SkipsEntriesThatWouldLosePlayers) {
    // The squad re-sort makes up players for missing positions: it needs the
    // world's leagues, also when this test runs alone.
    SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    ResetGame();
    LoadTitleData();
    auto& S = Game();
    S.CurrentLeague.Key = "tst1";
    S.CurrentLeague.TeamCount = 2;
    S.CurrentLeague.EconomyLevel = 2;
    for (int i = 1; i <= 2; ++i) {
        S.LeagueTeams[i].Key = "c" + std::to_string(i);
        S.LeagueTeams[i].ShortName = "C" + std::to_string(i);
    }
    for (int j = 1; j <= 30; ++j) {  // club 1 is full, club 2 has 16 players
        S.LeagueTeams[1].Players[j].Name = "A ,Full" + std::to_string(j);
        S.LeagueTeams[1].Players[j].Position = "Z";
        S.LeagueTeams[1].Players[j].FS = 30;
        S.LeagueTeams[1].Players[j].TS = 30;
        if (j <= 16) {
            S.LeagueTeams[2].Players[j].Name = "B ,Two" + std::to_string(j);
            S.LeagueTeams[2].Players[j].Position = j == 1 || j == 12 ? "B" : "O";
            S.LeagueTeams[2].Players[j].FS = 30;
            S.LeagueTeams[2].Players[j].TS = 30;
        }
    }
    ScenarioBody body;
    // A player who is not in the club moves nobody.
    body.transfers.push_back({"tst1", "c2", "tst1", "c1", "Nobody ,Here"});
    // A full club takes nobody: the player stays where he was.
    body.transfers.push_back({"tst1", "c2", "tst1", "c1", "B ,Two5"});
    // "Z" of an unknown player edits nothing; a new player into a full club is not added.
    body.playerEdits.push_back({"Ghost ,Player;New ,Name", "tst1", "c2", "Z", "-1", "U", -1, 45, 45});
    body.playerEdits.push_back({"Extra ,Man", "tst1", "c1", "", "cze", "U", 20, 40, 40});
    // A player leaving the game leaves no gap.
    body.transfers.push_back({"tst1", "c2", "-1", "-1", "B ,Two3"});
    ApplyScenarioBody(body);
    EXPECT_EQ(Players(S.LeagueTeams[1]), 30);
    EXPECT_EQ(FindPlayerSlot(S.LeagueTeams[1], "A ,Full30"), 30);
    EXPECT_EQ(FindPlayerSlot(S.LeagueTeams[1], "Extra ,Man"), 0);
    // Club 2 keeps B ,Two5 (the full club could not take him) and lost B ,Two3, without a gap.
    EXPECT_GT(FindPlayerSlot(S.LeagueTeams[2], "B ,Two5"), 0);
    // The squad re-sort may add generated players for missing positions, but leaves no gap.
    EXPECT_EQ(Players(S.LeagueTeams[2]), S.LeagueTeams[2].playerCount());
    int own = 0;
    for (int j = 1; j <= 30; ++j) own += S.LeagueTeams[2].Players[j].Name.str().rfind("B ,Two", 0) == 0 ? 1 : 0;
    EXPECT_EQ(own, 15);
    EXPECT_EQ(FindPlayerSlot(S.LeagueTeams[2], "B ,Two3"), 0);
    EXPECT_TRUE(S.LeagueTeams[0].Players[0].Name.empty());
}

TEST(ScenarioBody, OverridesOfThePlayedLeague) {
    ResetGame();
    auto& S = Game();
    S.CurrentLeague.Key = "tst1";
    S.CurrentLeague.TeamCount = 1;
    S.LeagueTeams[1].Key = "c1";
    S.LeagueTeams[1].Players[1].Name = "A ,B";
    ScenarioBody body;
    body.clubChanges = {{"tst1", "c1", "knazev", "Nové"}, {"tst1", "c1", "penize", "12345678901"},
                        {"tst1", "c1", "stvybava", "7"}, {"tst1", "c1", "neznamy", "x"}};
    ApplyScenarioBody(body);
    EXPECT_EQ(S.LeagueTeams[1].ShortName.str(), "Nové");
    EXPECT_EQ(S.LeagueTeams[1].Players[1].History[1].Club[1].str(), "Nové");
    EXPECT_EQ(S.LeagueTeams[1].Money, 12345678901LL);
    EXPECT_EQ(int(S.LeagueTeams[1].EquipmentLevel), 7);
    body.clubChanges = {{"tst1", "c1", "sthriste", "300"}};
    EXPECT_THROW(ApplyScenarioBody(body), RangeError);
}

// A player leaving a club whose hole is filled from the squad's last slot:
// that slot is emptied, so nobody stands in the squad twice. The squad keeps
// every position the re-sort needs, so no player is made up.
TEST(ScenarioBody, HoleFilledFromTheLastSlotLeavesNoCopy) {
    ResetGame();
    auto& S = Game();
    S.CurrentLeague.Key = "tst1";
    S.CurrentLeague.TeamCount = 1;
    S.CurrentLeague.EconomyLevel = 2;
    Ttym& club = S.LeagueTeams[1];
    club.Key = "c1";
    club.ShortName = "C1";
    const char* positions = "BOOOOZZZZUUBOZZUUUBO";  // slots 1..20; the last defender in slot 20
    for (int j = 1; j <= 20; ++j) {
        club.Players[j].Name = "P ,Slot" + std::to_string(j);
        club.Players[j].Position = std::string(1, positions[j - 1]);
        club.Players[j].FS = 30;
        club.Players[j].TS = 30;
    }
    ScenarioBody body;
    // Slot 3 takes the defender of slot 13, slot 13 the one of slot 20.
    body.transfers.push_back({"tst1", "c1", "-1", "-1", "P ,Slot3"});
    ApplyScenarioBody(body);
    std::map<std::string, int> seen;
    for (int j = 1; j <= 30; ++j)
        if (!club.Players[j].Name.empty()) ++seen[club.Players[j].Name.str()];
    EXPECT_EQ(seen.count("P ,Slot3"), 0u);
    EXPECT_EQ(seen.size(), 19u);
    for (const auto& [name, n] : seen) EXPECT_EQ(n, 1) << name;
    EXPECT_EQ(Players(club), 19);
}

// A second scenario started in the same run shows only its own texts.
TEST(ScenarioBody, SecondScenarioReplacesTheTexts) {
    ResetGame();
    ScenarioFile first, second;
    first.text1 = {"první úvod"};
    first.text2 = {"první závěr", "druhý řádek"};
    second.text1 = {"jiný úvod"};
    second.text2 = {"jiný závěr"};
    LoadScenarioState(first);
    LoadScenarioState(second);
    EXPECT_EQ(Game().ScenarioState.Text1Lines, second.text1);
    EXPECT_EQ(Game().ScenarioState.Text2Lines, second.text2);
}
