#pragma once
// The main menu (Thlmenuf), the hub of a running game, without a display:
// what its labels, gauges, table extract, line-up, next match and news
// ticker show (MainMenuView), how it is prepared when shown and refreshed
// after every day, and the commands of its picture menu and click areas.
// The screen (shell/screens/mainmenu.*) draws the view and forwards input.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/fixedtext.h"
#include "shell/mainmenu_items.h"
#include "competitions/programme.h"
#include "world/allclubs.h"

namespace tlv {

struct Ttym;

// The next match of the managed team (written only by ShowNextMatch).
struct TNextMatchInfo {
    FixedText<40> Opponent;
    FixedText<40> Competition;
    FixedText<5> Venue;  // "Doma", "Venku" or empty
};
TNextMatchInfo& NextMatchInfo();


struct MainMenuView {
    struct Row {
        std::string Place, Name, Points;
        bool User = false;
    };
    struct LineupRow {
        std::string Position, Name;
        bool Unavailable = false;  // shown dark red (179, 0, 0), else white
    };
    std::string OpponentHeading = "Soupeř:", TableHeading = "Tabulka:", NextRoundHeading = "Příští kolo:";
    std::string TeamName;                 // tyml
    std::string CrestArchive, CrestEntry; // znak
    bool ClubLabelsVisible = true;        // tabll, mistol, stadl, stadionl, penizl, penizel
    std::string SeasonLabel;              // Lsezona
    int CompletenessMax = 0, CompletenessProgress = 0;  // Guplnost
    int SuccessGauge = 0;                 // Guspesnost
    bool TableVisible = false;            // tab, Label3
    std::array<Row, 5> Table;
    std::string TableLabel, PlaceText;    // tabll, mistol
    std::string StadiumText, MoneyText;   // stadionl, penizel
    std::string NextRound;                // pristikolol
    std::string Opponent, OpponentDetails;  // souperl, souptabl
    std::string OpponentKitArchive, OpponentKitEntry;  // dresSoupere (empty: no picture)
    std::string TickerText;               // NKScrollLabel1
    bool TickerActive = false;
    int TickerStarts = 0;                 // counts the refreshes that started the ticker
    bool NoNewsVisible = false;           // Lnews
    std::string NoNewsText = "ŽÁDNÉ NOVINKY";
    bool ScenarioButtonVisible = false;   // scb
    bool SeasonTransitionEnabled = false; // spb
    bool FriendlyLinkVisible = false;     // domluvitL
    bool ContinueEnabled = true;          // pokrrb
    std::array<LineupRow, 17> Lineup;     // rows 1..16
    std::vector<std::string> TeamSwitch;  // tymySwitch
    int TeamSwitchIndex = 0;
    int SeasonLabelClicks = 0;
    // The developer panel (SpinButton1, ulozitb, Gauge1, spb, the
    // simulations and tymySwitch): once shown it stays for the run.
    bool DeveloperPanelVisible = false;
    bool MenuMayClose = false;
    std::string ButsState = "n", NextState = "n";
    // The background picture (an entry of the main-menu archive), drawn
    // under the transparent overlay; changed now and then at a day's end.
    std::string Background = "inmenu_main.jpg";
};
MainMenuView& MainMenu();
PictureMenu& MainPictureMenu();

// What the main menu reaches outside the logic: the screen installs them.
struct MainMenuHooks {
    std::function<std::string()> chooseSaveFile;  // the save dialog: a path, "" when cancelled
    std::function<void()> beginPopup, endPopup;
    std::function<void()> redraw;        // the view changed
    std::function<void()> stopTicker;
    std::function<void()> quitProgram;   // closes the main screen, the busy screen and the title screen
    std::function<void()> openProgramme; // shows the season programme screen
    // The engines Continue calls that other parts of the game provide.
    std::function<void()> playTournamentDay, runSeasonTransition, nominateNationalSquad;
    std::function<bool()> scenarioSeasonEndFails;
    std::function<void()> evaluateScenarioGoals;  // the refresh's goals
    std::function<void()> evaluateStadiumGoals;   // the stadium screen's goals when it closes
    // Today's date (year, month) for a career without a start year.
    std::function<std::pair<int, int>()> today;
};
MainMenuHooks& MainMenuServices();

// Thlmenuf.FormShow: prepares the screen for the current game state.
void PrepareMainMenu();
// After a successful load: the main menu is prepared from the loaded world
// and the day is entered in the season's log of loaded games (once a day,
// at most 20 a season).
void ShowLoadedGame();
// Set by the load command: the next showing of the main menu logs the day.
bool& LoadedGamePending();
void AddLoadedGameLogEntry();
// Brings every changing element of the main screen up to date.
void RefreshMainMenu();
void ShowLineupPanel();
void ShowNextMatch();
// The opponent's kit picture by the team's full name (none when unknown).
void SetOpponentKit(MainMenuView& v, const std::string& name);
// Lays out the season programme from the cached "rozpis".
void BuildMainMenuProgramme();

// The points word after a number of points.
std::string PointsWord(int points);
// The first year of the season for a date without a start year.
int SeasonYearForDate(int year, int month);

// The picture menu's click on item `tag` (and the strip buttons and click
// areas, which run the commands of tags 21, 22, 23, 24, 31 and 36).
void MenuItemClick(int tag);
// The commands with their own logic.
void MyTeamCommand();         // tag 21
void StadiumCommand();        // tag 23
void DomesticMarketCommand(); // tag 24
void FriendliesCommand();     // tag 43
void OpponentSquadCommand();  // click on the next opponent
void SaveCommand();           // tag 13
void ConfirmQuit();           // tag 14
// Builds DomesticMarket from the sale lists of the league's clubs (at most
// its 200 entries); returns the count.
int BuildDomesticMarket();
// Continue.
void ContinueCommand();
// Refuses club commands while the national team is managed.
void RefuseForNationalTeam();

}  // namespace tlv
