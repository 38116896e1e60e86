// The main menu's commands that copy a club into the team screen's working
// slot and back: my team (a club or the national team) and the next
// opponent's squad (of this league, of another league at that league's
// prices, of the other teams' list, or unknown).
#include <gtest/gtest.h>

#include "platform/core/asker.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "shell/mainmenu.h"
#include "squad/teamscreen.h"
#include "world/gamestate.h"
#include "world/names_format.h"
#include "world/rules.h"
#include "world/teamcache.h"

using namespace tlv;

namespace {

Ttym MakeClub(const std::string& key, const std::string& name, int level) {
    Ttym t;
    t.Key = key;
    t.Name = name;
    t.ShortName = name;
    t.Level = level;
    t.Money = 1234567;
    for (int j = 1; j <= 18; ++j) {
        Thrac& p = t.Players[j];
        p.Name = "Hráč" + std::to_string(j) + " ," + key;
        p.Position = j == 1 ? "B" : j <= 6 ? "O" : j <= 12 ? "Z" : "U";
        p.FS = 20 + j;
        p.TS = 30 - j;
        p.Value = 1;  // a stored value no price rule gives
    }
    return t;
}

Tliga League(const std::string& key, int level, const std::vector<Ttym>& clubs) {
    Tliga l;
    l.Key = key;
    l.Name = "Liga " + key;
    l.EconomyLevel = level;
    l.TeamCount = int(clubs.size());
    l.Teams.setLength(int(clubs.size()) + 1);
    for (size_t i = 0; i < clubs.size(); ++i) {
        l.Teams[int(i) + 1].Key = clubs[i].Key;
        l.Teams[int(i) + 1].Name = clubs[i].Name;
    }
    return l;
}

// The user's league abc1 (clubs abc1..abc6, his in slot 3), another league
// xyz1 at money level 3 and the other teams' list (the last league) in the
// team cache.
void World() {
    ResetGame();
    GameState& g = Game();
    std::vector<Ttym> own;
    for (int s = 1; s <= 6; ++s) own.push_back(MakeClub("abc" + std::to_string(s), "Klub " + std::to_string(s), 1));
    const Ttym foreign = MakeClub("xyz7", "Cizí Klub", 2), other = MakeClub("oth1", "Jiný Klub", 3);
    g.Leagues.setLength(4);
    g.Leagues[1] = League("abc1", 1, own);
    g.Leagues[2] = League("xyz1", 3, {foreign});
    g.Leagues[3] = League("jine", 1, {other});
    g.LeagueCount = 3;
    g.CurrentLeague = g.Leagues[1];
    for (int s = 1; s <= 6; ++s) g.LeagueTeams[s] = own[size_t(s - 1)];
    g.UserTeamSlot = 3;
    InitTeamCache();
    AddTeamToCache(foreign);
    AddTeamToCache(other);
}

// The team screen as the user leaves it: what it was opened with, and one
// change of his (a player's form).
struct TeamScreenProbe {
    int shown = 0;
    std::string mode, league, formationMode;
    Ttym opened;
    TeamScreenProbe() {
        RegisterScreen("Tsestf", [this] {
            auto& g = Game();
            ++shown;
            mode = g.TeamScreenMode.str();
            league = g.TeamScreenLeague.str();
            formationMode = SquadScreens().FormationMode;
            opened = g.WorkTeam;
            g.WorkTeam.Players[2].Form = 3;
            g.WorkTeam.Money = 5;
        });
    }
    ~TeamScreenProbe() { UnregisterScreens(); }
};

void RunCommand(void (*command)()) {
    try {
        command();
    } catch (const SilentAbort&) {
    }
}

}  // namespace

TEST(MainMenuCommands, MyTeamEditsTheClubOrTheNationalTeam) {
    World();
    GameState& g = Game();
    {
        TeamScreenProbe screen;
        RunCommand(MyTeamCommand);
        EXPECT_EQ(screen.mode, "vastym");
        EXPECT_EQ(screen.league, "abc1");
        EXPECT_EQ(screen.opened.Key.str(), "abc3");
        // The money label shows what the club had before the copy back.
        EXPECT_EQ(MainMenu().MoneyText, FormatThousands("1234567") + "€");
        EXPECT_EQ(int(g.LeagueTeams[3].Money), 5);
        EXPECT_EQ(int(g.LeagueTeams[3].Players[2].Form), 3);
        EXPECT_EQ(g.LeagueTeams[0].Key.str(), "abc3");
        EXPECT_TRUE(g.TeamScreenMode.empty());
    }
    // The national coach edits the national team; his club slot stays.
    g.UserTeamSlot = 25;
    g.NationalTeam = MakeClub("ABC", "Abcánie", 1);
    const Ttym slot25 = g.LeagueTeams[25];
    {
        TeamScreenProbe screen;
        RunCommand(MyTeamCommand);
        EXPECT_EQ(screen.mode, "vastym");
        EXPECT_EQ(screen.league, "rep");
        EXPECT_EQ(screen.formationMode, "show");
        EXPECT_EQ(screen.opened.Name.str(), "Abcánie");
        EXPECT_EQ(int(g.NationalTeam.Players[2].Form), 3);
        EXPECT_EQ(g.LeagueTeams[0].Name.str(), "Abcánie");
        EXPECT_TRUE(g.LeagueTeams[25] == slot25);
        EXPECT_TRUE(SquadScreens().FormationMode.empty());
        EXPECT_TRUE(g.TeamScreenMode.empty());
    }
}

TEST(MainMenuCommands, NextOpponentsSquadByWhereTheClubPlays) {
    struct Case {
        const char* name;
        const char* mode;    // empty: no squad to show
        const char* league;
        int priceLevel;      // 0: the club's own stored values
    } cases[] = {
        {"Klub 5", "jinytym", "abc1", 0},
        {"CIZÍ KLUB", "jinytymv", "xyz1", 3},  // the league's money level
        {"Jiný Klub", "jinytymv", "jine", 3},  // the other teams' list: the club's own level
        {"Neznámý Klub", "", "", 0},
    };
    for (const Case& c : cases) {
        World();
        GameState& g = Game();
        MainMenu().Opponent = AnsiUpper(c.name);
        NextMatchInfo().Opponent = c.name;
        const std::string cachedKey = std::string(c.league) == "jine" ? "oth1" : "xyz7";
        const Ttym cachedBefore = GetTeam(cachedKey);
        TeamScreenProbe screen;
        ScriptedAnswerer answers;
        RunCommand(OpponentSquadCommand);
        EXPECT_TRUE(g.WorkTeam.Name.empty()) << c.name;
        EXPECT_TRUE(g.TeamScreenMode.empty()) << c.name;
        if (!*c.mode) {
            EXPECT_EQ(screen.shown, 0);
            ASSERT_EQ(answers.messages().size(), 1u);
            EXPECT_EQ(answers.messages()[0].title, "Příští soupeř");
            EXPECT_EQ(answers.messages()[0].text, "U tohoto týmu není k dispozici soupiska.");
            continue;
        }
        ASSERT_EQ(screen.shown, 1) << c.name;
        EXPECT_EQ(screen.mode, c.mode) << c.name;
        EXPECT_EQ(screen.league, c.league) << c.name;
        EXPECT_EQ(AnsiUpper(screen.opened.Name.str()), AnsiUpper(c.name));
        if (c.priceLevel == 0) {
            // A club of this league: shown as it is, and what the screen
            // changed goes back into its slot.
            EXPECT_EQ(int(screen.opened.Players[4].Value), 1);
            EXPECT_EQ(int(g.LeagueTeams[5].Players[2].Form), 3);
            continue;
        }
        for (int j = 1; j <= 18; ++j) {
            const Thrac& p = screen.opened.Players[j];
            EXPECT_EQ(p.Value, PlayerPrice(int(p.FS), int(p.TS), c.priceLevel, 1)) << c.name << " " << j;
        }
        // The cached club keeps its stored values and takes no change.
        EXPECT_TRUE(GetTeam(cachedKey) == cachedBefore) << c.name;
    }
    // Nothing for the national coach.
    World();
    Game().UserTeamSlot = 25;
    MainMenu().Opponent = "KLUB 5";
    TeamScreenProbe screen;
    EXPECT_THROW(OpponentSquadCommand(), SilentAbort);
    EXPECT_EQ(screen.shown, 0);
}
