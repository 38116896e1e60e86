// The season calendar screen on a generated-world club: the main menu's
// programme in the first two columns, the opponents beside them with their
// crests, the current day selected with the days after it in view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <set>

#include "common/screenshots.h"
#include "common/tempdir.h"
#include "competitions/calendar.h"
#include "competitions/screens/rozpis.h"
#include "dayengine/league_fixture.h"
#include "integration/play_fixture.h"
#include "platform/core/asker.h"
#include "platform/core/random.h"
#include "shell/mainmenu.h"
#include "ui/swapimage.h"
#include "world/names.h"
#include "world/pictures.h"

using namespace tlv;

namespace {

bool RowInView(GameGrid* grid, int row) {
    const QRect r = grid->visualRect(grid->model()->index(row, 0));
    return r.isValid() && r.top() >= 0 && r.bottom() <= grid->viewport()->height();
}

// A generated-world club a few weeks into its season, its programme laid
// out as the main menu lays it out.
void ClubAFewWeeksIn(tlvtest::TempDir& temp) {
    FixedSeedScope fixed(31);
    tlvtest::NewGame("cze1", 2);
    SetArchivePaths(ProgramFolder(), temp.path());
    Game().SimulationMode = true;
    {
        ScriptedAnswerer answers;
        tlvtest::PlayDays(14);
    }
    Game().SimulationMode = false;
    // The fourth friendly arranged, as the friendlies planner leaves it.
    GameState& g = Game();
    TFriendlyMatch& f = g.UserTeam().Friendlies[4];
    f.OpponentKey = g.LeagueTeams[g.UserTeamSlot == 7 ? 8 : 7].Key;
    f.OpponentName = g.LeagueTeams[g.UserTeamSlot == 7 ? 8 : 7].Name;
    BuildMainMenuProgramme();
}

}  // namespace

TEST(SeasonCalendarScreen, ShowsTheMainMenuProgrammeWithOpponentsAndCrests) {
    tlvtest::TempDir temp;
    ClubAFewWeeksIn(temp);
    const auto& g = Game();
    const SeasonProgramme& programme = CurrentProgramme();
    Trozpisf screen;
    screen.show();
    QApplication::processEvents();
    GameGrid* grid = screen.grid();

    // Rows and the first two columns are the main menu's, the third the
    // calendar's lookups, row by row.
    ASSERT_EQ(grid->rowCount(), programme.GridRows);
    ASSERT_GT(int(programme.Rows.size()), 60);
    EXPECT_EQ(grid->cellText(0, 0), QString::fromUtf8("Druh utkání"));
    EXPECT_EQ(grid->cellText(0, 2), QString::fromUtf8("Soupeř"));
    const CalendarOpponents opponents = BuildCalendarOpponents();
    ASSERT_EQ(opponents.Names.size(), programme.Rows.size());
    int leagueRounds = 0, friendlies = 0;
    for (int r = 1; r < int(programme.Rows.size()); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(grid->cellText(r, 0).toStdString(), programme.Rows[std::size_t(r)].Competition);
        EXPECT_EQ(grid->cellText(r, 1).toStdString(), programme.Rows[std::size_t(r)].Round);
        EXPECT_EQ(grid->cellText(r, 2).toStdString(), opponents.Names[std::size_t(r)]);
        if (programme.DayCodes[std::size_t(r - 1)] == 'p' && ++friendlies == 4)
            EXPECT_EQ(grid->cellText(r, 2).toStdString(), g.UserTeam().Friendlies[4].OpponentName.str());
        if (programme.DayCodes[std::size_t(r - 1)] == 'l') {
            ++leagueRounds;
            // The league day's opponent is the club the venue table names.
            const int slot = g.ClubVenues[g.UserTeamSlot][leagueRounds].Opponent;
            EXPECT_EQ(grid->cellText(r, 2).toStdString(), g.LeagueTeams[slot].Name.str());
        }
    }
    EXPECT_EQ(leagueRounds, g.CurrentLeague.rounds());
    EXPECT_GE(friendlies, 4);
    for (int r = int(programme.Rows.size()); r < grid->rowCount(); ++r) EXPECT_TRUE(grid->cellText(r, 2).isEmpty());

    // Today is selected, and the nine days after it are in view.
    EXPECT_EQ(grid->selectedRowIndex(), int(g.SeasonDay));
    EXPECT_TRUE(RowInView(grid, g.SeasonDay));
    EXPECT_TRUE(RowInView(grid, g.SeasonDay + 9));

    // The crest hook: the opponent's 16-pixel crest at the cell's left - 1,
    // the name behind it.
    int crestRow = 0;
    const QImage* crest = nullptr;
    for (int r = 1; r < grid->rowCount() && !crest; ++r)
        if (const QImage* c = GetCrest(grid->cellText(r, 2).toStdString(), 16); c && !c->isNull()) {
            crestRow = r;
            crest = c;
        }
    ASSERT_NE(crest, nullptr) << "no opponent with a crest";
    QImage cell(240, 19, QImage::Format_RGB32);
    cell.fill(Qt::magenta);
    {
        QPainter p(&cell);
        ASSERT_TRUE(grid->drawHook(&p, QRect(1, 0, 226, 18), crestRow, 2));
        // Other columns and the heading are the grid's own.
        EXPECT_FALSE(grid->drawHook(&p, QRect(1, 0, 226, 18), crestRow, 1));
    }
    int crestPixels = 0, textPixels = 0;
    const QImage c32 = crest->convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < c32.height() && y < 19; ++y)
        for (int x = 0; x < c32.width(); ++x)
            if (qAlpha(c32.pixel(x, y)) == 255 && cell.pixel(x, y) == c32.pixel(x, y)) ++crestPixels;
    for (int y = 0; y < 19; ++y)
        for (int x = 18; x < 240; ++x)
            if (cell.pixel(x, y) != QColor(Qt::magenta).rgb()) ++textPixels;
    EXPECT_GT(crestPixels, 40);
    EXPECT_GT(textPixels, 20);

    // Pictures: the background and the back button with its hover form.
    EXPECT_EQ(screen.backButton()->Obrazek1, ButtonsPath + "b_zpet.gif");
    EXPECT_EQ(screen.backButton()->Obrazek2, ButtonsPath + "b_zpet_over.gif");
    EXPECT_FALSE(screen.backButton()->pixmap().isNull());
    const auto* background = screen.findChild<QLabel*>("pozadi");
    ASSERT_NE(background, nullptr);
    EXPECT_FALSE(background->pixmap().isNull());
    tlvtest::SaveScreenshot(&screen, "season_calendar");

    // Only the back button closes it.
    screen.close();
    EXPECT_TRUE(screen.isVisible());
    screen.zpetbClick();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_TRUE(background->pixmap().isNull());
}

// After the Champions League's group draw the calendar names the user's three
// group opponents on the six group days (each twice) and his next national
// cup opponent on its day.
TEST(SeasonCalendarScreen, AfterTheGroupDrawShowsTheDrawnOpponents) {
    tlvtest::TempDir temp;
    FixedSeedScope fixed(31);
    tlvtest::NewGame("cze1", 6);
    SetArchivePaths(ProgramFolder(), temp.path());
    GameState& g = Game();
    g.SimulationMode = true;
    {
        ScriptedAnswerer answers;
        for (int d = 0; d < 80 && g.ChampionsLeagueStage < 9; ++d) tlvtest::PlayDays(1);
    }
    g.SimulationMode = false;
    ASSERT_EQ(int(g.ChampionsLeagueStage), 9);
    const std::string me = g.UserTeam().Name.str();
    std::multiset<std::string> group;
    for (int grp = 1; grp <= 8 && group.empty(); ++grp)
        for (int r = 1; r <= 4; ++r)
            if (g.ChampionsLeagueGroups[grp][r].TeamName.str() == me)
                for (int o = 1; o <= 4; ++o)
                    if (o != r) group.insert(g.ChampionsLeagueGroups[grp][o].TeamName.str());
    ASSERT_EQ(group.size(), 3u) << me << " is not in a group";
    BuildMainMenuProgramme();
    const SeasonProgramme& programme = CurrentProgramme();
    Trozpisf screen;
    screen.show();
    QApplication::processEvents();
    GameGrid* grid = screen.grid();
    std::multiset<std::string> shown;
    int championsDays = 0, cupDays = 0;
    bool cupShown = false;
    for (int r = 1; r < int(programme.Rows.size()); ++r) {
        const char code = programme.DayCodes[std::size_t(r - 1)];
        const std::string text = grid->cellText(r, 2).toStdString();
        if (code == 'c' && ++championsDays >= 9 && championsDays <= 14) shown.insert(text);
        if (code == 'n' && cupDays++ == g.NationalCupRound) {
            EXPECT_EQ(text, CupStageOpponentName(g.NationalCupMatches[g.NationalCupRound]));
            cupShown = !text.empty();
        }
    }
    std::multiset<std::string> twice;
    for (const auto& name : group) twice.insert({name, name});
    EXPECT_EQ(shown, twice);
    EXPECT_TRUE(cupShown) << "the user's next national cup tie";
    tlvtest::SaveScreenshot(&screen, "season_calendar_after_group_draw");
    screen.zpetbClick();
}

TEST(SeasonCalendarScreen, ADayBeyondTheLastRowSelectsTheLastRow) {
    tlv::testing::MakeLeague(16, 2);
    BuildMainMenuProgramme();
    Trozpisf screen;
    for (int day : {3, 120}) {
        SCOPED_TRACE(day);
        Game().SeasonDay = day;
        screen.show();
        QApplication::processEvents();
        const int last = screen.grid()->rowCount() - 1;
        EXPECT_EQ(screen.grid()->selectedRowIndex(), std::min(day, last));
        EXPECT_TRUE(RowInView(screen.grid(), std::min(day, last)));
        screen.zpetbClick();
    }
}

TEST(SeasonCalendarScreen, AnUnknownQualifierNationIsToldAndTheScreenStaysUsable) {
    tlv::testing::MakeLeague(16, 2);
    auto& g = Game();
    Nationalities()["DEF"] = "Defsko";
    g.UserTeamSlot = 25;
    g.QualifierGroups[1].Teams[1].CountryCode = "TST";
    g.QualifierGroups[1].Teams[2].CountryCode = "XYZ";
    g.QualifierGroups[2].Teams[1].CountryCode = "DEF";
    g.QualifierGroups[2].Teams[2].CountryCode = "TST";
    tlv::testing::SetTemplate({"r", "l", "r"});
    BuildMainMenuProgramme();
    ScriptedAnswerer answers;
    Trozpisf screen;
    screen.show();
    QApplication::processEvents();
    ASSERT_EQ(answers.messages().size(), 1u);
    EXPECT_EQ(answers.messages()[0].title, "Program sezóny");
    EXPECT_EQ(answers.messages()[0].text, "Zeme XYZ neni v narodnich tymech");
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(screen.grid()->cellText(1, 2), "");
    EXPECT_EQ(screen.grid()->cellText(3, 2), "Defsko");
    screen.zpetbClick();
    EXPECT_FALSE(screen.isVisible());
    Nationalities().erase("DEF");
}

TEST(SeasonCalendarScreen, TheProgrammeCommandShowsTheOneFormOfTheRun) {
    tlv::testing::MakeLeague(16, 2);
    BuildMainMenuProgramme();
    RegisterCalendarScreen();
    Trozpisf* form = rozpisf();
    int shown = 0;
    for (int i = 0; i < 2; ++i) {
        // The screen runs until its back button; press it once it is up.
        QTimer::singleShot(0, form, [&] {
            if (form->isVisible()) ++shown;
            form->zpetbClick();
        });
        MenuItemClick(42);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(rozpisf(), form);  // hidden, not freed
    }
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(form->grid()->cellText(1, 1).toStdString(), CurrentProgramme().Rows[1].Round);
    UnregisterScreens();
}
