// The league and club chooser's rules over the generated world.
#include <gtest/gtest.h>

#include "platform/core/asker.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "world/scenario.h"
#include "shell/title.h"
#include "world/chooser.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/newgame.h"

using namespace tlv;

namespace {

// Each test starts from a reset game with the title data loaded and no screens registered. The
// answerer lives as long as the test, supplies the scripted replies and keeps the messages shown.
class ChooserTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The program folder comes first, because the title data are loaded from it.
        SetProgramFolder(TALVORA_PROGRAM_FOLDER);
        ResetGame();
        UnregisterScreens();
        LoadTitleData();
    }
    ScriptedAnswerer answerer;
};

}  // namespace

TEST_F(ChooserTest, NewGameRowsListEveryCountry) {
    ChooserShow();
    const auto& c = Chooser();
    const auto& S = Game();
    // Counts the places where the country code changes, which works because a country's leagues
    // stand next to each other. The last league is left out: it holds the other teams and belongs
    // to no single country.
    int countries = 0;
    for (int l = 1; l < S.LeagueCount; ++l)
        if (l == 1 || S.Leagues[l].CountryCode != S.Leagues[l - 1].CountryCode) ++countries;
    EXPECT_EQ(c.RowCount, countries);
    for (int i = 1; i <= c.RowCount; ++i) {
        // Rows count from 1, buttons from 0, so button b is enabled when the country has more than
        // b leagues.
        const ChooserRow& r = c.Rows[std::size_t(i)];
        EXPECT_TRUE(r.Buttons[0].Enabled);
        EXPECT_GT(r.Buttons[0].Tag, 0);
        EXPECT_EQ(r.Buttons[1].Enabled, r.Country.LeagueCount >= 2) << r.Country.Name.str();
        EXPECT_EQ(r.Buttons[2].Enabled, r.Country.LeagueCount >= 3);
        if (r.Country.LeagueCount == 1) EXPECT_EQ(r.Buttons[1].Picture, "liga.png");
        EXPECT_EQ(r.Visible, i <= kChooserVisibleRows);
    }
    EXPECT_EQ(c.ScrollVisible, c.RowCount > 16);
    // The default league ("cze1", else league 1) with its first club selected.
    int def = LeagueIndexByKey("cze1");
    if (def <= 0) def = 1;
    EXPECT_EQ(c.SelectedLeague, def);
    EXPECT_EQ(int(c.Items.size()), int(S.Leagues[def].TeamCount));
    EXPECT_EQ(c.ItemIndex, 0);
    EXPECT_EQ(c.Caption, S.Leagues[def].Name.str());
    EXPECT_TRUE(c.OkVisible);
    EXPECT_TRUE(c.SquadVisible);
}

TEST_F(ChooserTest, LeagueButtonsRefreshTheListOnlyWhenNeeded) {
    ChooserShow();
    auto& c = Chooser();
    const int last = c.Rows[std::size_t(c.RowCount)].Buttons[0].Tag;
    ChooserLeagueClick(last, 1);
    EXPECT_EQ(c.SelectedLeague, last);
    // Serves as a marker: a list filled anew would move the selection, so a 2 that survives the
    // next click proves that the list was left alone.
    c.ItemIndex = 2;
    ChooserLeagueClick(last, 1);  // the league on show: nothing changes
    EXPECT_EQ(c.ItemIndex, 2);
    ChooserLeagueClick(0, 2);  // a button without a league
    EXPECT_EQ(c.SelectedLeague, last);
}

TEST_F(ChooserTest, OtherTeamsSplitIntoEuropeAndTheWorld) {
    auto& S = Game();
    // A fixed seed makes the generated game the same on each run.
    FixedSeedScope fixed(2);
    ASSERT_EQ(BuildNewGame({1, 0, 0}), NewGameResult::Built);
    S.TeamPickerMode = "prat";
    ChooserShow();
    auto& c = Chooser();
    // In this mode the last row stands for the other teams and not for a country.
    const ChooserRow& others = c.Rows[std::size_t(c.RowCount)];
    EXPECT_EQ(others.Country.Code.str(), "evropa");
    EXPECT_EQ(others.Country.Name.str(), "Ostatní týmy");
    // No button runs under the next one: "Evropa" and "Svět" both show whole.
    for (int i = 1; i <= c.RowCount; ++i)
        for (int b = 0; b < 2; ++b) {
            const ChooserRow& r = c.Rows[std::size_t(i)];
            EXPECT_LE(r.Buttons[b].Left + r.Buttons[b].Width, r.Buttons[b + 1].Left) << r.Country.Name.str() << " " << b;
        }
    EXPECT_FALSE(c.SquadVisible);
    EXPECT_EQ(c.OkLeft, 151);
    // The played league is listed without the user's own club.
    EXPECT_EQ(int(c.Items.size()), int(S.CurrentLeague.TeamCount) - 1);
    // The second argument picks the half: 1 lists the European clubs, 2 the rest of the world.
    ChooserLeagueClick(others.Buttons[0].Tag, 1);
    EXPECT_EQ(c.Caption, "Evropské týmy");
    const std::size_t european = c.Items.size();
    ChooserLeagueClick(others.Buttons[1].Tag, 2);
    EXPECT_EQ(c.Caption, "Zbytek světa");
    // Both halves together must match the size of the last league, so no club is dropped from the
    // count.
    EXPECT_EQ(european + c.Items.size(), std::size_t(S.Leagues[S.LeagueCount].TeamCount));
}

TEST_F(ChooserTest, ScrollingStopsAtBothEnds) {
    ChooserShow();
    auto& c = Chooser();
    // Set by hand so that the test does not depend on the number of countries. One notch then
    // reaches the end at 3, and one back the start, which is 1 and not 0.
    c.ScrollMax = 3;
    ChooserWheel(+1);
    EXPECT_EQ(c.ScrollPosition, 3);
    ChooserWheel(+1);
    EXPECT_EQ(c.ScrollPosition, 3);
    ChooserWheel(-1);
    EXPECT_EQ(c.ScrollPosition, 1);
    ChooserWheel(-1);
    EXPECT_EQ(c.ScrollPosition, 1);
}

TEST_F(ChooserTest, ScenarioLocksLeagueAndClub) {
    const std::vector<std::string> files = ListScenarioFiles();
    ASSERT_FALSE(files.empty());
    const ScenarioFile s = ReadScenarioFile(files[0]);
    // Must be set before ChooserShow, which applies the locks. Number 1 stands for files[0].
    Game().ScenarioNumber = 1;
    ChooserShow();
    auto& c = Chooser();
    const int league = LeagueIndexByKey(s.leagueKey);
    EXPECT_EQ(c.SelectedLeague, league);
    // Only the button of the scenario's league may stay enabled, in whichever row it stands.
    for (int i = 1; i <= c.RowCount; ++i)
        for (const auto& b : c.Rows[std::size_t(i)].Buttons)
            if (b.Tag != league) EXPECT_FALSE(b.Enabled);
    EXPECT_FALSE(c.SquadVisible);
    const int locked = c.ItemIndex;
    // The list counts from 0 and Teams from 1, hence the + 1.
    EXPECT_EQ(Game().Leagues[league].Teams[locked + 1].Key.str(), s.clubKey);
    // Clicks some other club, whichever one is locked; the selection must not move.
    ChooserClubClick(locked == 0 ? 1 : 0);
    EXPECT_EQ(c.ItemIndex, locked);
    // OK builds the scenario game on the locked club.
    FixedSeedScope fixed(4);
    EXPECT_TRUE(ChooserOk());
    EXPECT_TRUE(ChooserMayClose());
    EXPECT_EQ(Game().LeagueTeams[Game().UserTeamSlot].Key.str(), s.clubKey);
    EXPECT_TRUE(Game().ScenarioState.Active);
}

TEST_F(ChooserTest, OkWithoutAClubAndBackClose) {
    ChooserShow();
    auto& c = Chooser();
    // -1 means that no club is selected. OK must then neither start a game nor let the chooser
    // close.
    c.ItemIndex = -1;
    EXPECT_FALSE(ChooserOk());
    EXPECT_FALSE(ChooserMayClose());
    EXPECT_FALSE(Game().GameInProgress);
    // Any number other than 0 will do; it shows that going back also drops the chosen scenario.
    Game().ScenarioNumber = 3;
    ChooserBack();
    EXPECT_TRUE(ChooserMayClose());
    EXPECT_EQ(int(Game().ScenarioNumber), 0);
}

TEST_F(ChooserTest, SquadButtonShowsTheClubOfTheRow) {
    std::string shownKey, shownMode;
    // The screen notes the game state at the moment it is shown, because the mode is emptied again
    // before ChooserShowSquad returns.
    RegisterScreen("Tsestf", [&] {
        shownKey = Game().WorkTeam.Key.str();
        shownMode = Game().TeamScreenMode.str();
    });
    ChooserShow();
    auto& c = Chooser();
    c.ItemIndex = 1;
    ChooserShowSquad();
    EXPECT_EQ(shownMode, "ukaz");
    EXPECT_EQ(shownKey, Game().Leagues[c.SelectedLeague].Teams[2].Key.str());
    EXPECT_TRUE(Game().TeamScreenMode.empty());
    // Browsing the played league: the row after the user's club shows the right club.
    FixedSeedScope fixed(6);
    ASSERT_EQ(BuildNewGame({c.SelectedLeague, 0, 0}), NewGameResult::Built);
    auto& S = Game();
    S.TeamPickerMode = "sest";
    ChooserShow();
    // The list leaves out the user's club, so rows before it show slot row + 1 and later ones slot
    // row + 2. With the user in slot 5, row 4 shows slot 6.
    const int row = S.UserTeamSlot - 1;  // the club listed where the user's club would stand
    // If the user's club is the last of the league, no row follows it and there is nothing to
    // check.
    if (row < int(c.Items.size())) {
        c.ItemIndex = row;
        ChooserShowSquad();
        EXPECT_EQ(shownMode, "jinytymd");
        EXPECT_EQ(shownKey, S.LeagueTeams[S.UserTeamSlot + 1].Key.str());
    }
    // The registered screen writes to local strings of this test and must go before they do.
    UnregisterScreens();
}

TEST_F(ChooserTest, FriendlyOffersAnsweredByTheRules) {
    auto& S = Game();
    FixedSeedScope fixed(8);
    ASSERT_EQ(BuildNewGame({1, 0, 0}), NewGameResult::Built);
    S.TeamPickerMode = "prat";
    S.FriendlySlot = 6;  // a round no computer club has filled
    // The user's side of the arrangement is written to WorkTeam, so it has to hold the user's club
    // first.
    S.WorkTeam = S.LeagueTeams[S.UserTeamSlot];
    ChooserShow();
    auto& c = Chooser();
    // A club of the played league: accepted, the mirror entry plays the other venue.
    answerer.answer("Doma");
    c.ItemIndex = 0;
    ASSERT_TRUE(ChooserOk());
    EXPECT_EQ(S.TeamPickerMode.str(), "ok");
    const TFriendlyMatch& mine = S.WorkTeam.Friendlies[6];
    EXPECT_EQ(mine.Venue.str(), "Doma");
    // The slot behind row 0: the first club, or the second when the user's own club is first and
    // therefore not listed.
    const int o = S.UserTeamSlot <= 1 ? 2 : 1;
    EXPECT_EQ(mine.OpponentKey.str(), S.LeagueTeams[o].Key.str());
    EXPECT_EQ(S.LeagueTeams[o].Friendlies[6].Venue.str(), "Venku");
    EXPECT_EQ(S.LeagueTeams[o].Friendlies[6].OpponentKey.str(), S.WorkTeam.Key.str());
    // The same club again: busy.
    S.TeamPickerMode = "prat";
    // Acceptance had changed the mode to "ok", so it was set back above. The refusal comes from
    // the entry made by the first offer.
    EXPECT_FALSE(ChooserOk());
    EXPECT_EQ(answerer.messages().back().text, "Tento tým již má pro toto kolo přátelských utkání soupeře.");
    // A league two economy levels away always refuses.
    for (int l = 1; l <= S.LeagueCount; ++l)
        if (std::abs(int(S.Leagues[l].EconomyLevel) - int(S.CurrentLeague.EconomyLevel)) >= 2 && S.Leagues[l].TeamCount > 0) {
            // One league at that distance is enough, so the loop ends after it.
            ChooserLeagueClick(l, 1);
            c.ItemIndex = 0;
            EXPECT_FALSE(ChooserOk());
            EXPECT_EQ(answerer.messages().back().text, "Tým odmítl vaši nabídku.");
            break;
        }
    // "Zrušit" arranges nothing and keeps the chooser open.
    ChooserLeagueClick(LeagueIndexByKey(S.CurrentLeague.Key.str()), 1);
    // A different club from the busy one in row 0, so that the offer gets as far as the venue
    // question.
    c.ItemIndex = 3;
    answerer.answer("Zrušit");
    EXPECT_FALSE(ChooserOk());
    EXPECT_EQ(S.TeamPickerMode.str(), "prat");
}
