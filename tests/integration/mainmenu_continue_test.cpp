// The main menu over a whole season: Continue after Continue through the day
// engine, and after each day the main menu's programme, next round, next
// opponent and table extract agree with what the day engine plays.
#include <gtest/gtest.h>

#include "dayengine/daycodes.h"
#include "dayengine/daystep.h"
#include "dayengine/dayservices.h"
#include "integration/play_fixture.h"
#include "common/tempdir.h"
#include "shell/mainmenu.h"
#include "squad/career.h"
#include "world/savegame.h"

using namespace tlv;
using namespace tlvtest;

namespace {

class MainMenuSeason : public ::testing::Test {
protected:
    // The main menu installs its refresh into the day engine; later tests of
    // this process run the day engine without it.
    void TearDown() override { Services().RefreshMainMenu = nullptr; }
    ScriptedAnswerer answerer;
};

// The opponent of the user's club in league round `round`, by the fixtures.
std::string FixtureOpponent(int round) {
    const auto& g = Game();
    for (int k = 1; k <= g.CurrentLeague.TeamCount / 2; ++k) {
        const TFixture& f = g.LeagueSchedule[round][k];
        if (f.Home == g.UserTeamSlot) return g.LeagueTeams[f.Away].Name.str();
        if (f.Away == g.UserTeamSlot) return g.LeagueTeams[f.Home].Name.str();
    }
    return {};
}

void CheckMainMenuAgainstTheDayEngine() {
    const auto& g = Game();
    const auto& v = MainMenu();
    const int day = g.SeasonDay;
    SCOPED_TRACE("season day " + std::to_string(day));
    const std::string& codes = SeasonDayCodes();
    if (g.TomorrowCode.str() == "k") {
        EXPECT_EQ(v.NextRound, "Konec sezóny");
        EXPECT_TRUE(v.SeasonTransitionEnabled);
        return;
    }
    // The programme names the day the next Continue plays.
    ASSERT_GE(int(codes.size()), day);
    EXPECT_EQ(std::string(1, codes[std::size_t(day - 1)]), DayCodeAt(day)) << codes;
    // A league day ahead: the next opponent is the fixture's.
    if (codes[std::size_t(day - 1)] == 'l') EXPECT_EQ(NextMatchInfo().Opponent.str(), FixtureOpponent(g.LeagueRound));
    // Whatever day comes first, a league match named as the next one is the
    // fixture's (a friendly or cup day ahead of it changes nothing).
    const std::string competition = NextMatchInfo().Competition.str();
    if (competition == std::to_string(int(g.LeagueRound)) + ". kolo ligy")
        EXPECT_EQ(NextMatchInfo().Opponent.str(), FixtureOpponent(g.LeagueRound)) << competition;
    if (g.LeagueRound > 1) {
        const Ttym& user = g.LeagueTeams[g.UserTeamSlot];
        EXPECT_TRUE(v.TableVisible);
        EXPECT_EQ(v.PlaceText.rfind(std::to_string(int(user.Position)) + ". místo, " + std::to_string(user.Points) + " ", 0),
                  0u)
            << v.PlaceText;
        bool userRow = false;
        for (const auto& row : v.Table) {
            if (row.Place.empty()) continue;
            const int place = std::stoi(row.Place);
            for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c)
                if (g.LeagueTeams[c].Position == place)
                    EXPECT_EQ(row.Points, std::to_string(g.LeagueTeams[c].Points) + "b") << "place " << place;
            userRow = userRow || row.User;
        }
        EXPECT_TRUE(userRow) << "the extract shows the user's club";
    }
}

}  // namespace

// A top division, a lower one (which has no own-cup day) and a league of 24
// clubs.
TEST_F(MainMenuSeason, ContinueThroughTheSeason) {
    for (const char* key : {"cze1", "cze2", "eng2"}) {
        SCOPED_TRACE(key);
        FixedSeedScope fixed(31);
        NewGame(key, 4);
        ASSERT_FALSE(HasFatalFailure());
        PrepareMainMenu();
        // The programme and the day engine read one template the same way.
        const std::string codes = SeasonDayCodes();
        ASSERT_FALSE(codes.empty());
        EXPECT_EQ(codes.back(), 'k');
        EXPECT_EQ(int(codes.size()), SeasonLength() + 1);
        for (int d = 1; d < int(codes.size()); ++d)
            EXPECT_EQ(std::string(1, codes[std::size_t(d - 1)]), DayCodeAt(d)) << "day " << d;
        CheckMainMenuAgainstTheDayEngine();

        int days = 0;
        while (Game().TomorrowCode.str() != "k" && days < 200) {
            ContinueCommand();
            ++days;
            CheckMainMenuAgainstTheDayEngine();
            if (HasFailure()) return;
            if (Game().LeagueRound > 1) CheckLeagueBooks();
            if (HasFailure()) return;
        }
        EXPECT_EQ(Game().LeagueRound - 1, Game().CurrentLeague.rounds());
        // One Continue a day; a lower division skips the own-cup day.
        EXPECT_EQ(days, SeasonLength() - (Game().CurrentLeague.UpperLeague.empty() ? 0 : 1));
    }
}

// A game saved in mid-season and loaded by the load command shows its main
// menu (logging the day once) and Continue plays the rest of the season.
TEST_F(MainMenuSeason, LoadedGameContinuesToTheSeasonEnd) {
    TempDir dir;
    const std::string path = dir.file("mid.svc");
    {
        FixedSeedScope fixed(32);
        NewGame("aut1", 3);
        ASSERT_FALSE(HasFatalFailure());
        PrepareMainMenu();
        for (int d = 0; d < 50; ++d) ContinueCommand();
        WriteSaveFile(path);
    }
    FixedSeedScope fixed(33);
    FreshWorld();
    ASSERT_EQ(LoadGame(path), LoadOutcome::Loaded);
    ShowLoadedGame();
    const TCareerSeason& season = Game().CurrentCareerSeason();
    EXPECT_EQ(season.LoadedGamesLog[1].NextRound.str(), MainMenu().NextRound);
    EXPECT_TRUE(season.LoadedGamesLog[2].NextRound.empty());
    CheckMainMenuAgainstTheDayEngine();
    CheckLeagueBooks();
    int days = 0;
    while (Game().TomorrowCode.str() != "k" && days < 200) {
        ContinueCommand();
        ++days;
        CheckMainMenuAgainstTheDayEngine();
        if (HasFailure()) return;
    }
    CheckLeagueBooks();
    EXPECT_EQ(Game().LeagueRound - 1, Game().CurrentLeague.rounds());
    EXPECT_EQ(days + 50, SeasonLength());
}

// The career file records what the main screen shows when it is exported.
TEST_F(MainMenuSeason, CareerExportReadsTheMainScreen) {
    FixedSeedScope fixed(5);
    NewGame("cze1", 2);
    ASSERT_FALSE(HasFatalFailure());
    PrepareMainMenu();
    for (int d = 0; d < 12; ++d) {
        AdvanceDay();
        PrepareMainMenu();
    }
    const auto& v = MainMenu();
    const MainScreenTexts t = CurrentMainScreenTexts();
    EXPECT_FALSE(t.nextRound.empty());
    EXPECT_EQ(t.nextRound, v.NextRound);
    EXPECT_EQ(t.opponent, v.Opponent);
    EXPECT_EQ(t.opponentStanding, v.OpponentDetails);
    EXPECT_EQ(t.seasonText, v.SeasonLabel);
    ASSERT_GT(v.CompletenessMax, 0);
    EXPECT_GT(t.completenessPercent, 0);
    EXPECT_LE(t.completenessPercent, 100);
}
