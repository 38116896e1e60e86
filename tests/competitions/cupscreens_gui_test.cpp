// The competition screens offscreen on the generated world: a new game of a
// top division played into the season, each screen shown with its pictures,
// texts and buttons, its clicks going through to the logic.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include "common/screenshots.h"
#include "competitions/cupscreen.h"
#include "competitions/screens/cupviews.h"
#include "competitions/screens/poharyf.h"
#include "competitions/screens/register.h"
#include "competitions/screens/seasonviews.h"
#include "dayengine/national.h"
#include "dayengine/world_access.h"
#include "integration/play_fixture.h"
#include "platform/core/folders.h"
#include "platform/widgets/fonts.h"
#include "squad/screens/nompoolf.h"
#include "world/busy.h"
#include "world/names_format.h"
#include "world/pictures.h"

using namespace tlv;
using tlvtest::SaveScreenshot;

namespace {

// Every test gets its own new game played 30 days on, so draws, results and tables come from the
// day engine. The tests then set the shared fields that a screen reads, build the screen and call
// its click handlers directly.
class CompetitionScreens : public ::testing::Test {
protected:
    void SetUp() override {
        // The seed holds until the end of SetUp and so covers both the new game and the days
        // played, which makes the season repeatable.
        FixedSeedScope fixed(7);
        SetProgramFolder(TALVORA_PROGRAM_FOLDER);
        // Must follow SetProgramFolder, because the path passed here is read back from it.
        SetArchivePaths(ProgramFolder(), TempFolder());
        tlvtest::NewGame("cze1", 3);
        tlvtest::PlayDays(30);
        // Messages raised during the 30 days are dropped, so a test can count its own from zero.
        answerer.clear();
    }
    // These fields and handlers outlive the test. The registered handlers refer to local variables
    // of the test body, so they may not stay behind.
    void TearDown() override {
        Day().CompetitionCode.clear();
        Game().CupScreenStage = 0;
        UnregisterScreens();
    }
    // Collects the messages the screens raise. As a member it exists before SetUp runs, in time
    // for messages from playing the days.
    ScriptedAnswerer answerer;
};

// The label must exist: findChild returns null for an unknown name, and the pointer is used at
// once.
bool HasPicture(QLabel* l) { return !l->pixmap().isNull(); }
// A picture shown whole: not larger than its control, so none of it is cut.
void ExpectWholeInside(QLabel* l) {
    // A failed ASSERT leaves only this helper and the calling test goes on; here it keeps the
    // lines below from using a null label or an empty picture.
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(HasPicture(l));
    EXPECT_LE(l->pixmap().width(), l->width());
    EXPECT_LE(l->pixmap().height(), l->height());
}

// Showing a widget leaves work in the event queue. Running the queue once lets that work finish
// before the checks look at the screen.
template <typename Screen>
void Show(Screen& s) {
    s.show();
    QApplication::processEvents();
}

}  // namespace

TEST_F(CompetitionScreens, CupsScreenStagesArrowsAndTheMatchButton) {
    auto& g = Game();
    for (const std::string code : {"np", "sp", "ptlv", "lm", "pu", "rt", "prat"}) {
        Day().CompetitionCode = code;
        // The screen takes its competition and stage from the game, so both are set before it is
        // built. A progress of 0 is lifted to 1, except for "np", whose stage 0 exists; the clamp
        // then keeps the number within the last stage.
        g.CupScreenStage = ClampCupStage(code, std::max(CupProgress(code), code == "np" ? 0 : 1));
        Tpoharyf screen;
        Show(screen);
        ASSERT_FALSE(screen.closedItself()) << code;
        EXPECT_TRUE(HasPicture(screen.findChild<QLabel*>("pozadi"))) << code;
        EXPECT_TRUE(HasPicture(screen.findChild<QLabel*>("iliga"))) << code;
        // The view is built again from the same code and stage and serves as the expectation, so
        // the test compares the widgets with the logic without knowing what the season brought.
        const CupStageView v = BuildCupStageView(code, g.CupScreenStage);
        if (!v.title.empty()) EXPECT_EQ(screen.heading()->text().toStdString(), v.title) << code;
        // The title is Impact 24 pixels high, smaller only where a long one
        // would not fit its place.
        const QString title = screen.heading()->text();
        if (QFontMetrics(PixelFont("Impact", 24)).horizontalAdvance(title) <= screen.heading()->width())
            EXPECT_EQ(screen.heading()->font().pixelSize(), 24) << code;
        // Whatever size was chosen, the text has to fit. Together with the check above this allows
        // a smaller font only when 24 pixels would be too wide.
        EXPECT_LE(QFontMetrics(screen.heading()->font()).horizontalAdvance(screen.heading()->text()),
                  screen.heading()->width())
            << code;
        // The grid has one row more than the view, since its row 0 is the header.
        EXPECT_EQ(screen.grid()->rowCount(), int(v.rows.size()) + 1) << code;
        EXPECT_EQ(screen.grid()->cellText(0, 0).toStdString(), v.header[0]) << code;
        EXPECT_EQ(screen.leftArrow()->isVisibleTo(&screen), v.arrows) << code;
        EXPECT_EQ(screen.groupsButton()->isVisibleTo(&screen), v.groupsButton) << code;
        EXPECT_EQ(screen.nominationsButton()->isVisibleTo(&screen), v.nominationsButton) << code;
        EXPECT_FALSE(screen.backButton()->pixmap().isNull()) << code;
        SaveScreenshot(&screen, "Tpoharyf_" + code);
        screen.zpetbClick();
    }
    // The right arrow on an undrawn Champions League stage: the message, the
    // stage unchanged.
    Day().CompetitionCode = "lm";
    // Walks forward while the next stage has a first match and stops at the last drawn one: with
    // matches in stages 2 and 3 but none in 4 it ends at 3. The limit of 21 keeps undrawn + 1
    // within the final.
    int undrawn = 1;
    while (undrawn < 21 && !g.ChampionsLeagueMatches[undrawn + 1][1].Teams[1].TeamName.empty()) ++undrawn;
    // At the final the right arrow gives no message, so the check needs a stage before it.
    ASSERT_LT(undrawn, 21);
    g.CupScreenStage = undrawn;
    Tpoharyf screen;
    Show(screen);
    screen.SpinButton1UpClick();
    ASSERT_EQ(answerer.messages().size(), 1u);
    EXPECT_EQ(answerer.messages()[0].title, "Liga mistrů");
    EXPECT_EQ(answerer.messages()[0].text, kStageNotDrawn);
    EXPECT_EQ(int(g.CupScreenStage), undrawn);
    // Stage 1 is the floor of "lm", where the left arrow would change nothing.
    if (undrawn > 1) {
        screen.SpinButton1DownClick();
        EXPECT_EQ(int(g.CupScreenStage), undrawn - 1);
        EXPECT_EQ(screen.heading()->text().toStdString(), CupStageTitle("lm", undrawn - 1));
    }
    // Another club's unplayed match: the watch mark switches in the record.
    const int stage = g.CupScreenStage;
    // The stage is read back because the left arrow may just have lowered it; rows and records
    // must belong to the stage on the screen.
    const CupStageView v = BuildCupStageView("lm", stage);
    for (int r = 1; r <= int(v.rows.size()); ++r) {
        // Passes over the user's own unplayed match, which has no button, and played matches,
        // whose button opens the details instead of switching the mark. If no row is left, nothing
        // is checked here.
        if (!CupMatchButtonOf("lm", stage, r).visible || CupMatchButtonOf("lm", stage, r).played) continue;
        screen.grid()->selectRow(r);
        screen.pohsgClick();
        const int before = g.ChampionsLeagueMatches[stage][r].Watch;
        screen.ukazatbClick();
        EXPECT_NE(int(g.ChampionsLeagueMatches[stage][r].Watch), before);
        screen.ukazatbClick();
        // The second click must bring back the earlier value, so the button is a switch and not a
        // one-way mark.
        EXPECT_EQ(int(g.ChampionsLeagueMatches[stage][r].Watch), before);
        break;
    }
    screen.zpetbClick();
    // Simulated: closed at once.
    g.SimulationMode = true;
    {
        Tpoharyf simulated;
        Show(simulated);
        EXPECT_TRUE(simulated.closedItself());
    }
    // TearDown does not reset this flag, so it is done here.
    g.SimulationMode = false;
}

TEST_F(CompetitionScreens, GroupTablesScorersAndClubMatches) {
    auto& g = Game();
    Day().CompetitionCode = "lm";
    g.GroupTablesMode = "I";
    {
        // False gives the tables of the competition in Day(), here "lm" and below "rt"; true gives
        // the Europa League whatever that code is.
        TGroupTablesForm screen(false);
        Show(screen);
        EXPECT_EQ(screen.heading()->text().toStdString(), "Liga mistrů - Skupiny");
        // Eight groups fill eight tables, and the letter in the corner follows the number: table 3
        // is C.
        for (int k = 1; k <= 8; ++k) EXPECT_TRUE(screen.table(k)->isVisibleTo(&screen)) << k;
        EXPECT_EQ(screen.table(3)->cellText(0, 0).toStdString(), "C");
        EXPECT_TRUE(HasPicture(screen.findChild<QLabel*>("pozadi")));
        SaveScreenshot(&screen, "Tlmtabsf_lm");
        screen.Button1Click();
    }
    g.GroupTablesMode = "";
    Day().CompetitionCode = "rt";
    // The code belongs to the running game and is put back after the block that forces "me".
    const std::string code = g.TournamentCode.str();
    g.TournamentCode = "me";
    {
        TGroupTablesForm screen(false);
        Show(screen);
        // Under "me" the tables are not filled in order: table 1 stays hidden, and group B stands
        // in table 6 and not in table 2.
        EXPECT_FALSE(screen.table(1)->isVisibleTo(&screen));
        EXPECT_TRUE(screen.table(2)->isVisibleTo(&screen));
        EXPECT_EQ(screen.table(6)->cellText(0, 0).toStdString(), "B");
        SaveScreenshot(&screen, "Tlmtabsf_me");
        screen.Button1Click();
    }
    g.TournamentCode = code;
    {
        // The Europa League's grids have no header: the group's leader in
        // row 0 is drawn, crested and highlighted like the runner-up.
        const auto groups = g.EuropaLeagueGroups;
        const std::string user = g.UserTeam().Name.str();
        g.EuropaLeagueGroups[1][1].TeamName = user;
        g.EuropaLeagueGroups[1][1].CountryCode = "CZE";
        // Points fall with the place, 9 before 6, so the user's club is the leader by place and by
        // points alike.
        g.EuropaLeagueGroups[1][1].Points = 9;
        g.EuropaLeagueGroups[1][2].TeamName = "FC Vania";
        g.EuropaLeagueGroups[1][2].Points = 6;
        TGroupTablesForm screen(true);
        Show(screen);
        EXPECT_EQ(screen.heading()->text().toStdString(), "Evropská liga - Skupiny");
        // Four clubs and no header make four rows, so row 0 already holds a club.
        EXPECT_EQ(screen.table(12)->rowCount(), 4);
        GameGrid* grid = screen.table(1);
        EXPECT_EQ(grid->cellText(0, 1).toStdString(), user);
        // The viewport is grabbed and not the whole grid, because visualRect counts from the
        // viewport's corner; a frame would shift every pixel read below.
        const QImage shot = grid->viewport()->grab().toImage();
        for (int row : {0, 1}) {
            // The point lies one pixel below the cell's top edge, above the digits, so it meets
            // the background colour and not the text.
            const QRect points = grid->visualRect(grid->model()->index(row, 3));
            EXPECT_EQ(shot.pixelColor(points.center().x(), points.top() + 1), WinColor(kGroupHighlight)) << row;
            // The leader's name in the user's yellow, not the header's white.
            if (row == 0) {
                // Smoothed letter edges mix colours, so the whole name is searched and one clearly
                // yellow pixel is enough. White has high blue as well and fails the last
                // condition.
                const QRect name = grid->visualRect(grid->model()->index(0, 1));
                bool yellow = false;
                for (int x = name.left() + 17; x < name.right(); ++x)
                    for (int y = name.top(); y < name.bottom(); ++y)
                        if (const QColor c = shot.pixelColor(x, y); c.red() > 200 && c.green() > 200 && c.blue() < 90)
                            yellow = true;
                EXPECT_TRUE(yellow);
            }
        }
        SaveScreenshot(&screen, "Tputabsf");
        screen.Button1Click();
        g.EuropaLeagueGroups = groups;
    }
    g.CupTableMode = "np";
    {
        Ttslmf screen;
        Show(screen);
        EXPECT_EQ(screen.grid()->cellText(0, 1).toStdString(), "Jméno hráče");
        EXPECT_TRUE(HasPicture(screen.findChild<QLabel*>("pozadi")));
        SaveScreenshot(&screen, "Ttslmf");
        screen.zpetbClick();
    }
    g.CupTableMode = "";
    // The screen shows the club in WorkTeam, so the user's club is copied there first and the
    // blank team is put back at the end.
    g.WorkTeam = g.UserTeam();
    {
        Tzapsf screen;
        Show(screen);
        // One row for each round of half a season: 16 clubs meeting twice give 15 * 1 = 15 rows
        // and the header, and four meetings would give 15 * 2 = 30.
        const int h = (g.CurrentLeague.TeamCount - 1) * (g.CurrentLeague.Meetings / 2);
        EXPECT_EQ(screen.grid()->rowCount(), h + 1);
        EXPECT_EQ(screen.grid()->cellText(0, 0).toStdString(), g.WorkTeam.ShortName.str() + " - Soupeři");
        // A round above 1 means that round 1 is over; without that the details button would have
        // nothing to show.
        ASSERT_GT(int(g.LeagueRound), 1);
        // The first round is played: its details open with its record.
        int shown = 0;
        RegisterScreen("Tdetailyf", [&] { shown = g.ShownRound; });
        // Row 0 is the header, so row 1 is round 1. A click in the first part offers only the
        // first details button.
        screen.grid()->selectRow(1);
        screen.cast1Click();
        EXPECT_TRUE(screen.firstDetails()->isVisibleTo(&screen));
        EXPECT_FALSE(screen.secondDetails()->isVisibleTo(&screen));
        screen.cast1bClick();
        EXPECT_EQ(shown, 1);
        SaveScreenshot(&screen, "Tzapsf");
        screen.zpetbClick();
    }
    g.WorkTeam = g.BlankTeam;
}

TEST_F(CompetitionScreens, FinalTablesPlannerNominationAndPool) {
    auto& g = Game();
    {
        Ttabulkyf screen;
        Show(screen);
        EXPECT_EQ(screen.heading()->text().toStdString(), FinalTablesCountryName(g.CurrentLeague.CountryCode.str()) +
                                                             " - Konečné tabulky");
        EXPECT_GT(screen.countryList()->count(), 1);
        // The starting country depends on the game, so the test compares the index before and
        // after the arrow and names no country.
        const int first = screen.countryList()->currentIndex();
        screen.SsiprightClick();
        EXPECT_NE(screen.countryList()->currentIndex(), first);
        EXPECT_NE(screen.heading()->text().toStdString(), "");
        // The country's badge is shown whole inside its place.
        ExpectWholeInside(screen.findChild<QLabel*>("iliga"));
        SaveScreenshot(&screen, "Ttabulkyf");
        screen.pokrbClick();
    }
    {
        Treppratf dialog(LoadFriendlyPlanner());
        dialog.show();
        QApplication::processEvents();
        EXPECT_GT(dialog.list(1)->count(), 10);
        // Nothing is chosen yet, so confirming is refused with a message and the dialog stays
        // open.
        dialog.pokrClick();
        ASSERT_EQ(answerer.messages().size(), 1u);
        EXPECT_EQ(answerer.messages()[0].text, "Musíte vybrat všech 10 soupeřů.");
        EXPECT_TRUE(dialog.isVisible());
        // Each list gets a different entry, 1 to 10, so no opponent is chosen twice. Index 10
        // needs at least eleven entries, which the count above makes sure of.
        for (int k = 1; k <= 10; ++k) dialog.list(k)->setCurrentIndex(k);
        SaveScreenshot(&dialog, "Treppratf");
        dialog.pokrClick();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(g.NationalFriendlyOpponents[10].empty());
    }
    const std::string country = g.CurrentLeague.CountryCode.str();
    // The squad must be nominated before the screen is built, since the screen only shows what is
    // stored.
    NominateNationalSquad(country, g.NationalTeam);
    g.TablesMode = "";
    // Gives squad places 1 to 3 to one player from each of three clubs: player 2 of club 1, player
    // 3 of club 2 and player 4 of club 3.
    for (int k = 1; k <= 3; ++k) g.LeagueTeams[k].Players[k + 1].NationalSquadPlace = SByte(k);
    {
        Tnominacf screen;
        Show(screen);
        EXPECT_EQ(screen.heading()->text().toStdString(), g.CurrentLeague.CountryName.str() + " - Nominace");
        EXPECT_EQ(screen.grid()->cellText(0, 12).toStdString(), "RG");
        // A name reads first name, one blank, surname: the stored first name
        // brings its own blank.
        int named = 0;
        // Places without a player are skipped, so the names are counted; otherwise an empty squad
        // would pass unnoticed.
        for (int r = 1; r <= 25; ++r) {
            const QString shown = screen.grid()->cellText(r, 0);
            if (shown.isEmpty()) continue;
            EXPECT_FALSE(shown.contains("  ")) << shown.toStdString();
            EXPECT_TRUE(shown.contains(' ')) << shown.toStdString();
            ++named;
        }
        EXPECT_GT(named, 0);
        ExpectWholeInside(screen.findChild<QLabel*>("iliga"));
        SaveScreenshot(&screen, "Tnominacf");
        screen.zpetbClick();
    }
    // Slot 25 is the national team, so from here on the user is its coach.
    g.UserTeamSlot = 25;
    answerer.clear();
    {
        // The busy screen covers the gathering and closes after the message.
        std::vector<std::string> busy;
        // Each hook notes how many messages had been raised when it was called. "show after 0" and
        // "close after 1" therefore prove the order: cover, message, uncover.
        SetBusyScreenHooks({[&] { busy.push_back("show after " + std::to_string(answerer.messages().size())); },
                            [&] { busy.push_back("close after " + std::to_string(answerer.messages().size())); },
                            {},
                            {}});
        Tnompoolf screen;
        Show(screen);
        // The hooks refer to the local list, so they are taken out before it goes out of scope.
        SetBusyScreenHooks({});
        EXPECT_EQ(busy, (std::vector<std::string>{"show after 0", "close after 1"}));
        EXPECT_TRUE(g.GameReady);
        ASSERT_EQ(answerer.messages().size(), 1u);
        EXPECT_EQ(answerer.messages()[0].title, "Nominace");
        EXPECT_GT(screen.grid()->rowCount(), 25);
        EXPECT_EQ(screen.grid()->cellText(0, 8).toStdString(), "LIGA");
        SaveScreenshot(&screen, "Tnompoolf");
        // Cleared, the squad is refused; the screen stays.
        screen.zrusbClick();
        EXPECT_EQ(screen.counter(0)->text().toStdString(), "0");
        screen.pokracbClick();
        // The opening message is still first in the list, so the refusal is read from its end.
        EXPECT_EQ(answerer.messages().back().text, kPoolRefusal);
        EXPECT_TRUE(screen.isVisible());
    }
}
