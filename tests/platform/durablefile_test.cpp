#include "platform/core/durablefile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "common/tempdir.h"
#include "platform/core/errors.h"
#include "platform/widgets/errorlog.h"

using namespace tlv;

namespace {
std::string Contents(const std::string& path) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return "<none>";
    return f.readAll().toStdString();
}

// A disk that takes a few bytes, then is full.
ssize_t FullAfterFour(int fd, const void* data, size_t size) {
    static thread_local int calls = 0;
    if (calls++ % 2 == 0) return ::write(fd, data, size < 4 ? size : 4);
    errno = ENOSPC;
    return -1;
}
ssize_t WritesNothing(int, const void*, size_t) { return 0; }

struct FailingWrites {
    explicit FailingWrites(FileWriteCall call) { SetFileWriteCall(call); }
    ~FailingWrites() { SetFileWriteCall(nullptr); }
};
}  // namespace

TEST(DurableFile, ReplacesTheFileWholeOrNotAtAll) {
    tlvtest::TempDir dir;
    const std::string path = dir.file("hra.svc");
    WriteFileDurably(path, "first");
    WriteFileDurably(path, "second game");
    EXPECT_EQ(Contents(path), "second game");
    struct Case {
        const char* what;
        FileWriteCall call;
        const char* reason;
    };
    for (const Case& c : {Case{"a full disk", &FullAfterFour, "No space left"},
                          Case{"a device that takes nothing", &WritesNothing, "No space left"}}) {
        FailingWrites failing(c.call);
        try {
            WriteFileDurably(path, std::string(5000, 'x'));
            ADD_FAILURE() << c.what << ": reported as written";
        } catch (const IoError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.what << ": " << e.what();
        }
        EXPECT_EQ(Contents(path), "second game") << c.what;
        // Nothing is left beside the file, whatever the temporary file's name.
        EXPECT_EQ(QDir(QString::fromStdString(dir.path())).entryList(QDir::Files | QDir::Hidden).join(","), "hra.svc")
            << c.what;
    }
    // A folder that does not exist: the reason is given.
    try {
        WriteFileDurably(dir.file("missing/hra.svc"), "x");
        ADD_FAILURE() << "written into a missing folder";
    } catch (const IoError& e) {
        EXPECT_NE(std::string(e.what()).find("No such file"), std::string::npos) << e.what();
    }
}

TEST(DurableFile, ErrorLogKeepsItsOldTextWhenTheDiskIsFull) {
    tlvtest::TempDir dir;
    const std::string path = dir.file("errors.log");
    ASSERT_TRUE(AppendErrorLog(path, "first report\r\n", 100000));
    {
        FailingWrites failing(&FullAfterFour);
        EXPECT_FALSE(AppendErrorLog(path, std::string(5000, 'r'), 100000));
    }
    EXPECT_EQ(Contents(path), "first report\r\n");
}

// Two writers of one file at once (an autosave of two games, or two runs of
// the developer tool) each replace it whole: neither fails on the other's
// temporary file, and the file ends as one of the two texts.
TEST(DurableFile, WritersOfOneFileAtOnceDoNotMeet) {
    tlvtest::TempDir dir;
    const std::string path = dir.file("autosave.svc");
    const std::vector<std::string> texts = {std::string(20000, 'a'), std::string(30000, 'b')};
    std::vector<std::string> errors(texts.size());
    std::vector<std::thread> writers;
    for (std::size_t w = 0; w < texts.size(); ++w)
        writers.emplace_back([&, w] {
            for (int k = 0; k < 40; ++k) {
                try {
                    WriteFileDurably(path, texts[w]);
                } catch (const IoError& e) {
                    errors[w] = e.what();
                }
            }
        });
    for (auto& t : writers) t.join();
    for (const auto& e : errors) EXPECT_EQ(e, "");
    const std::string end = Contents(path);
    EXPECT_TRUE(end == texts[0] || end == texts[1]) << end.size();
    EXPECT_EQ(QDir(QString::fromStdString(dir.path())).entryList(QDir::Files | QDir::Hidden).join(","), "autosave.svc");
}

namespace {
// The id of a process that has ended.
long EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return long(child);
}
}  // namespace

// Temporary files that killed writers left beside their files go when the
// folder is next written; a running writer's file, other names and anything
// but a plain file stay.
TEST(DurableFile, StaleTemporaryFilesOfEndedWritersAreRemoved) {
    tlvtest::TempDir dir;
    const std::string dead = std::to_string(EndedProcess()), live = std::to_string(::getpid());
    struct Case {
        std::string name;
        bool stays;
    };
    const Case cases[] = {
        {"hra.svc.tmp-" + dead + "-0", false},
        {"kariera.kar.tmp-" + dead + "-41", false},
        {"hra.svc.tmp-" + live + "-7", true},  // this process writes it
        {"hra.svc.tmp-1-0", true},             // a process that runs (not ours to ask, perhaps)
        {"hra.svc.tmp-" + dead, true},         // not the writer's pattern
        {"hra.svc.tmp-x" + dead + "-0", true},
        {".tmp-" + dead + "-0", true},
        {"poznamky.tmp", true},
    };
    for (const Case& c : cases) {
        QFile f(QString::fromStdString(dir.file(c.name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << c.name;
        f.write("half");
    }
    // A folder of that name is not the writer's.
    const std::string folder = "stare.svc.tmp-" + dead + "-2";
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(dir.file(folder))));
    // The write goes to another file of the folder.
    WriteFileDurably(dir.file("autosave_kolo.svc"), "game");
    for (const Case& c : cases) EXPECT_EQ(QFile::exists(QString::fromStdString(dir.file(c.name))), c.stays) << c.name;
    EXPECT_TRUE(QFileInfo(QString::fromStdString(dir.file(folder))).isDir());
    EXPECT_EQ(Contents(dir.file("autosave_kolo.svc")), "game");
    EXPECT_EQ(TemporaryWriterProcess("hra.svc.tmp-" + dead + "-0"), std::stol(dead));
    EXPECT_EQ(TemporaryWriterProcess("hra.svc"), 0);
}

// "Uložit chybový log" copies the log whole over the chosen file, or keeps
// the chosen file as it was and says why.
TEST(DurableFile, SavingTheErrorLogReplacesTheChosenFileWholeOrNotAtAll) {
    tlvtest::TempDir dir;
    const std::string log = dir.file("tlv_chyba_log.txt"), chosen = dir.file("log_pro_autory.txt");
    ASSERT_TRUE(AppendErrorLog(log, "report\r\n", 100000));
    WriteFileDurably(chosen, "older copy");
    {
        FailingWrites failing(&FullAfterFour);
        const std::string reason = CopyErrorLog(log, chosen);
        EXPECT_NE(reason.find("No space left"), std::string::npos) << reason;
    }
    EXPECT_EQ(Contents(chosen), "older copy");
    const std::string missing = CopyErrorLog(dir.file("no_log.txt"), chosen);
    EXPECT_NE(missing.find("no_log.txt"), std::string::npos) << missing;
    EXPECT_EQ(Contents(chosen), "older copy");
    EXPECT_EQ(CopyErrorLog(log, chosen), "");
    EXPECT_EQ(Contents(chosen), "report\r\n");
}
