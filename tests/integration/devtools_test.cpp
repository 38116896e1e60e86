// The developer panel's simulations over a generated world: whole seasons
// and calendar days by Continue, their stops, the flags they restore, the
// team switch, the fingerprint and the panel's switch.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "common/tempdir.h"
#include "dayengine/daycodes.h"
#include "dayengine/dayservices.h"
#include "dayengine/fixture.h"
#include "integration/play_fixture.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "shell/devtools.h"
#include "shell/mainmenu.h"
#include "world/savegame.h"

using namespace tlv;
using namespace tlvtest;

namespace {

// A top-division game three Continues before the season's eve, its main
// menu shown, and its image to start every test from.
class DeveloperTools : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FixedSeedScope fixed(41);
        NewGame("cze1", 2);
        ASSERT_FALSE(HasFatalFailure());
        PlayDays(SeasonLength() - 3);
        ASSERT_EQ(int(Game().SeasonDay), SeasonLength() - 2);
        image_ = BuildSaveImage();
    }
    void SetUp() override {
        ReadSaveImage(image_, false);
        Game().GameInProgress = true;
        saved_ = MainMenuServices();
        PrepareMainMenu();
        watch_ = WatchUserMatch();
        WatchUserMatch() = true;
    }
    void TearDown() override {
        WatchUserMatch() = watch_;
        MainMenuServices() = saved_;
        Services().RefreshMainMenu = nullptr;
    }
    // The transitions and tournament days run, recorded.
    void FakeTransition() {
        MainMenuServices().runSeasonTransition = [this] {
            transitionsInSimulation_.push_back(Game().SimulationMode);
            Game().Career.Season = int(Game().Career.Season) + 1;
        };
    }
    static std::string image_;
    MainMenuHooks saved_;
    bool watch_ = false;
    std::vector<bool> transitionsInSimulation_;
    ScriptedAnswerer answerer;
};
std::string DeveloperTools::image_;

}  // namespace

TEST_F(DeveloperTools, DaysStopOnTheSeasonsEve) {
    const SimulationResult r = SimulateDays(10);
    EXPECT_EQ(r.days, 3);
    EXPECT_EQ(r.stop, SimulationStop::SeasonEnd);
    EXPECT_EQ(Game().TomorrowCode.str(), "k");
    EXPECT_FALSE(Game().SimulationMode);
    EXPECT_TRUE(WatchUserMatch());
    EXPECT_TRUE(answerer.messages().empty()) << answerer.messages()[0].text;
    // On the eve a simulation plays nothing more.
    EXPECT_EQ(SimulateDays(5).days, 0);
}

TEST_F(DeveloperTools, SeasonsPlayToTheEveAndRunTheTransitionsBetween) {
    FakeTransition();
    SimulationResult r = SimulateSeasons(1);
    EXPECT_EQ(r.days, 3);
    EXPECT_EQ(r.transitions, 0);
    EXPECT_EQ(Game().TomorrowCode.str(), "k");
    // On the eve: no day in any pass, a transition after every season but
    // the last, each under SimulationMode.
    const int season = Game().Career.Season;
    r = SimulateSeasons(3);
    EXPECT_EQ(r.days, 0);
    EXPECT_EQ(r.transitions, 2);
    EXPECT_EQ(transitionsInSimulation_, (std::vector<bool>{true, true}));
    EXPECT_EQ(int(Game().Career.Season), season + 2);
    // The count is read again after every season (lowered to 2 meanwhile:
    // one transition); with the last season's transition asked for, each runs.
    EXPECT_EQ(SimulateSeasons(3, {}, [] { return 2; }).transitions, 1);
    EXPECT_EQ(SimulateSeasons(2, {}, {}, true).transitions, 2);
    EXPECT_FALSE(Game().SimulationMode);
    // The last season of a career has no transition.
    Game().Career.Season = kMaxSeasons;
    r = SimulateSeasons(2);
    EXPECT_EQ(r.stop, SimulationStop::CareerEnd);
    EXPECT_EQ(r.transitions, 0);
}

TEST_F(DeveloperTools, TournamentDaysArePlayedToTheFinal) {
    SimulateDays(10);
    auto& g = Game();
    g.TournamentCode = "ms";
    g.TournamentStage = 5;
    int played = 0;
    MainMenuServices().playTournamentDay = [&played] {
        ++played;
        Game().TournamentStage = int(Game().TournamentStage) + 1;
    };
    EXPECT_FALSE(SimulationSeasonEnd());
    const SimulationResult r = SimulateDays(10);
    EXPECT_EQ(played, 3);
    EXPECT_EQ(r.days, 3);
    EXPECT_EQ(int(g.TournamentStage), 8);
    EXPECT_EQ(r.stop, SimulationStop::SeasonEnd);
    // A European Championship ends at stage 7.
    g.TournamentCode = "me";
    g.TournamentStage = 6;
    EXPECT_EQ(SimulateDays(10).days, 1);
}

TEST_F(DeveloperTools, StopsWhenContinueMovesNothingOrIsDisabled) {
    SimulateDays(10);
    auto& g = Game();
    g.TournamentCode = "ms";
    g.TournamentStage = 2;
    // A tournament day that moves nothing stops the simulation at once.
    MainMenuServices().playTournamentDay = [] {};
    SimulationResult r = SimulateSeasons(2);
    EXPECT_EQ(r.stop, SimulationStop::CalendarStands);
    EXPECT_EQ(r.days, 0);
    EXPECT_NE(r.why.find("moved nothing"), std::string::npos) << r.why;
    MainMenu().ContinueEnabled = false;
    r = SimulateDays(4);
    EXPECT_EQ(r.stop, SimulationStop::ContinueDisabled);
    EXPECT_FALSE(Game().SimulationMode);
}

TEST_F(DeveloperTools, FlagsAreRestoredAfterAnException) {
    SimulateDays(10);
    Game().TournamentCode = "ms";
    Game().TournamentStage = 1;
    MainMenuServices().playTournamentDay = [] {
        EXPECT_TRUE(Game().SimulationMode);
        EXPECT_FALSE(WatchUserMatch());
        throw GameError("broken day");
    };
    EXPECT_THROW(SimulateDays(3), GameError);
    EXPECT_FALSE(Game().SimulationMode);
    EXPECT_TRUE(WatchUserMatch());
    EXPECT_THROW(SimulateSeasons(1), GameError);
    EXPECT_FALSE(Game().SimulationMode);
    EXPECT_TRUE(WatchUserMatch());
    // The silent transition too.
    MainMenuServices().runSeasonTransition = [] { throw GameError("broken season"); };
    EXPECT_THROW(SimulatedSeasonTransition(), GameError);
    EXPECT_FALSE(Game().SimulationMode);
}

TEST_F(DeveloperTools, TeamSwitch) {
    auto& g = Game();
    auto& v = MainMenu();
    const int slot = g.UserTeamSlot;
    // While the list is filled nothing happens, not even the refresh.
    v.SeasonLabelClicks = 3;
    g.TeamScreenMode = "q";
    EXPECT_FALSE(SwitchManagedTeam(5));
    EXPECT_EQ(int(g.UserTeamSlot), slot);
    EXPECT_EQ(v.SeasonLabelClicks, 3);
    g.TeamScreenMode = "";
    EXPECT_TRUE(SwitchManagedTeam(5));
    EXPECT_EQ(int(g.UserTeamSlot), 5);
    EXPECT_EQ(v.SeasonLabelClicks, 0) << "the main menu is refreshed";
    EXPECT_EQ(v.TeamName, AnsiUpper(g.LeagueTeams[5].Name.str()));
    // Item 0 of a top division: the national team.
    EXPECT_TRUE(SwitchManagedTeam(0));
    EXPECT_EQ(int(g.UserTeamSlot), 25);
    EXPECT_EQ(g.LeagueTeams[25].Key.str(), g.CurrentLeague.CountryCode.str());
    EXPECT_EQ(g.NationalTeam.PlayStyle.str(), "n");
    EXPECT_EQ(int(g.NationalTeam.Attacking), 50);
    EXPECT_FALSE(g.NationalTeam.Players[1].Name.empty());
    g.UserTeamSlot = slot;
    // Item 0 of a lower division changes nothing but refreshes.
    g.CurrentLeague.UpperLeague = "cze1";
    v.SeasonLabelClicks = 3;
    EXPECT_FALSE(SwitchManagedTeam(0));
    EXPECT_EQ(int(g.UserTeamSlot), slot);
    EXPECT_EQ(v.SeasonLabelClicks, 0);
}

TEST_F(DeveloperTools, FingerprintOnTheFifthClickUntilTheRefresh) {
    Game().UpdateCode = "0123456789abcdef0123456789abcdef";
    for (int k = 1; k <= 4; ++k) SeasonLabelClick();
    EXPECT_TRUE(answerer.messages().empty());
    SeasonLabelClick();
    SeasonLabelClick();
    ASSERT_EQ(answerer.messages().size(), 2u);
    EXPECT_EQ(answerer.messages()[0].text, Game().UpdateCode);
    RefreshMainMenu();
    SeasonLabelClick();
    EXPECT_EQ(answerer.messages().size(), 2u);
}

TEST_F(DeveloperTools, PanelNeedsDeveloperModeAndTestFile) {
    TempDir dir;
    SetProgramFolder(dir.path());
    struct Case {
        bool developer, file, shown;
    };
    for (const Case c : {Case{false, false, false}, Case{true, false, false}, Case{false, true, false}, Case{true, true, true}}) {
        MainMenu().DeveloperPanelVisible = false;
        Game().DeveloperMode = c.developer;
        QFile::remove(QString::fromStdString(dir.file("test.txt")));
        if (c.file) QFile(QString::fromStdString(dir.file("test.txt"))).open(QIODevice::WriteOnly);
        EXPECT_EQ(ShowDeveloperPanel(), c.shown) << c.developer << c.file;
    }
    // Once shown it stays, though the next showing of the menu clears the mode.
    PrepareMainMenu();
    EXPECT_FALSE(Game().DeveloperMode);
    EXPECT_TRUE(ShowDeveloperPanel());
    SetProgramFolder(TALVORA_PROGRAM_FOLDER);
}

TEST_F(DeveloperTools, SaveSpinAndGauge) {
    std::string modeDuringSave = "-";
    MainMenuServices().chooseSaveFile = [&modeDuringSave] {
        modeDuringSave = Game().TeamScreenMode.str();
        return std::string();
    };
    DeveloperSave();
    EXPECT_EQ(modeDuringSave, "uloz");
    EXPECT_EQ(Game().TeamScreenMode.str(), "");
    const int day = Game().SeasonDay;
    StepSeasonDay(-1);
    EXPECT_EQ(int(Game().SeasonDay), day - 1);
    StepSeasonDay(+1);
    EXPECT_EQ(int(Game().SeasonDay), day);
    EXPECT_EQ(FreeMemoryPercent("MemTotal: 1000 kB\nMemFree: 10 kB\nMemAvailable: 400 kB\nSwapTotal: 1000 kB\n"
                                "SwapFree: 505 kB\n"),
              45);
    EXPECT_EQ(FreeMemoryPercent("MemTotal: 1000 kB\nMemAvailable: 400 kB\n"), -1);
    const int now = FreeMemoryPercent();
    EXPECT_GE(now, 0);
    EXPECT_LE(now, 100);
}
