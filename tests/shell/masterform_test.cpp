/*
 * Drives the real main window and its forms through start-up, side bar, full screen, screenshots,
 * closing and crash reports, and compares the outcome with fixed sizes, texts and files. Most
 * tests begin with a Shell, which resets the game, points the folders at a fresh directory and
 * creates the forms, then undoes this at the end, because that state is shared by the whole
 * process. Questions, message boxes, opened programs and disk writes go through replaceable hooks,
 * so a test can answer them itself. Shell clears the question and opener hooks; the crash and
 * write hooks must be cleared by the test that sets them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QImageReader>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <unistd.h>

#include "common/screenshots.h"
#include "common/tempdir.h"
#include "platform/core/asker.h"
#include "platform/core/durablefile.h"
#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "platform/widgets/crashbox.h"
#include "platform/widgets/guardedapp.h"
#include "platform/widgets/screen.h"
#include "shell/crash.h"
#include "world/fingerprint.h"
#include "shell/mainmenu.h"
#include "shell/screens/mainmenu_screen.h"
#include "platform/core/folders.h"
#include "shell/screens/crashreport.h"
#include "shell/screens/masterform.h"
#include "shell/screens/startup.h"
#include "ui/zpravaf.h"
#include "shell/window.h"
#include "world/gamestate.h"
#include "world/pictures.h"

using namespace tlv;

namespace {
// Gives empty bytes when the file cannot be opened, so a missing file and an empty one look alike;
// compare the result with known content.
QByteArray ReadAll(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// Takes the place of the write call and fails as a full disk does: -1 with errno set. The tests
// find the errno's text, "No space left", in the message shown.
ssize_t DiskFull(int, const void*, size_t) {
    errno = ENOSPC;
    return -1;
}

// The directory is a member, so it is removed only after the destructor's body has taken down the
// forms that use it.
struct Shell {
    tlvtest::TempDir user;
    TMasterForm* master = nullptr;
    Shell() {
        ResetGame();
        SetUserFolder(user.path());
        SetTempFolder(user.path() + "/tmp");
        // Takes TempFolder() as an argument, so the temporary folder must be set before this line.
        SetArchivePaths(ProgramFolder(), TempFolder());
        CreatePictureCache();
        master = CreateStartupForms();
        master->show();
    }
    // A test declares its Shell before the variables its lambdas capture, so those variables are
    // already gone when this runs. The hooks are therefore dropped first, before the forms are
    // destroyed.
    ~Shell() {
        TMasterForm::SetQuestionAnswerer({});
        TMasterForm::SetOpener({});
        DestroyStartupForms();
        FreePictureCaches();
        // The folders are reset only after the forms and caches are gone; a test that switched the
        // temporary folder has its own choice in force during that teardown.
        SetUserFolder("");
        SetTempFolder("");
        // Start-up sets this flag and tests set the next one. Left standing, MatchWindowOpen would
        // make the next test's window refuse to close.
        GameErrorBoxActive = false;
        MatchWindowOpen = false;
        ResetGame();
    }
};
}  // namespace

// The whole list is compared, so a missing, extra or reordered form fails.
TEST(StartUp, FormsAreCreatedInTheGameOrder) {
    Shell s;
    const std::vector<std::string> expected = {"TMasterForm", "Tmf",        "Tioform",    "Thlmenuf",   "Trozpisf",    "Tdotazf",
                                               "Textnavodf",  "Textdenikf", "Ttabulkyf",  "Tsettingsf", "TmatchVisual"};
    EXPECT_EQ(CreatedStartupForms(), expected);
    // The title screen runs in the content panel and arms the error messages.
    QWidget* title = StartupForm("Tmf");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->parentWidget(), s.master->ContentPanel);
    // A child widget counts as visible only when its parents are shown too, so this relies on
    // Shell having shown the main window.
    EXPECT_TRUE(title->isVisible());
    EXPECT_TRUE(GameErrorBoxActive);
    EXPECT_EQ(StartupForm("Tioform")->parentWidget(), s.master->ContentPanel);
    tlvtest::SaveScreenshot(s.master, "main_window");
}

// The height of 502 is 22 above the content plus the content's 480. The side bar adds 65 to the
// width (640 to 705) and moves the content right by the same 65, while the close button moves by
// 64, from 619 to 683.
TEST(MainWindow, StartsWithoutSideBarAndTheSwitchWidensIt) {
    Shell s;
    TMasterForm& m = *s.master;
    EXPECT_EQ(m.size(), QSize(640, 502));
    EXPECT_FALSE(m.SideBarShown);
    EXPECT_TRUE(m.BarPanel->isHidden());
    EXPECT_EQ(m.ContentPanel->geometry(), QRect(0, 22, 640, 480));
    EXPECT_EQ(m.closeBtn->x(), 683 - 64);
    m.panelBtnClick();
    EXPECT_EQ(m.size(), QSize(705, 502));
    EXPECT_EQ(m.ContentPanel->x(), 65);
    EXPECT_TRUE(m.SideBarShown);
    EXPECT_EQ(m.closeBtn->x(), 683);
    EXPECT_TRUE(m.sideButtons[0]->OEnabled);
    tlvtest::SaveScreenshot(&m, "main_window_side_bar");
    // The same button switches back, so the width returns to 640.
    m.panelBtnClick();
    EXPECT_EQ(m.width(), 640);
}

TEST(MainWindow, FullScreenTargets) {
    struct Case {
        int w, h, tw, th;
    };
    // 1920 x 1080 is 16:9 and gives 1280 x 720, 1600 x 1200 is 4:3 and gives 1280 x 960, and 1024
    // x 768 stays as it is. 1366 x 768 is only nearly 16:9 (1.779 against 1.778) and is still
    // expected to get 1280 x 720.
    for (const Case& c : {Case{1920, 1080, 1280, 720}, Case{1024, 768, 1024, 768}, Case{1600, 1200, 1280, 960}, Case{1366, 768, 1280, 720}}) {
        DisplayMode m = FullScreenTarget(c.w, c.h);
        EXPECT_EQ(m.width, c.tw) << c.w;
        EXPECT_EQ(m.height, c.th) << c.w;
    }
}

TEST(MainWindow, FullScreenAndBack) {
    Shell s;
    TMasterForm& m = *s.master;
    QString asked;
    // Records the question and agrees to it, which lets maxBtnClick go on to full screen.
    TMasterForm::SetQuestionAnswerer([&](const QString& title, const QString& text) {
        asked = title + "|" + text;
        return true;
    });
    // A button of the content, to see where the mouse lands.
    auto* button = new QPushButton(QStringLiteral("Pokračovat"), m.ContentPanel);
    // The button's centre is at (500 + 60, 420 + 20) = (560, 440), the point mapped and clicked
    // below.
    button->setGeometry(500, 420, 120, 40);
    button->show();
    button->raise();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    m.maxBtnClick();
    EXPECT_TRUE(asked.startsWith(QStringLiteral("Změna rozlišení|Rozlišení bude automaticky změněno na ")));
    EXPECT_TRUE(m.FullScreenMode);
    EXPECT_TRUE(m.titleBar->isHidden());
    // The content fills the screen's height, keeping its proportions, and a
    // click at the enlarged button reaches it.
    QScreen* screen = m.screen();
    ASSERT_NE(screen, nullptr);
    const QSize full = screen->geometry().size();
    const double scale = FullScreenScale(full.width(), full.height());
    EXPECT_DOUBLE_EQ(m.ContentScale(), scale);
    // The enlarged content is found by its object name, so renaming the view breaks this lookup.
    auto* view = m.findChild<QGraphicsView*>("scaledContent");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->size(), full);
    const QPoint onButton = view->mapFromScene(QPointF(560, 440));
    // The content's centre (320, 240) lands in the middle of the screen, and the button's centre
    // lies 240 right of it and 200 below. On a 1920 x 1080 screen with a scale of 2.25 that is x =
    // 960 + 540 = 1500 and y = 540 + 450 = 990. Two pixels are allowed for rounding.
    EXPECT_NEAR(onButton.x(), full.width() / 2.0 + 240 * scale, 2);
    EXPECT_NEAR(onButton.y(), full.height() / 2.0 + 200 * scale, 2);
    // A graphics view receives its mouse events through the viewport, so the click is sent there
    // and not to the view itself.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, onButton);
    EXPECT_EQ(clicks, 1);
    // The point (100, 100) lies outside the button, so the count must stay at 1; this shows that
    // positions are mapped and not just any click passed on.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(QPointF(100, 100)));
    EXPECT_EQ(clicks, 1);
    QApplication::processEvents();
    tlvtest::SaveScreenshot(view, "fullscreen_scaled");
    m.LeaveFullScreen();
    EXPECT_FALSE(m.FullScreenMode);
    EXPECT_EQ(m.size(), QSize(640, 502));
    // Leaving must hand the same panel back to AllPanel with its children; a panel lost with the
    // view would take the button with it.
    EXPECT_EQ(m.ContentPanel->parentWidget(), m.AllPanel);
    EXPECT_EQ(m.ContentPanel->geometry(), QRect(0, 22, 640, 480));
    EXPECT_EQ(button->parentWidget(), m.ContentPanel);
    EXPECT_DOUBLE_EQ(m.ContentScale(), 1.0);
    // A child view that was only hidden, or still waiting for deleteLater, would be found here.
    EXPECT_EQ(m.findChild<QGraphicsView*>("scaledContent"), nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    delete button;
    // Cancelled: nothing changes.
    TMasterForm::SetQuestionAnswerer([](const QString&, const QString&) { return false; });
    m.maxBtnClick();
    EXPECT_FALSE(m.FullScreenMode);
}

// GameStartedFlag and MatchWindowOpen each make close() fail on their own, and each is lowered
// again before the next case so that the cases do not mask one another. GameInProgress is the case
// that leads to the question.
TEST(MainWindow, ClosingAsksOnceDuringAGame) {
    Shell s;
    TMasterForm& m = *s.master;
    int questions = 0;
    Game().GameStartedFlag = true;
    EXPECT_FALSE(m.close());
    Game().GameStartedFlag = false;
    MatchWindowOpen = true;
    EXPECT_FALSE(m.close());
    MatchWindowOpen = false;
    Game().GameInProgress = true;
    TMasterForm::SetQuestionAnswerer([&](const QString& title, const QString& text) {
        ++questions;
        EXPECT_EQ(title, QStringLiteral("Ukončit hru"));
        EXPECT_EQ(text, QStringLiteral("Opravdu chcete ukončit hru bez uložení?"));
        // A second close while the question is open is refused without a question.
        QCloseEvent again;
        // Sent from inside the answerer, that is, while the first close still waits for its
        // answer. A new QCloseEvent starts out accepted, so finding it not accepted proves that
        // the window refused it.
        QApplication::sendEvent(s.master, &again);
        EXPECT_FALSE(again.isAccepted());
        return false;
    });
    EXPECT_FALSE(m.close());
    EXPECT_EQ(questions, 1);
    // After a "no" the flag is down again and the window still shown.
    EXPECT_FALSE(m.QuitAsked);
    EXPECT_TRUE(m.isVisible());
}

TEST(MainWindow, ScreenshotIsTheContentPanelAsJpeg) {
    Shell s;
    QImage shot = s.master->MakeScreenShot();
    // 480 and not 502: the strip above the content is not part of the picture.
    EXPECT_EQ(shot.size(), QSize(640, 480));
    std::string name = TMasterForm::ScreenshotName();
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(name.rfind("screenshot_", 0), 0u);
    // The name depends on the current time, so only its length is compared. That also fails when a
    // part such as the month loses its leading zero.
    EXPECT_EQ(name.size(), std::string("screenshot_2026-01-01-101010.jpg").size());
    std::string path = s.user.file("shot.jpg");
    EXPECT_TRUE(TMasterForm::WriteScreenshot(shot, path));
    QImageReader r(QString::fromStdString(path));
    EXPECT_EQ(r.format(), "jpeg");
    EXPECT_EQ(r.size(), QSize(640, 480));
}

// A screenshot that cannot be written (a full disk, a folder that is gone) is
// told in the game's message box; a file chosen to be replaced keeps its old
// picture and a new name leaves no file.
TEST(MainWindow, AFailedScreenshotKeepsTheOldFileAndSaysSo) {
    Shell s;
    const QImage shot = s.master->MakeScreenShot();
    const std::string old = s.user.file("old.jpg");
    ASSERT_TRUE(TMasterForm::WriteScreenshot(shot, old));
    const QByteArray oldBytes = ReadAll(old);
    // ReadAll gives nothing on failure, and without this check the later comparison could pass on
    // two empty results.
    ASSERT_FALSE(oldBytes.isEmpty());
    // The call is the write function to use, with nullptr for the ordinary one; the reason must
    // occur somewhere in the message.
    struct Case {
        const char* what;
        std::string path;
        FileWriteCall call;
        const char* reason;
    };
    for (const Case& c : {Case{"a full disk over the old picture", old, &DiskFull, "No space left"},
                          Case{"a full disk, a new name", s.user.file("new.jpg"), &DiskFull, "No space left"},
                          Case{"a folder that is gone", s.user.file("no/such/dir/x.jpg"), nullptr, "No such file"}}) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so the count of messages starts from zero.
        ScriptedAnswerer answers;
        SetFileWriteCall(c.call);
        EXPECT_FALSE(TMasterForm::WriteScreenshot(shot, c.path));
        // Put back before the ASSERT below, which leaves the test at once and would otherwise keep
        // writes failing for the tests that follow.
        SetFileWriteCall(nullptr);
        ASSERT_EQ(answers.messages().size(), 1u);
        EXPECT_EQ(answers.messages()[0].text.rfind("Snímek obrazovky se nepodařilo uložit. ", 0), 0u) << answers.messages()[0].text;
        EXPECT_NE(answers.messages()[0].text.find(c.reason), std::string::npos) << answers.messages()[0].text;
        if (c.path == old) EXPECT_EQ(ReadAll(old), oldBytes);
        else EXPECT_FALSE(QFile::exists(QString::fromStdString(c.path)));
    }
}

TEST(MainWindow, SideBarCommands) {
    Shell s;
    std::vector<QString> opened;
    // Collects the targets in the order of the clicks, so opened[1] belongs to scenariosClick and
    // opened[2] to page 0.
    TMasterForm::SetOpener([&](const QString& t) { opened.push_back(t); });
    s.master->careerClick();
    s.master->scenariosClick();
    s.master->OpenConfiguredPage(0);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_TRUE(opened[1].endsWith("editor/Palvido.exe"));
    EXPECT_EQ(opened[2], QString::fromLatin1(pages::Web));
    ScriptedAnswerer answers;
    // Shell has reset the game, so none is being played and the diary answers with a message.
    s.master->diaryClick();
    ASSERT_EQ(answers.messages().size(), 1u);
    EXPECT_EQ(answers.messages()[0].text, "Manažerský deník lze otevřít pouze v rozehrané hře.");
}

// A code keeps its first ten characters: the twelve letters ABCDEFGHIJKL end at J, while the eight
// of POKR_L3a stay whole.
TEST(CrashReporting, StageCodesAreCut) {
    SetCrashLocation("POKR_L3a");
    EXPECT_EQ(CrashLocation(), "POKR_L3a");
    SetCrashLocation("ABCDEFGHIJKL");
    EXPECT_EQ(CrashLocation(), "ABCDEFGHIJ");
    SetCrashLocation("");
    // An empty code appears as "NORM" in the instructions. Their length is measured in characters
    // because accented letters take more than one byte in UTF-8.
    std::string text = CrashInstructionText("");
    EXPECT_NE(text.find("kód \"NORM\", poslední uloženou hru a oba autosavy. Díky!"), std::string::npos);
    EXPECT_LE(Utf8Length(text), 255);
}

// RunGuarded passes the exception to the installed reporter, which leaves full screen, shows the
// box and the two messages, and writes the log.
TEST(CrashReporting, ExceptionShowsBoxMessagesBoxAndAppendsTheLog) {
    Shell s;
    std::vector<std::string> sequence;
    SetCrashBoxAnswerer([&](const CrashBoxSpec& spec) {
        sequence.push_back("box:" + spec.title.toStdString());
        EXPECT_EQ(spec.buttons, (QStringList{"Uložit chybový log", "Zkusit pokračovat", "Restartovat hru", "Ukončit hru"}));
        EXPECT_TRUE(spec.text.endsWith("JEN DÍKY REPORTOVÁNÍ OD HRÁČŮ MŮŽEME CHYBY OPRAVOVAT"));
        // The answer is an index into the buttons above, counted from 0.
        return 1;  // try to go on
    });
    ScriptedAnswerer answers;
    InstallCrashReporter();
    SetCrashLocation("");
    Game().Career.Season = 3;
    // The main window is full screen when it happens: the windowed layout comes back first.
    TMasterForm::SetQuestionAnswerer([](const QString&, const QString&) { return true; });
    s.master->maxBtnClick();
    RunGuarded([] { throw RangeError("LeagueTeams[26]"); });
    EXPECT_FALSE(s.master->FullScreenMode);
    // One exception brings the box up twice, yet the log must hold a single report of it.
    ASSERT_EQ(sequence.size(), 2u);
    EXPECT_EQ(sequence[0], "box:Range check error: LeagueTeams[26]");
    ASSERT_EQ(answers.messages().size(), 2u);
    EXPECT_EQ(answers.messages()[0].title, "CHYBA PROGRAMU");
    EXPECT_EQ(answers.messages()[1].title, "Instrukce");
    EXPECT_NE(answers.messages()[1].text.find("\"NORM\""), std::string::npos);
    QFile log(QString::fromStdString(ResolvePath(ErrorLogFile())));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    QByteArray text = log.readAll();
    EXPECT_EQ(text.count("exception message"), 1) << "one report per exception";
    // The log keeps the empty code as it is, unlike the instructions, which replace it with
    // "NORM".
    EXPECT_TRUE(text.contains("navesti            : \r\n"));
    EXPECT_TRUE(text.contains("sezona             : 3"));
    EXPECT_TRUE(text.contains("verze              : 20.7"));
    // A silent abort shows nothing.
    RunGuarded([] { throw SilentAbort{}; });
    EXPECT_EQ(sequence.size(), 2u);
    // Before the title screen was shown nothing is shown.
    GameErrorBoxActive = false;
    RunGuarded([] { throw GameError("x"); });
    EXPECT_EQ(sequence.size(), 2u);
    // Shell does not clear these two. The answerer refers to the local sequence, so it must not
    // outlive this test.
    SetCrashBoxAnswerer({});
    SetExceptionHandler({});
}

// A report that cannot be written to the error log (a full disk) is not
// passed over in silence: the box says the log does not hold it.
TEST(CrashReporting, AFailedLogWriteIsToldInTheBox) {
    Shell s;
    QString text;
    // Each box overwrites the text, so it holds that of the latest report.
    SetCrashBoxAnswerer([&](const CrashBoxSpec& spec) {
        text = spec.text;
        return 1;
    });
    SetFileWriteCall(&DiskFull);
    ReportException(std::make_exception_ptr(GameError("first")));
    SetFileWriteCall(nullptr);
    // The notice stands before the usual text, whose ending must still be there.
    EXPECT_TRUE(text.startsWith(QString::fromStdString("Chybový log se nepodařilo zapsat do souboru " + ResolvePath(ErrorLogFile()))))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith("JEN DÍKY REPORTOVÁNÍ OD HRÁČŮ MŮŽEME CHYBY OPRAVOVAT"));
    ReportException(std::make_exception_ptr(GameError("second")));
    EXPECT_FALSE(text.contains("nepodařilo")) << "a written report says nothing";
    SetCrashBoxAnswerer({});
}

// Quitting clears the temporary folder only when it is the game's own: a
// link planted at its name, or inside it, leaves its target as it was.
TEST(MainWindow, QuittingClearsOnlyTheGamesOwnTemporaryFolder) {
    // One directory holds the file that must survive; the other holds the two candidates for the
    // temporary folder, a link to the first directory and a real folder with such a link deeper
    // inside.
    tlvtest::TempDir victim, temp;
    const std::string precious = victim.file("kariera.svc");
    {
        QFile f(QString::fromStdString(precious));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("save");
    }
    const std::string planted = temp.file("TLV-planted");
    ASSERT_EQ(::symlink(victim.path().c_str(), planted.c_str()), 0);
    const std::string own = temp.file("TLV-own");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(own + "/hist")));
    ASSERT_EQ(::symlink(victim.path().c_str(), (own + "/hist/link").c_str()), 0);
    for (const std::string& folder : {planted, own}) {
        {
            // The Shell starts with its own temporary folder and is then switched to the
            // candidate. The inner block ends its life here, so the teardown has run before the
            // file is checked.
            Shell s;
            SetTempFolder(folder);
        }
        EXPECT_EQ(ReadAll(precious), QByteArray("save")) << folder;
    }
    // The link itself must remain, while the real folder must be gone with everything in it.
    EXPECT_TRUE(QFileInfo(QString::fromStdString(planted)).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(own)));
}

TEST(CrashReporting, RestartAndCloseRunTheirActions) {
    Shell s;
    int restarts = 0, closes = 0;
    SetCrashActions([&] { ++restarts; }, [&] { ++closes; });
    int answer = 2;
    // Refers to the variable answer, so changing it steers the next report: 2 is the restart
    // button and 3 the quit button. Each choice must run its own action once and not the other's.
    SetCrashBoxAnswerer([&](const CrashBoxSpec&) { return answer; });
    auto error = std::make_exception_ptr(GameError("a"));
    EXPECT_EQ(ReportException(error), CrashChoice::Restart);
    answer = 3;
    EXPECT_EQ(ReportException(error), CrashChoice::Close);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(closes, 1);
    SetCrashActions({}, {});
    SetCrashBoxAnswerer({});
}

// The main menu's quit ends the program after its own two questions, whether
// the game was saved or not: the main window does not ask a third time.
TEST(MainWindow, TheMenusQuitEndsTheProgramWithoutAnotherQuestion) {
    RegisterMainMenuForm();
    for (const char* save : {"Ano", "Ne"}) {
        Shell s;
        Game().GameInProgress = true;
        int questions = 0;
        // Would refuse the quit if the main window asked, so a third question shows both in the
        // count and in the program not ending.
        TMasterForm::SetQuestionAnswerer([&](const QString&, const QString&) {
            ++questions;
            return false;
        });
        // Supplies a path in the test's directory, so saving needs no choice from the player.
        MainMenuServices().chooseSaveFile = [&s] { return s.user.file("konec"); };
        ScriptedAnswerer answerer;
        // Answers are used in the order given: first whether to quit, then whether to save.
        answerer.answer("Ano");
        answerer.answer(save);
        Game().UpdateCodeGuard = UpdateCodeGuardOf(Game().UpdateCode);
        std::string failure;
        // QCoreApplication::exit has no effect before the loop runs, so ConfirmQuit is started
        // from a timer that fires once exec() is under way. An exception must not pass through
        // Qt's event loop; it is caught here and turned into a text and exit code 3.
        QTimer::singleShot(0, [&failure] {
            try {
                ConfirmQuit();
            } catch (const std::exception& e) {
                failure = std::string("raised ") + typeid(e).name() + ": " + e.what();
                QCoreApplication::exit(3);
            }
        });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });  // a loop that did not end
        // 0 is the ordinary end, 3 means that ConfirmQuit threw, with the details in failure, and
        // 7 that five seconds passed without an end.
        EXPECT_EQ(QApplication::exec(), 0) << save << " " << failure;
        EXPECT_EQ(questions, 0) << save;
        ASSERT_GE(answerer.messages().size(), 2u) << save;
        // The lambda refers to this round's Shell, which is about to be destroyed.
        MainMenuServices().chooseSaveFile = nullptr;
    }
}

// Screenshots go below the same user folder as saves and career files, spelt
// the same, even when that folder does not exist yet.
TEST(MainWindow, ScreenshotsGoBelowTheOneUserFolder) {
    tlvtest::TempDir home;
    SetUserFolder(home.path() + "/Documents/TLV");
    // Nothing is put between the two parts, so UserFolder() must end with a separator even though
    // the folder was set without one.
    EXPECT_EQ(TMasterForm::DefaultScreenshotFolder(), UserFolder() + "screenshots");
    EXPECT_EQ(TMasterForm::DefaultScreenshotFolder(), home.path() + "/Documents/TLV/screenshots");
    // There is no Shell here to reset the folder.
    SetUserFolder("");
}
