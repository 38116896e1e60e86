#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QListView>
#include <memory>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include "common/screenshots.h"
#include "common/tempdir.h"
#include "dayengine/dayservices.h"
#include "dayengine/menubackground.h"
#include "platform/core/asker.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "platform/core/folders.h"
#include "shell/mainmenu.h"
#include "shell/nationalhooks.h"
#include "shell/screens/mainmenu_screen.h"
#include "ui/scrolllabel.h"
#include "world/datafile.h"
#include "world/fingerprint.h"
#include "world/gamestate.h"
#include "world/pictures.h"
#include "world/savegame.h"

using namespace tlv;

namespace {
void Game18() {
    ResetGame();
    GameState& g = Game();
    g.LeagueCount = 1;
    g.CurrentLeague.Key = "abc1";
    g.CurrentLeague.Name = "Liga Abc";
    g.CurrentLeague.CountryCode = "abc";
    g.CurrentLeague.CountryName = "Abcánie";
    g.CurrentLeague.TeamCount = 18;
    g.CurrentLeague.Meetings = 2;
    g.Leagues.setLength(2);
    g.Leagues[1] = g.CurrentLeague;
    g.Leagues[1].Teams.setLength(19);
    for (int s = 1; s <= 18; ++s) {
        Ttym& t = g.LeagueTeams[s];
        t.Key = "abc" + std::to_string(s);
        t.Name = "FC Město " + std::to_string(s);
        t.ShortName = "Město " + std::to_string(s);
        t.Position = s;
        t.Points = 21 - s;
        t.Capacity = 12000;
        t.Money = 25400000;
        for (int p = 1; p <= 16; ++p) {
            t.Players[p].Name = "Jan ,Hráč" + std::to_string(p);
            t.Players[p].Position = p == 1 ? "B" : p <= 5 ? "O" : p <= 9 ? "Z" : "U";
        }
        t.Captain = t.Players[7].Name;
        g.Leagues[1].Teams[s].Key = t.Key;
        g.Leagues[1].Teams[s].Name = t.Name;
    }
    g.UserTeamSlot = 4;
    g.SeasonDay = 12;
    g.LeagueRound = 8;
    g.FriendlyNumber = 6;
    g.Career.Season = 1;
    g.Career.SeasonYear = 2031;
    g.NewsLines[1] = "Vítejte v nové sezóně!";
    g.ClubVenues[4][8].Opponent = 11;
    g.ClubVenues[4][8].Venue = "Doma";
    FileCache::Instance().Store("rozpis", DataFile::Read(JoinLogical(ProgramFolder(), "data\\rozpis.tlv")).Lines);
}
// The generated pictures and the 18-club game the main menu shows.
struct MenuWorld {
    tlvtest::TempDir temp;
    MenuWorld() {
        SetArchivePaths(ProgramFolder(), temp.path());
        CreatePictureCache();
        Game18();
    }
};
}  // namespace

TEST(MainMenuScreen, ShowsTheManagedClubAndOpensItsColumns) {
    MenuWorld world;
    Thlmenuf screen;
    screen.show();
    QTest::qWait(20);
    EXPECT_EQ(screen.label("tyml")->text().toStdString(), "FC MĚSTO 4");
    EXPECT_EQ(screen.label("mistol")->text().toStdString(), "4. místo, 17 bodů");
    EXPECT_EQ(screen.label("Lsezona")->text().toStdString(), "Sezóna  2031 / 2032:");
    EXPECT_FALSE(screen.label("penizel")->text().isEmpty());
    EXPECT_FALSE(screen.label("pristikolol")->text().isEmpty());
    // The menu's top row has its pictures; the columns are closed.
    ASSERT_NE(screen.menuItem(1), nullptr);
    EXPECT_FALSE(screen.menuItem(1)->pixmap().isNull());
    EXPECT_FALSE(screen.menuItem(21)->isVisible());
    QTest::mouseMove(screen.menuItem(2), QPoint(5, 5));
    QTest::qWait(10);
    EXPECT_TRUE(screen.menuItem(21)->isVisible());
    EXPECT_FALSE(screen.menuItem(21)->pixmap().isNull());
    // A screenshot of the finished hub for the record.
    QDir().mkpath(QString::fromStdString(ProgramFolder() + "/../screenshots"));
    screen.grab().save(QString::fromStdString(ProgramFolder() + "/../screenshots/mainmenu.png"));
    screen.hide();
}

// The end of a day now and then gives the menu another background: the open
// menu shows the archive's picture at once, under the menu's overlay.
TEST(MainMenuScreen, ARefreshedBackgroundIsShownAtOnce) {
    MenuWorld world;
    Thlmenuf screen;
    screen.show();
    QTest::qWait(20);
    // The game's hooks, as start-up installs them, for this test only.
    const auto services = Services();
    const auto menuServices = MainMenuServices();
    InstallNationalServices();
    auto* background = screen.findChild<QLabel*>("pozadi");
    ASSERT_NE(background, nullptr);
    ASSERT_EQ(MainMenu().Background, kStandardMenuBackground);
    const QImage standard = background->pixmap().toImage();
    ASSERT_FALSE(standard.isNull());
    FixedSeedScope fixed(5);
    int days = 0;
    while (days < 500 && MainMenu().Background == kStandardMenuBackground) {
        Services().RefreshMenuBackground();
        ++days;
    }
    const std::string entry = MainMenu().Background;
    ASSERT_NE(entry, kStandardMenuBackground) << "no other picture in " << days << " days";
    QImage picture, overlay;
    LoadPictureFromArchive(picture, MainMenuPicsPath, entry, 0);
    EXPECT_EQ(picture.size(), QSize(640, 480)) << entry;
    const QImage shown = background->pixmap().toImage();
    EXPECT_NE(shown, standard);
    // The overlay still lies on it: where it is opaque both show the same.
    LoadPictureFromArchive(overlay, MainPicsPath, "hlmenu_transparent.png", 0);
    overlay = overlay.convertToFormat(QImage::Format_ARGB32);
    int opaque = 0, same = 0;
    for (int y = 0; y < overlay.height() && y < 480; y += 4)
        for (int x = 0; x < overlay.width() && x < 640; x += 4)
            if (qAlpha(overlay.pixel(x, y)) == 255) {
                ++opaque;
                same += shown.pixel(x, y) == standard.pixel(x, y);
            }
    EXPECT_GT(opaque, 100);
    EXPECT_EQ(same, opaque);
    tlvtest::SaveImage(standard, "mainmenu_standard_background_layer");
    tlvtest::SaveImage(shown, "mainmenu_refreshed_background_layer");
    tlvtest::SaveScreenshot(&screen, "mainmenu_refreshed_background");
    Services() = services;
    MainMenuServices() = menuServices;
    screen.hide();
    MainMenu().Background = kStandardMenuBackground;
}

TEST(MainMenuScreen, WithoutNewsTheTickerIsClearedAndNoNewsIsShown) {
    MenuWorld world;
    Thlmenuf screen;
    screen.show();
    QTest::qWait(20);
    auto* ticker = screen.findChild<TNKScrollLabel*>();
    ASSERT_NE(ticker, nullptr);
    EXPECT_TRUE(ticker->Text().contains("Vítejte v nové sezóně!"));
    EXPECT_FALSE(screen.label("Lnews")->isVisible());

    // The day passed: the news is gone.
    Game().NewsLines[1] = "";
    RefreshMainMenu();
    screen.Redraw();
    EXPECT_TRUE(ticker->Text().isEmpty());
    EXPECT_TRUE(screen.label("Lnews")->isVisible());
    EXPECT_EQ(screen.label("Lnews")->text().toStdString(), "ŽÁDNÉ NOVINKY");

    // New news starts the ticker again.
    Game().NewsLines[1] = "Nová zpráva";
    RefreshMainMenu();
    screen.Redraw();
    EXPECT_TRUE(ticker->Text().contains("Nová zpráva"));
    EXPECT_FALSE(screen.label("Lnews")->isVisible());
    screen.hide();
}

TEST(MainMenuScreen, ALoadedGameOpensTheMainMenu) {
    tlvtest::TempDir temp, user;
    SetArchivePaths(ProgramFolder(), temp.path());
    CreatePictureCache();
    Game18();
    FileCache::Instance().Store("pohary", {});
    FileCache::Instance().Store("evropa", {});
    const std::string path = user.file("hra.svc");
    WriteSaveFile(path);
    ResetGame();
    FileCache::Instance().Clear();
    ReadSaveFile(path, false);
    LoadedGamePending() = true;
    Thlmenuf screen;
    screen.show();
    QTest::qWait(20);
    EXPECT_EQ(screen.label("tyml")->text().toStdString(), "FC MĚSTO 4");
    EXPECT_EQ(screen.label("mistol")->text().toStdString(), "4. místo, 17 bodů");
    EXPECT_FALSE(LoadedGamePending());
    EXPECT_FALSE(Game().Career.Seasons[1].LoadedGamesLog[1].NextRound.empty());  // the day is logged
    screen.hide();
}

// A save named without an extension gets ".svc", and the load dialog, which
// opens in the save folder with the saves' filter, lists it.
TEST(MainMenuScreen, ASaveNamedWithoutExtensionIsListedByTheLoadDialog) {
    tlvtest::TempDir temp, user;
    SetArchivePaths(ProgramFolder(), temp.path());
    CreatePictureCache();
    SetUserFolder(user.path());
    Game18();
    FileCache::Instance().Store("pohary", {});
    FileCache::Instance().Store("evropa", {});
    Game().UpdateCodeGuard = UpdateCodeGuardOf(Game().UpdateCode);
    const std::string folder = SaveFolder();
    MainMenuServices().chooseSaveFile = [&folder] { return folder + "/moje hra"; };
    SaveCommand();
    MainMenuServices().chooseSaveFile = nullptr;
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(folder + "/moje hra.svc")));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(folder + "/moje hra")));
    EXPECT_EQ(WithSaveExtension("a/b.c/moje hra"), "a/b.c/moje hra.svc");
    EXPECT_EQ(WithSaveExtension("a/hra.sav"), "a/hra.sav");

    std::unique_ptr<QFileDialog> save(MakeSaveGameDialog(nullptr, true));
    EXPECT_EQ(save->defaultSuffix(), QStringLiteral("svc"));
    std::unique_ptr<QFileDialog> load(MakeSaveGameDialog(nullptr, false));
    EXPECT_EQ(QDir(load->directory()).canonicalPath(), QDir(QString::fromStdString(folder)).canonicalPath());
    load->show();
    auto* list = load->findChild<QListView*>("listView");
    ASSERT_NE(list, nullptr);
    auto listed = [&] {
        for (int r = 0; r < list->model()->rowCount(list->rootIndex()); ++r)
            if (list->model()->index(r, 0, list->rootIndex()).data().toString() == QStringLiteral("moje hra.svc")) return true;
        return false;
    };
    for (int i = 0; i < 500 && !listed(); ++i) QTest::qWait(10);
    EXPECT_TRUE(listed());
    tlvtest::SaveScreenshot(load.get(), "load_dialog");
    load->hide();
    SetUserFolder("");
}

// The opponent's kit is drawn whole at the label's size and stays after the
// friendlies command; the news line is white, and "OPAKOVAT NOVINKY" stays
// offered after a screen was opened and closed.
TEST(MainMenuScreen, KitAndTickerSurviveTheScreensOpenedFromTheMenu) {
    MenuWorld world;
    Game().TeamKitsByName.set("FC Město 11", "zim;dresyrepre");
    Thlmenuf screen;
    screen.show();
    QTest::qWait(20);
    QLabel* kit = screen.findChild<QLabel*>("dresSoupere");
    ASSERT_NE(kit, nullptr);
    ASSERT_FALSE(kit->pixmap().isNull());
    EXPECT_EQ(kit->pixmap().size(), QSize(25, 25));
    const std::string archive = MainMenu().OpponentKitArchive;
    FriendliesCommand();  // the friendlies popup is not registered: it is skipped
    screen.Redraw();
    EXPECT_EQ(MainMenu().OpponentKitArchive, archive);
    ASSERT_FALSE(kit->pixmap().isNull());
    EXPECT_EQ(kit->pixmap().size(), QSize(25, 25));

    // White text on the strip.
    TNKScrollLabel* ticker = screen.ticker();
    EXPECT_EQ(ticker->palette().color(QPalette::WindowText), QColor(Qt::white));
    ticker->TextX = 0;
    ticker->TimerTick();
    const QImage strip = ticker->grab().toImage();
    bool white = false;
    for (int x = 0; x < strip.width() && !white; ++x)
        for (int y = 0; y < strip.height() && !white; ++y) white = QColor(strip.pixel(x, y)).lightness() > 230;
    EXPECT_TRUE(white);

    // The news scrolled out; a screen opened and closed redraws the menu,
    // which keeps the offer to repeat.
    ticker->TextX = -100000;  // the text has scrolled out
    ticker->TimerTick();
    EXPECT_FALSE(ticker->Active());
    // Nothing of the old line stays under "OPAKOVAT NOVINKY".
    const QImage cleared = ticker->grab().toImage();
    bool leftover = false;
    for (int x = 0; x < cleared.width() && !leftover; ++x)
        for (int y = 0; y < cleared.height() && !leftover; ++y) leftover = QColor(cleared.pixel(x, y)).lightness() > 230;
    EXPECT_FALSE(leftover);
    screen.Redraw();
    EXPECT_TRUE(screen.label("Lnews")->isVisible());
    EXPECT_EQ(screen.label("Lnews")->text().toStdString(), "OPAKOVAT NOVINKY");
    tlvtest::SaveScreenshot(&screen, "mainmenu_after_screen");
    QTest::mouseClick(screen.label("Lnews"), Qt::LeftButton);
    EXPECT_FALSE(screen.label("Lnews")->isVisible());
    EXPECT_TRUE(ticker->Active());
    screen.Redraw();
    EXPECT_FALSE(screen.label("Lnews")->isVisible());

    // A refresh with the same news starts the scrolled-out ticker again
    // instead of leaving the strip blank.
    ticker->OnScrollEnd();
    RefreshMainMenu();
    screen.Redraw();
    EXPECT_FALSE(screen.label("Lnews")->isVisible());
    EXPECT_TRUE(ticker->Active());
    EXPECT_EQ(ticker->TextX, ticker->width());
    screen.hide();
}

// The season's two gauges stand at their places with their captions, and
// show the refresh's values.
TEST(MainMenuScreen, TheTwoGaugesStandBesideTheirCaptions) {
    MenuWorld world;
    Thlmenuf screen;
    screen.show();
    QTest::qWait(20);
    const MainMenuView& v = MainMenu();
    QProgressBar* season = screen.completenessGauge();
    QProgressBar* points = screen.successGauge();
    EXPECT_EQ(season->geometry(), QRect(190, 212, 100, 12));
    EXPECT_EQ(points->geometry(), QRect(190, 226, 100, 12));
    EXPECT_EQ(screen.label("Label5")->text().toStdString(), "ÚPLNOST SEZÓNY:");
    EXPECT_EQ(screen.label("Label4")->text().toStdString(), "MOŽNÝCH BODŮ:");
    EXPECT_EQ(screen.label("Label5")->x(), 91);
    EXPECT_EQ(screen.label("Label4")->x(), 91);
    for (const char* caption : {"Label5", "Label4"}) {
        QLabel* l = screen.label(caption);
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << caption;
        EXPECT_LE(l->geometry().right(), season->x()) << caption;
    }
    ASSERT_GT(v.CompletenessMax, 0);
    EXPECT_EQ(season->maximum(), v.CompletenessMax);
    EXPECT_EQ(season->value(), v.CompletenessProgress);
    EXPECT_EQ(points->value(), v.SuccessGauge);
    EXPECT_EQ(points->text(), QString::number(v.SuccessGauge) + "%");
    tlvtest::SaveScreenshot(&screen, "mainmenu_gauges");
    screen.hide();
}

// A click on the next round opens the season programme; a click anywhere
// over the line-up opens the team screen.
TEST(MainMenuScreen, TheNextRoundAndTheLineupAreClickAreas) {
    MenuWorld world;
    int programmes = 0, teams = 0;
    auto saved = MainMenuServices().openProgramme;
    MainMenuServices().openProgramme = [&] { ++programmes; };
    RegisterScreen("Tsestf", [&] { ++teams; });
    {
        Thlmenuf screen;
        screen.show();
        QTest::qWait(20);
        auto* programme = screen.findChild<QLabel*>("Image3");
        auto* lineup = screen.findChild<QLabel*>("Image1");
        ASSERT_NE(programme, nullptr);
        ASSERT_NE(lineup, nullptr);
        EXPECT_EQ(programme->geometry(), QRect(8, 114, 280, 24));
        EXPECT_EQ(lineup->geometry(), QRect(520, 112, 120, 249));
        QTest::mouseClick(programme, Qt::LeftButton, {}, QPoint(200, 12));
        EXPECT_EQ(programmes, 1);
        QTest::mouseClick(lineup, Qt::LeftButton, {}, QPoint(60, 240));  // below the last row
        EXPECT_EQ(teams, 1);
        screen.hide();
    }
    MainMenuServices().openProgramme = saved;
    UnregisterScreens();
}

// Only what is under the mouse shows its highlighted picture: moving onto
// the picture menu or Continue puts the strip back, moving onto the strip
// puts Continue back; the national team's column ends inside the screen.
TEST(MainMenuScreen, OneHighlightAtATimeAndTheLastColumnFits) {
    MenuWorld world;
    Thlmenuf screen;
    screen.show();
    QTest::qWait(20);
    const MainMenuView& v = MainMenu();
    QTest::mouseMove(&screen, QPoint(200, 427));  // "MŮJ TÝM" on the strip
    QTest::qWait(10);
    EXPECT_EQ(v.ButsState, "Bmt");
    QTest::mouseMove(screen.menuItem(3), QPoint(5, 5));
    QTest::qWait(10);
    EXPECT_EQ(v.ButsState, "n");
    QTest::mouseMove(&screen, QPoint(580, 410));  // Continue
    QTest::qWait(10);
    EXPECT_EQ(v.NextState, "p");
    QTest::mouseMove(&screen, QPoint(280, 427));  // "TÝMY" on the strip
    QTest::qWait(10);
    EXPECT_EQ(v.NextState, "n");
    EXPECT_EQ(v.ButsState, "Bjt");
    QTest::mouseMove(&screen, QPoint(580, 410));
    QTest::qWait(10);
    EXPECT_EQ(v.ButsState, "n");
    QTest::mouseMove(screen.menuItem(6), QPoint(5, 5));
    QTest::qWait(10);
    EXPECT_EQ(v.NextState, "n");
    for (int tag = 61; tag <= 64; ++tag) {
        QLabel* item = screen.menuItem(tag);
        ASSERT_NE(item, nullptr) << tag;
        EXPECT_TRUE(item->isVisible()) << tag;
        EXPECT_LE(item->geometry().right(), 639) << tag;
    }
    tlvtest::SaveScreenshot(&screen, "mainmenu_repre_column");
    screen.hide();
}

// A command of a column that answers with a message (the league table in the
// first round) shows it over the menu with the column already closed.
TEST(MainMenuScreen, AColumnIsClosedBeforeItsCommandsMessage) {
    MenuWorld world;
    Game().LeagueRound = 1;
    Thlmenuf screen;
    screen.show();
    QTest::qWait(20);
    QTest::mouseMove(screen.menuItem(3), QPoint(5, 5));
    QTest::qWait(10);
    ASSERT_TRUE(screen.menuItem(31)->isVisible());
    std::vector<std::string> titles;
    bool columnShown = true;
    ScriptedAnswerer restoresTheHandler;
    SetMessageHandler([&](const std::string& title, const std::string&, const std::vector<std::string>& buttons) {
        titles.push_back(title);
        columnShown = screen.menuItem(31)->isVisible();
        return buttons.front();
    });
    QTest::mouseClick(screen.menuItem(31), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::qWait(10);
    ASSERT_EQ(titles, std::vector<std::string>{"Tabulka týmů"});
    EXPECT_FALSE(columnShown);
    screen.hide();
}

// The Continue picture reaches over the strip's last button ("TRH", which
// ends at x 469): the button is whole and answers its own click, and the
// transparent part of the picture beside the drawn button plays no day.
TEST(MainMenuScreen, TheStripsLastButtonIsNotUnderContinue) {
    MenuWorld world;
    Thlmenuf screen;
    screen.show();
    QTest::qWait(20);
    const int day = Game().SeasonDay;
    ScriptedAnswerer answers;
    OpenedScreens().clear();
    auto clickAt = [&screen](QPoint at) {
        QWidget* w = screen.childAt(at);
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(&screen, at));
        QTest::qWait(5);
    };
    clickAt({462, 427});  // the right end of "TRH", inside the Continue picture's box
    ASSERT_EQ(answers.messages().size(), 1u);
    EXPECT_EQ(answers.messages()[0].title, "Domácí trh hráčů");
    clickAt({460, 400});  // above the strip, beside the drawn button
    clickAt({470, 455});  // below the strip
    EXPECT_EQ(answers.messages().size(), 1u);
    EXPECT_TRUE(OpenedScreens().empty());
    EXPECT_EQ(Game().SeasonDay, day);
    tlvtest::SaveScreenshot(&screen, "mainmenu_strip_and_continue");
    // Under an open message box the menu is disabled: neither the strip,
    // nor Continue, nor a menu item answers a click.
    screen.setEnabled(false);
    clickAt({462, 427});
    clickAt({543, 451});
    QTest::mouseMove(screen.menuItem(3), QPoint(5, 5));
    QTest::mouseClick(screen.menuItem(3), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(answers.messages().size(), 1u);
    EXPECT_TRUE(OpenedScreens().empty());
    EXPECT_EQ(Game().SeasonDay, day);
    screen.setEnabled(true);
    screen.hide();
}

// "DOMLUVIT" lies inside the next round's click area: a click on it arranges
// the friendly (the club chooser opens), it does not open the programme.
TEST(MainMenuScreen, TheFriendlyLinkAnswersInsideTheProgrammeArea) {
    MenuWorld world;
    int programmes = 0;
    auto saved = MainMenuServices().openProgramme;
    MainMenuServices().openProgramme = [&] { ++programmes; };
    {
        Thlmenuf screen;
        screen.show();
        QTest::qWait(20);
        MainMenu().FriendlyLinkVisible = true;
        screen.Redraw();
        ScriptedAnswerer answers;
        OpenedScreens().clear();
        const QPoint at(262, 126);
        QWidget* w = screen.childAt(at);
        ASSERT_EQ(w, screen.label("domluvitL"));
        QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(&screen, at));
        EXPECT_EQ(programmes, 0);
        EXPECT_NE(std::find(OpenedScreens().begin(), OpenedScreens().end(), "Tvybligf"), OpenedScreens().end());
        screen.hide();
    }
    MainMenuServices().openProgramme = saved;
}

// The developer panel: a double-click on the club name shows it only in
// developer mode with "test.txt" in the program folder; then it stays.
TEST(MainMenuScreen, DeveloperPanelNeedsTheModeAndTheTestFile) {
    MenuWorld world;
    Thlmenuf screen;
    screen.show();
    QTest::qWait(20);
    const auto& panel = screen.developerPanel();
    const std::string program = ProgramFolder();
    tlvtest::TempDir folder;
    SetProgramFolder(folder.path());
    QTest::mouseDClick(screen.label("tyml"), Qt::LeftButton);
    EXPECT_FALSE(panel.SimSezonu->isVisible()) << "no developer mode";
    Game().DeveloperMode = true;
    QTest::mouseDClick(screen.label("tyml"), Qt::LeftButton);
    EXPECT_FALSE(panel.SimSezonu->isVisible()) << "no test.txt";
    QFile(QString::fromStdString(folder.file("test.txt"))).open(QIODevice::WriteOnly);
    QTest::mouseDClick(screen.label("tyml"), Qt::LeftButton);
    SetProgramFolder(program);
    for (QWidget* w : std::initializer_list<QWidget*>{panel.SpinButton1Up, panel.SpinButton1Down, panel.ulozitb, panel.Gauge1,
                                                      panel.spb, panel.SimSezonCount, panel.SimSezonu, panel.simKola,
                                                      panel.tymySwitch, panel.SimKolo})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(panel.Timer1->isActive());
    EXPECT_GE(panel.Gauge1->value(), 0);
    EXPECT_FALSE(panel.spb->isEnabled()) << "not on the season's eve";
    EXPECT_EQ(panel.SimSezonCount->minimum(), 1);
    EXPECT_EQ(panel.SimSezonCount->maximum(), 40);
    // The club list: the country of a top division, then the league's clubs; the user's selected.
    ASSERT_EQ(panel.tymySwitch->count(), 19);
    EXPECT_EQ(panel.tymySwitch->itemText(0).toStdString(), "Abcánie");
    EXPECT_EQ(panel.tymySwitch->itemText(7).toStdString(), "FC Město 7");
    EXPECT_EQ(panel.tymySwitch->currentIndex(), 4);
    tlvtest::SaveScreenshot(&screen, "mainmenu_developer");
    // Choosing a club makes the user its manager; the day buttons step the day.
    panel.tymySwitch->setCurrentIndex(7);
    EXPECT_EQ(int(Game().UserTeamSlot), 7);
    EXPECT_EQ(screen.label("tyml")->text().toStdString(), "FC MĚSTO 7");
    const int day = Game().SeasonDay;
    panel.SpinButton1Up->click();
    EXPECT_EQ(int(Game().SeasonDay), day + 1);
    panel.SpinButton1Down->click();
    EXPECT_EQ(int(Game().SeasonDay), day);
    // The next showing clears developer mode; the panel stays.
    PrepareMainMenu();
    screen.Redraw();
    EXPECT_FALSE(Game().DeveloperMode);
    EXPECT_TRUE(panel.SimSezonu->isVisible());
    screen.hide();
}
