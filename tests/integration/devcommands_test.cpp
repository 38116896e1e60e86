// The developer commands around the shell: the scenario list with its ticks
// and Play check, a simulation by the developer panel's routine (messages,
// goals, a repeatable output) and a save's diary.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <regex>

#include "common/tempdir.h"
#include "integration/play_fixture.h"
#include "shell/diary.h"
#include "shell/scenariogoals.h"
#include "world/savegame.h"

using namespace tlv;
using namespace tlvtest;

namespace {

// One finished run, with standard output and standard error kept apart so a test can check an
// error text without output mixed in.
struct DevRun {
    int code = -1;
    std::string out, err;
};

// talvora-dev with `args`, its user folder below `home`.
DevRun Dev(const QStringList& args, const std::string& home) {
    // HOME and XDG_CONFIG_HOME both point into the test's own folder, so a run starts from that
    // folder's state and not from the settings of whoever runs the tests.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", QString::fromStdString(home));
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(home + "/.config"));
    p.setProcessEnvironment(env);
    p.start(TALVORA_DEV, args + QStringList{"--root", TALVORA_PROGRAM_FOLDER});
    // The limit is in milliseconds, five minutes. The wait has to come before the exit code and
    // the streams are read; QProcess buffers both while waiting, so long output does not block the
    // child.
    EXPECT_TRUE(p.waitForFinished(300000));
    return {p.exitCode(), p.readAllStandardOutput().toStdString(), p.readAllStandardError().toStdString()};
}

}  // namespace

TEST(DeveloperCommands, ScenarioListTicksAndPlayCheck) {
    TempDir home;
    DevRun r = Dev({"scenarios"}, home.path());
    ASSERT_EQ(r.code, 0) << r.err;
    // Four tab-separated columns: number, title, key and tick. A tab directly before the newline
    // means the scenario is not completed.
    EXPECT_NE(r.out.find("1\tZáchrana: Česká liga\tzachrana\t\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("2\tNávrat mezi elitu\tnavrat\t\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("✓"), std::string::npos);
    // A scenario completed in this user folder gets its tick.
    QDir().mkpath(QString::fromStdString(home.path() + "/Documents/TLV"));
    // The command is another process, so the completion reaches it only through this file; the
    // folder is created first because the home starts empty.
    RecordCompletedScenario(home.path() + "/Documents/TLV/scenare.tlv", "navrat");
    r = Dev({"scenarios"}, home.path());
    EXPECT_NE(r.out.find("2\tNávrat mezi elitu\tnavrat\t✓\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("1\tZáchrana: Česká liga\tzachrana\t\n"), std::string::npos) << r.out;
    // Every generated scenario can be played.
    for (const char* n : {"1", "2", "3"}) {
        r = Dev({"scenarios", "--check", n}, home.path());
        EXPECT_EQ(r.code, 0) << n << r.err;
        EXPECT_EQ(r.out.substr(r.out.size() - 3), "ok\n") << r.out;
    }
    r = Dev({"scenarios", "--check", "4"}, home.path());
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("N from 1 to 3"), std::string::npos) << r.err;
}

TEST(DeveloperCommands, SimulationShowsMessagesAndGoalsAndRepeats) {
    TempDir home;
    const QStringList args{"simulate", "--scenario", "1", "--days", "12", "--seed", "5"};
    const DevRun a = Dev(args, home.path()), b = Dev(args, home.path());
    ASSERT_EQ(a.code, 0) << a.err;
    // The same output but for the days' times.
    const std::regex times(" +[0-9.]+ ms");
    // Only the times go, with the spaces before them: "  3.5 ms" vanishes, and the rest must match
    // character for character.
    EXPECT_EQ(std::regex_replace(a.out, times, ""), std::regex_replace(b.out, times, ""));
    EXPECT_NE(a.out.find("day  12 "), std::string::npos) << a.out;
    EXPECT_NE(a.out.find("\ngoal 1: Udržet se v lize: not met\n"), std::string::npos) << a.out;
    EXPECT_NE(a.out.find("\nscenario zachrana: running, Continue enabled\n"), std::string::npos) << a.out;
    // The team switch: item 0 of a lower division changes nothing.
    const DevRun lower = Dev({"simulate", "--league", "cze2", "--switch", "0", "--days", "1", "--seed", "5"}, home.path());
    EXPECT_EQ(lower.code, 0) << lower.err;
    // Searching backwards from position 0 is a starts-with test, so the switch has to be reported
    // before anything else.
    EXPECT_EQ(lower.out.rfind("switch 0: nothing changed\n", 0), 0u) << lower.out;
    const DevRun wrong = Dev({"simulate", "--league", "cze1", "--switch", "40", "--days", "1"}, home.path());
    EXPECT_EQ(wrong.code, 1);
    EXPECT_NE(wrong.err.find("--switch takes 0..16"), std::string::npos) << wrong.err;
}

TEST(DeveloperCommands, DiaryOfASave) {
    TempDir dir;
    NewGame("cze1", 1);
    // A failed ASSERT inside a helper leaves only that helper, so the test has to stop itself
    // here.
    ASSERT_FALSE(HasFatalFailure());
    // The diary texts are shared by the whole process. They are emptied before filling, so the
    // save holds just what is set below, and again after writing, so nothing stays for later
    // tests.
    DiaryTexts() = {};
    DiaryFont f;
    f.bold = true;
    DiaryTexts().Font = FontToString(f);
    DiaryTexts().Color = "clSilver";
    // Index 1 is the page the command calls 2. The text carries markup, a Windows line break and
    // an ampersand: the listing must keep the first and last as typed and print two indented
    // lines.
    DiaryTexts().Pages[1] = "[b]Podzim[/b]\r\nVýhra 2:1 & remíza";
    DiaryTexts().Pages[40] = "Poznámka";
    WriteSaveFile(dir.file("d.svc"));
    DiaryTexts() = {};
    const DevRun r = Dev({"diary", QString::fromStdString(dir.file("d.svc")), "--preview", "2",
                       QString::fromStdString(dir.file("p.html"))},
                      dir.path());
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "font: \"Arial\", 10, [Bold], [clBlack]\ncolour: clSilver\npage 2:\n  [b]Podzim[/b]\n  Výhra 2:1 & "
                     "remíza\npage Notes:\n  Poznámka\npreview of page 2: " +
                         dir.file("p.html") + "\n");
    QFile html(QString::fromStdString(dir.file("p.html")));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    // The preview converts what the listing left alone: the bold mark becomes a tag and the
    // ampersand is escaped.
    EXPECT_NE(html.readAll().toStdString().find("<b>Podzim</b>Výhra 2:1 &amp; remíza<br/>"), std::string::npos);
    // A save that is not one gets a clear error.
    QFile bad(QString::fromStdString(dir.file("bad.svc")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a save");
    // Closing flushes the buffered bytes, so the command finds them in the file.
    bad.close();
    const DevRun broken = Dev({"diary", QString::fromStdString(dir.file("bad.svc"))}, dir.path());
    EXPECT_EQ(broken.code, 1);
    EXPECT_NE(broken.err.find("talvora-dev diary: "), std::string::npos);
}
