/*
 * Drives the friendlies popup Tpratelf on a prepared season and checks its grid, its button, the
 * action for the selected row and what a click changes in the game state. Season fills the user's
 * slots with different kinds of friendly and copies the club into WorkTeam, which the popup shows
 * and edits. Clicks are made by calling the handlers directly; ScriptedAnswerer replies to the
 * questions, and lambdas registered under screen names take the place of the screens the popup
 * opens.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "business/friendlies.h"
#include "business/screens/pratelf.h"
#include "business_fixture.h"
#include "common/screenshots.h"
#include "platform/core/asker.h"
#include "platform/core/folders.h"
#include "platform/core/paths.h"
#include "world/gamestate.h"
#include "world/pictures.h"

using namespace tlv;

namespace {

// The second call reads the program folder that the first one sets, so the order matters.
void GeneratedPictures() {
    SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    SetArchivePaths(ProgramFolder(), TempFolder());
}

void Arranged(TFriendlyMatch& f, const std::string& key, const std::string& name, const std::string& league,
              const std::string& venue) {
    f.OpponentKey = key;
    f.OpponentName = name;
    f.OpponentLeague = league;
    f.Venue = venue;
    f.NotPlayed = true;
}

// Has to come after Arranged, which sets NotPlayed again. Goals go in as home and away, whichever
// side the user's club is on, so 2:0 in an away match must show as 0:2.
void Played(TFriendlyMatch& f, int home, int away) {
    f.NotPlayed = false;
    f.Teams[1].Goals = home;
    f.Teams[2].Goals = away;
    f.Sides[1].Shots = 11;
    f.Sides[2].Shots = 4;
}

// The user's club: two played friendlies (home 3:1, away 2:0 for the hosts),
// one arranged with a club of the league, one with a club abroad, one open
// slot and one that reached its day without an opponent.
void Season() {
    auto& g = Game();
    const std::string league = g.CurrentLeague.Key.str();
    Ttym& user = g.LeagueTeams[1];
    Arranged(user.Friendlies[1], "club2", "Klub 2", league, "Doma");
    Played(user.Friendlies[1], 3, 1);
    Arranged(user.Friendlies[2], "fcabroad", "FC Zahraničí", "ger1", "Venku");
    Played(user.Friendlies[2], 2, 0);
    Arranged(user.Friendlies[3], "club4", "Klub 4", league, "Doma");
    // The same match from the other side: club 4 holds its own entry in slot 3, which a cancel has
    // to empty as well.
    Arranged(g.LeagueTeams[4].Friendlies[3], user.Key.str(), user.Name.str(), league, "Venku");
    Arranged(user.Friendlies[4], "fcabroad", "FC Zahraničí", "ger1", "Venku");
    // Slots 5 and 6 both lack an opponent and differ only in NotPlayed: true means the slot can
    // still be filled, false that its day has passed.
    user.Friendlies[5].NotPlayed = true;
    user.Friendlies[6].NotPlayed = false;
    g.FriendlyNumber = 3;
    // Assigned last, so that WorkTeam receives all the slots filled above.
    g.WorkTeam = user;
}

struct ScreensReset {
    // Registered lambdas capture locals of the test by reference, so none may stay registered
    // after it. A destructor also covers an early return from a failed ASSERT.
    ~ScreensReset() { UnregisterScreens(); }
};

}  // namespace

TEST(FriendliesPopup, RowsActionsAndCancelInBothClubs) {
    tlvtest::BusinessLeague();
    GeneratedPictures();
    ScriptedAnswerer answers;
    ScreensReset reset;
    // No screen may be registered here: the last step of this test relies on there being nothing
    // to open for a played match.
    UnregisterScreens();
    Season();
    auto& g = Game();

    Tpratelf popup;
    popup.show();
    QApplication::processEvents();
    auto* grid = popup.pratelsg;
    EXPECT_EQ(grid->cellText(0, 0), QStringLiteral("Soupeř"));
    EXPECT_EQ(grid->cellText(1, 2), QStringLiteral("3:1"));
    EXPECT_EQ(grid->cellText(2, 2), QStringLiteral("0:2"));  // own goals first away too
    EXPECT_EQ(grid->cellText(2, 1), QStringLiteral("Venku"));
    EXPECT_EQ(grid->cellText(3, 2), QStringLiteral("-:-"));
    EXPECT_EQ(grid->cellText(6, 0), QStringLiteral("Žádný soupeř"));
    EXPECT_EQ(grid->selectedRowIndex(), 3);
    EXPECT_EQ(popup.action, FriendlyAction::Cancel);
    EXPECT_TRUE(popup.dzub->isVisible());
    tlvtest::SaveScreenshot(&popup, "friendlies_popup");

    // For rows 1 to 6. An opponent gives Show once played and Cancel before that; without an
    // opponent, NotPlayed gives Arrange, and a day already past gives None.
    const FriendlyAction actions[] = {FriendlyAction::Show,   FriendlyAction::Show, FriendlyAction::Cancel,
                                      FriendlyAction::Cancel, FriendlyAction::Arrange, FriendlyAction::None};
    for (int n = 1; n <= 6; ++n) {
        grid->selectRow(n);
        popup.pratelsgClick();
        EXPECT_EQ(popup.action, actions[n - 1]) << n;
        EXPECT_EQ(popup.dzub->isVisible(), actions[n - 1] != FriendlyAction::None) << n;
    }

    // "Ne" keeps it; "Ano" empties both clubs' slot 3.
    answers.answer("Ne");
    // The loop ended on row 6 with no action. Selecting row 3 is enough for the button to cancel
    // that match, so the action of row 6 does not linger.
    grid->selectRow(3);
    popup.dzubClick();
    EXPECT_EQ(g.WorkTeam.Friendlies[3].OpponentKey.str(), "club4");
    // No reply is queued for this second question, and the cancel goes through: the answerer
    // agrees when it has no script.
    popup.dzubClick();
    ASSERT_EQ(answers.messages().size(), 2u);
    EXPECT_EQ(answers.messages()[1].title, "Zrušit zápas");
    EXPECT_EQ(answers.messages()[1].text, "Opravdu chcete zrušit toto přátelské utkání?");
    EXPECT_TRUE(g.WorkTeam.Friendlies[3].OpponentKey.empty());
    EXPECT_TRUE(g.WorkTeam.Friendlies[3].NotPlayed);
    EXPECT_TRUE(g.LeagueTeams[4].Friendlies[3].OpponentKey.empty());
    EXPECT_TRUE(g.LeagueTeams[4].Friendlies[3].Venue.empty());
    EXPECT_EQ(grid->cellText(3, 0), QStringLiteral("Žádný soupeř"));
    EXPECT_EQ(grid->cellText(3, 1), QString());
    EXPECT_EQ(popup.action, FriendlyAction::Arrange);

    // Abroad: only the user's entry knows of it.
    const Ttym before = g.LeagueTeams[2];
    // This opponent's league is ger1, so no club here holds a matching entry. Club 2 is compared
    // whole to show that the cancel does not reach into the league.
    grid->selectRow(4);
    popup.dzubClick();
    EXPECT_TRUE(g.WorkTeam.Friendlies[4].OpponentKey.empty());
    EXPECT_TRUE(g.LeagueTeams[2] == before);

    // No details screen: showing does nothing.
    grid->selectRow(1);
    popup.dzubClick();
    EXPECT_TRUE(popup.isVisible());
    popup.zpetbClick();
    EXPECT_FALSE(popup.isVisible());
}

TEST(FriendliesPopup, ArrangeAndShowThroughTheirScreens) {
    tlvtest::BusinessLeague();
    GeneratedPictures();
    ScriptedAnswerer answers;
    ScreensReset reset;
    UnregisterScreens();
    Season();
    auto& g = Game();
    Tpratelf popup;
    bool hiddenMeanwhile = false;
    bool arrange = true;
    // Takes the place of the team picker and runs inside dzubClick. The popup passes the request
    // in TeamPickerMode and FriendlySlot; the picker reports a choice by writing the friendly into
    // WorkTeam and setting the mode to "ok".
    RegisterScreen("Tvybligf", [&] {
        hiddenMeanwhile = !popup.isVisible();
        EXPECT_EQ(g.TeamPickerMode.str(), "prat");
        EXPECT_EQ(int(g.FriendlySlot), 5);
        // Leaves the mode at "prat", as a picker closed without a choice does. The popup must
        // still clear it afterwards.
        if (!arrange) return;
        Arranged(g.WorkTeam.Friendlies[5], "club7", "Klub 7", g.CurrentLeague.Key.str(), "Doma");
        g.TeamPickerMode = "ok";
    });
    TMatchSides shown;
    int shownRound = 0;
    std::string shownMode;
    RegisterScreen("Tdetailyf", [&] {
        // Copied while the screen is open, because the popup resets ShownRound and MatchScreenMode
        // once it returns.
        shown = g.LastMatch.Sides;
        shownRound = g.ShownRound;
        shownMode = g.MatchScreenMode.str();
    });
    popup.show();
    QApplication::processEvents();

    // Leaving the picker without a choice keeps the row.
    arrange = false;
    popup.pratelsg->selectRow(5);
    popup.pratelsgClick();
    popup.dzubClick();
    EXPECT_TRUE(hiddenMeanwhile);
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.pratelsg->cellText(5, 0), QStringLiteral("Žádný soupeř"));
    EXPECT_EQ(popup.action, FriendlyAction::Arrange);
    EXPECT_EQ(g.TeamPickerMode.str(), "");
    arrange = true;
    // Row 5 is still selected and its action is still Arrange, so the button can be pressed again
    // without a new selection.
    popup.dzubClick();
    EXPECT_EQ(popup.pratelsg->cellText(5, 0), QStringLiteral("Klub 7"));
    EXPECT_EQ(popup.pratelsg->cellText(5, 1), QStringLiteral("Doma"));
    EXPECT_EQ(popup.pratelsg->cellText(5, 2), QStringLiteral("-:-"));
    EXPECT_EQ(popup.action, FriendlyAction::Cancel);
    EXPECT_EQ(g.TeamPickerMode.str(), "");

    popup.pratelsg->selectRow(2);
    popup.pratelsgClick();
    popup.dzubClick();
    EXPECT_EQ(shownRound, 2);
    EXPECT_EQ(shownMode, "prat");
    EXPECT_EQ(int(shown[1].Shots), 11);
    EXPECT_EQ(int(g.ShownRound), 0);
    EXPECT_EQ(g.MatchScreenMode.str(), "");
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.pratelsg->cellText(5, 0), QStringLiteral("Klub 7"));  // not filled again
    popup.zpetbClick();
}

// Another club's popup offers only the played friendlies; after the tenth
// friendly day row 10 is selected.
TEST(FriendliesPopup, AnotherClubAndTheSeasonsEnd) {
    tlvtest::BusinessLeague();
    GeneratedPictures();
    ScriptedAnswerer answers;
    Season();
    auto& g = Game();
    Ttym& other = g.LeagueTeams[4];
    Arranged(other.Friendlies[1], "club9", "Klub 9", g.CurrentLeague.Key.str(), "Venku");
    Played(other.Friendlies[1], 1, 1);
    other.Friendlies[2].NotPlayed = true;
    // Replaces the user's club that Season put into WorkTeam, once the other club's slots are
    // complete.
    g.WorkTeam = other;
    g.FriendlyNumber = 11;
    Tpratelf popup;
    popup.show();
    EXPECT_EQ(popup.pratelsg->selectedRowIndex(), 10);
    // Slot 2 is open and slot 3 holds the match with the user's club that Season arranged. In the
    // user's own popup such slots give Arrange and Cancel; here both give None.
    struct Case {
        int slot;
        FriendlyAction action;
    } cases[] = {{1, FriendlyAction::Show}, {2, FriendlyAction::None}, {3, FriendlyAction::None}};
    for (const auto& c : cases) EXPECT_EQ(FriendlyActionFor(c.slot), c.action) << c.slot;
    popup.zpetbClick();
}
