/*
 * Exercises the window layer and its helpers: screens run inside a panel, popups that disable that
 * panel, guarded calls, the crash log, the single-instance guard, image resizing and Qt's Czech
 * texts. The screen and popup tests share the static PopupHost state, which a Host fixture sets up
 * and resets around each of them. Calls such as runIn and runModal block in their own event loop,
 * so the steps to take meanwhile are queued with zero timers beforehand and end the loop
 * themselves.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/screenshots.h"
#include "common/tempdir.h"
#include "platform/core/translation.h"
#include "platform/core/errors.h"
#include "platform/widgets/errorlog.h"
#include "platform/widgets/guardedapp.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/screenshot.h"
#include "platform/widgets/singleinstance.h"

using namespace tlv;

namespace {
// Registers a shown window and its panel with PopupHost. The destructor's body runs before the
// members are destroyed, so the host is reset while the window still exists.
struct Host {
    QWidget window;
    QWidget* panel;
    Host() {
        window.resize(705, 502);
        panel = new QWidget(&window);
        panel->setGeometry(65, 22, 640, 480);
        PopupHost::reset();
        PopupHost::setMainWindow(&window);
        PopupHost::setContentPanel(panel);
        window.show();
    }
    ~Host() { PopupHost::reset(); }
};

// Counts the hooks, so the tests can tell a real opening or closing from a refused close or a
// passing hide.
class CountingScreen : public ScreenForm {
public:
    int shows = 0, closes = 0;
protected:
    void formShow() override { ++shows; }
    void formClose() override { ++closes; }
};
}  // namespace

TEST(ScreenProtocol, RefusesToCloseUntilItsOwnCommandSetsTheFlag) {
    Host host;
    CountingScreen screen;
    bool returned = false;
    int refusedWhileRunning = 0;
    // Queued before runIn, which does not return until the screen finishes; the lambda runs inside
    // that loop.
    QTimer::singleShot(0, [&] {
        // Alt+F4 and the system close are refused while the flag is clear.
        screen.close();
        screen.close();
        // Stays 0 unless the screen is still visible and running after both close attempts.
        if (screen.isVisible() && screen.running()) refusedWhileRunning = 2;
        EXPECT_EQ(screen.parentWidget(), host.panel);
        EXPECT_EQ(screen.pos(), QPoint(0, 0));
        screen.finish();
    });
    screen.runIn(host.panel);
    returned = true;
    EXPECT_TRUE(returned);
    EXPECT_EQ(refusedWhileRunning, 2);
    EXPECT_EQ(screen.shows, 1);
    // The two refused closes did not reach formClose; the count comes from finish() alone.
    EXPECT_EQ(screen.closes, 1);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_FALSE(screen.running());

    // Shown again: the flag is cleared once more by the show.
    QTimer::singleShot(0, [&] {
        EXPECT_FALSE(screen.mayClose());
        screen.close();
        EXPECT_TRUE(screen.isVisible());
        screen.finish();
    });
    screen.runIn(host.panel);
    EXPECT_EQ(screen.shows, 2);
}

// Hiding a parent hides its children in Qt too, so the screen gets a hide it did not ask for. It
// must keep running, and its return with the window must not count as a second formShow.
TEST(ScreenProtocol, MainWindowHidingDoesNotEndTheScreen) {
    Host host;
    CountingScreen screen;
    QTimer::singleShot(0, [&] {
        host.window.hide();
        EXPECT_TRUE(screen.running());
        host.window.show();
        EXPECT_EQ(screen.shows, 1);
        screen.finish();
    });
    screen.runIn(host.panel);
    EXPECT_FALSE(screen.running());
}

// The depth is a counter: two begins give 2, the first end leaves 1 with the panel still disabled,
// and the second reaches 0 and enables it.
TEST(PopupProtocol, PanelComesBackOnlyAfterTheLastEndPopup) {
    Host host;
    EXPECT_TRUE(host.panel->isEnabled());
    BeginPopup();
    BeginPopup();
    EXPECT_EQ(PopupDepth(), 2);
    EXPECT_FALSE(host.panel->isEnabled());
    EndPopup();
    EXPECT_FALSE(host.panel->isEnabled());
    EndPopup();
    EXPECT_TRUE(host.panel->isEnabled());
    EXPECT_EQ(PopupDepth(), 0);
    EndPopup();  // an unpaired end never drives the counter below 0
    EXPECT_EQ(PopupDepth(), 0);
}

// The scope's destructor ends the popup during unwinding, so the depth is back at 0 by the time
// the handler has run.
TEST(PopupProtocol, ScopeEndsThePopupWhenItsBodyThrows) {
    Host host;
    try {
        PopupScope scope;
        EXPECT_FALSE(host.panel->isEnabled());
        throw SilentAbort{};
    } catch (const SilentAbort&) {
    }
    EXPECT_EQ(PopupDepth(), 0);
    EXPECT_TRUE(host.panel->isEnabled());
}

TEST(PopupProtocol, BeginPopupCentresTheFormOverTheMainWindow) {
    Host host;
    host.window.move(100, 50);
    QWidget form;
    form.resize(244, 137);
    BeginPopup(&form);
    // The frame geometry is the reference, so a title bar counts towards the centre. Halves are
    // whole numbers: 244 / 2 = 122 and 137 / 2 = 68.
    QRect g = host.window.frameGeometry();
    EXPECT_EQ(form.x(), g.left() + g.width() / 2 - 122);
    EXPECT_EQ(form.y(), g.top() + g.height() / 2 - 137 / 2);
    EndPopup();
}

namespace {
// A popup whose closing can be refused and which runs a callback once it is open.
class NestedPopup : public PopupForm {
public:
    bool refuse = false;
    std::function<void()> onShow;
protected:
    bool allowClose() override { return !refuse; }
    void formShow() override {
        // Posted rather than called directly, so the callback runs from the event loop after the
        // show has completed and may itself open a modal popup or close this one.
        if (onShow) QTimer::singleShot(0, onShow);
    }
};
}  // namespace

// The outer popup brings the depth to 1 and its callback runs the inner one, which sees 2 and
// closes itself. Back at 1 the panel is still disabled; a refused close changes nothing, and the
// accepted one ends runModal and brings the depth to 0.
TEST(PopupProtocol, NestedPopupFormsCountWhileShownAndRefuseAsAsked) {
    Host host;
    NestedPopup outer, inner;
    outer.resize(200, 100);
    inner.resize(100, 50);
    int depthInInner = -1;
    inner.onShow = [&] {
        depthInInner = PopupDepth();
        inner.close();
    };
    outer.refuse = true;
    outer.onShow = [&] {
        inner.runModal();
        EXPECT_EQ(PopupDepth(), 1);
        EXPECT_FALSE(host.panel->isEnabled());
        outer.close();  // refused
        EXPECT_TRUE(outer.isVisible());
        outer.refuse = false;
        outer.close();
    };
    outer.runModal();
    EXPECT_EQ(depthInInner, 2);
    EXPECT_EQ(PopupDepth(), 0);
    EXPECT_TRUE(host.panel->isEnabled());
}

TEST(PopupProtocol, DraggingTheTitleMovesThePopup) {
    Host host;
    PopupForm popup;
    popup.resize(200, 100);
    auto* title = new QLabel("t", &popup);
    title->setGeometry(0, 0, 200, 22);
    popup.setDragHandle(title);
    popup.show();
    // Moved after the show, because opening a popup centres it over the main window.
    popup.move(100, 100);
    QPoint start = popup.pos();
    QTest::mousePress(title, Qt::LeftButton, {}, QPoint(10, 5));
    // Built by hand with the left button held, as in a drag. From the press at (10, 5) to (40, 25)
    // the mouse travels (30, 20), and the popup must move by the same amount.
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 25), title->mapToGlobal(QPointF(40, 25)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(title, &move);
    EXPECT_EQ(popup.pos(), start + QPoint(30, 20));
    QTest::mouseRelease(title, Qt::LeftButton, {}, QPoint(40, 25));
    popup.close();
    EXPECT_EQ(PopupDepth(), 0);
}

TEST(EventDispatch, SilentAbortIsQuietAndOtherExceptionsReachTheHandler) {
    std::vector<std::string> seen;
    SetExceptionHandler([&](std::exception_ptr e) { seen.push_back(ExceptionMessage(e)); });
    RunGuarded([] { throw SilentAbort{}; });
    RunGuarded([] { throw GameError("Tym neni ulozen: X"); });
    // A thrown value that is no std::exception still reaches the handler, with a fixed text as its
    // message.
    RunGuarded([] { throw 5; });
    // The handler captures the local vector by reference, so it must be removed before the test
    // returns.
    SetExceptionHandler({});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], "Tym neni ulozen: X");
    EXPECT_EQ(seen[1], "Unknown exception");
}

TEST(ErrorLog, AppendsAndKeepsTheFileWithinTheLimit) {
    tlvtest::TempDir dir;
    std::string path = dir.file("log/tlv_chyba_log.txt");
    ASSERT_TRUE(AppendErrorLog(path, "first line\r\n", 100000));
    ASSERT_TRUE(AppendErrorLog(path, "second line\r\n", 100000));
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("first line\r\nsecond line\r\n"));
    // The same QFile is opened again below, and opening one that is already open fails.
    f.close();
    std::string report = FormatCrashReport({"boom", "GameError", {{"navesti", "POKR_L3a"}}}, "2026-01-01 10:00:00");
    // Enough reports to pass the limit many times over unless old ones are dropped. The size must
    // end between 90000 and 100000 bytes, so trimming may not throw away much more than it needs
    // to.
    for (int i = 0; i < 700; ++i) ASSERT_TRUE(AppendErrorLog(path, report, 100000));
    EXPECT_LE(QFileInfo(QString::fromStdString(path)).size(), 100000);
    EXPECT_GT(QFileInfo(QString::fromStdString(path)).size(), 90000);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray all = f.readAll();
    EXPECT_TRUE(all.startsWith("date/time")) << "whole reports are dropped";
    // The newest report survives whole; room is made at the start of the file, where the two plain
    // lines were.
    EXPECT_TRUE(all.endsWith(QByteArray::fromStdString(report)));
    EXPECT_TRUE(report.find("navesti            : POKR_L3a") != std::string::npos);
}

TEST(SingleInstance, SecondCopyFindsTheFirstAndAsksItToActivate) {
    tlvtest::TempDir dir;
    // The process id keeps test runs going on at the same time from finding each other's instance.
    QString name = QString("talvora-test-%1").arg(QCoreApplication::applicationPid());
    SingleInstanceGuard first(name, QString::fromStdString(dir.path()));
    int activations = 0;
    QObject::connect(&first, &SingleInstanceGuard::activateRequested, [&] { ++activations; });
    ASSERT_EQ(first.acquire(), SingleInstanceGuard::Result::First);
    {
        // The second guard is gone before the activation is checked, so its request must outlive
        // it.
        SingleInstanceGuard second(name, QString::fromStdString(dir.path()));
        EXPECT_EQ(second.acquire(), SingleInstanceGuard::Result::AlreadyRunning);
    }
    // Keeps the event loop running for up to three seconds, since the request is delivered through
    // it.
    QTRY_COMPARE_WITH_TIMEOUT(activations, 1, 3000);
    // Once the first guard lets go, the same name and folder can be acquired as first again.
    first.release();
    SingleInstanceGuard third(name, QString::fromStdString(dir.path()));
    EXPECT_EQ(third.acquire(), SingleInstanceGuard::Result::First);
}

TEST(Screenshot, SmoothResizeKeepsFlatColoursAndSizes) {
    QImage src(960, 720, QImage::Format_RGB32);
    src.fill(QColor(57, 56, 100));
    QImage out = SmoothResize(src, 640, 480);
    ASSERT_EQ(out.size(), QSize(640, 480));
    QColor c = out.pixelColor(320, 240);
    // Shrinking a single colour by 1.5 must give that colour back; one step per channel is allowed
    // for rounding.
    EXPECT_NEAR(c.red(), 57, 1);
    EXPECT_NEAR(c.green(), 56, 1);
    EXPECT_NEAR(c.blue(), 100, 1);
    EXPECT_EQ(SmoothResize(src, 960, 720).size(), QSize(960, 720));
}

// Qt's standard question box speaks Czech once the translation is installed.
TEST(QtTranslation, TheStandardButtonsAreCzech) {
    ASSERT_TRUE(InstallQtCzechTranslation()) << "qt6-translations-l10n is not installed";
    QMessageBox box(QMessageBox::Question, QStringLiteral("Ukončit hru"), QStringLiteral("Opravdu chcete ukončit hru bez uložení?"),
                    QMessageBox::Yes | QMessageBox::No);
    // Button texts may hold an ampersand marking the shortcut key, so it is removed before
    // comparing.
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove('&'), QStringLiteral("Ano"));
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove('&'), QStringLiteral("Ne"));
    // Shown without exec(), which would wait for an answer; handling the pending events lets the
    // box appear before its picture is taken.
    box.show();
    QApplication::processEvents();
    tlvtest::SaveScreenshot(&box, "czech_question_box");
    box.hide();
}
