/*
 * Checks a text report that follows the forms on show: a change counter, a line for each open form
 * and a line for each reachable control of the topmost one. The first test opens and closes a
 * screen and a popup, letting the event loop run before it compares the whole file. The second
 * drives the installer through its environment variable. The moc output is included at the end
 * because the form classes are declared in this source file.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTest>

#include "common/tempdir.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/screenreport.h"

using namespace tlv;
using tlvtest::TempDir;

namespace {

// Q_OBJECT gives the class a meta-object name of its own, which the "form" lines are expected to
// show; without it Qt would give the name of a base class.
class ReportedScreen : public ScreenForm {
    Q_OBJECT
};

class ReportedPopup : public PopupForm {
    Q_OBJECT
};

// Reopens the file on each call, so it sees the current report; a file that can't be opened reads
// as empty and fails the comparison.
std::string ReadAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

QLabel* Caption(QWidget* parent, const QString& text, QRect at) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(at);
    return l;
}

}  // namespace

// The walk through the real window reads from the report which screen is on
// top and where its captioned controls are, counted from the main window's
// corner; a popup's controls hide the screen's until it closes.
TEST(ScreenReport, FollowsScreensAndPopupsInTheMainWindowsCoordinates) {
    TempDir dir;
    const QString path = QString::fromStdString(dir.file("screens.txt"));
    QWidget window;
    // The window stands away from the desktop's corner and the panel 22 pixels down inside it, so
    // a position counted from the wrong origin gives different numbers.
    window.setGeometry(100, 50, 640, 502);
    auto* panel = new QWidget(&window);
    panel->setGeometry(0, 22, 640, 480);
    PopupHost::reset();
    PopupHost::setMainWindow(&window);
    PopupHost::setContentPanel(panel);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    ScreenReport report(path);
    EXPECT_EQ(ReadAll(path), std::string("changes 0\n"));

    ReportedScreen screen;
    screen.setParent(panel);
    Caption(&screen, QStringLiteral("Pokračovat"), QRect(540, 440, 100, 20));
    Caption(&screen, QStringLiteral("<b>Česká</b> liga"), QRect(10, 10, 200, 20))->setTextFormat(Qt::RichText);
    Caption(&screen, QStringLiteral("pryč"), QRect(700, 10, 40, 20));  // outside the screen: not reachable
    Caption(&screen, QString(), QRect(10, 40, 40, 20));                 // no caption: not listed
    Caption(&screen, QStringLiteral("Skrytý"), QRect(10, 70, 40, 20))->hide();
    screen.show();
    QCoreApplication::processEvents();
    // A control is given by its centre, then 1 or 0 for enabled. For the first label x is (540 +
    // 639) / 2 = 589 and y is (440 + 459) / 2 = 449, plus the panel's 22 = 471. Rich text is
    // listed without its tags.
    EXPECT_EQ(ReadAll(path), std::string("changes 1\n"
                                            "form ReportedScreen 0 22 640 480\n"
                                            "control 589 471 1 Pokračovat\n"
                                            "control 109 41 1 Česká liga\n"));

    ReportedPopup popup;
    popup.resize(200, 100);
    Caption(&popup, QStringLiteral("Ano"), QRect(10, 70, 40, 20));
    Caption(&popup, QStringLiteral("Ne"), QRect(150, 70, 40, 20))->setEnabled(false);
    popup.show();
    QCoreApplication::processEvents();
    // The popup is centred over the main window: (640 - 200) / 2, (502 - 100) / 2.
    EXPECT_EQ(ReadAll(path), std::string("changes 2\n"
                                            "form ReportedScreen 0 22 640 480\n"
                                            "form ReportedPopup 220 201 200 100\n"
                                            "control 249 280 1 Ano\n"
                                            "control 389 280 0 Ne\n"));

    popup.close();
    QCoreApplication::processEvents();
    EXPECT_EQ(ReadAll(path), std::string("changes 3\n"
                                            "form ReportedScreen 0 22 640 480\n"
                                            "control 589 471 1 Pokračovat\n"
                                            "control 109 41 1 Česká liga\n"));
    screen.hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(ReadAll(path), std::string("changes 4\n"));
    // The window and panel are locals, so the shared host is reset before they are destroyed.
    PopupHost::reset();
}

// Without the variable the game runs as it always has: nothing is installed
// and no file is written.
TEST(ScreenReport, IsInstalledOnlyWhenTheVariableNamesAFile) {
    TempDir dir;
    const QByteArray path = QByteArray::fromStdString(dir.file("screens.txt"));
    qunsetenv(ScreenReportVariable);
    EXPECT_EQ(InstallScreenReportFromEnvironment(), nullptr);
    // A variable that is set but empty counts the same as an unset one.
    qputenv(ScreenReportVariable, QByteArray());
    EXPECT_EQ(InstallScreenReportFromEnvironment(), nullptr);
    EXPECT_FALSE(QFile::exists(QString::fromUtf8(path)));

    qputenv(ScreenReportVariable, path);
    ScreenReport* report = InstallScreenReportFromEnvironment();
    // Cleared before the assertion, which may leave the test early, so that the variable does not
    // stay set for later tests.
    qunsetenv(ScreenReportVariable);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->parent(), qApp);
    EXPECT_EQ(ReadAll(QString::fromUtf8(path)), std::string("changes 0\n"));
    // The application owns the report and would keep it until exit; it is deleted here while the
    // temporary folder still exists.
    delete report;
}

#include "screenreport_test.moc"
