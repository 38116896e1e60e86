/*
 * Checks the busy screen, the unpacking of package files and the generator that produces such
 * files. The busy tests go through the global show and close functions, which reach a form or
 * plain counters through installed hooks, so a test that installs hooks clears them before its
 * locals die. The package tests build byte strings, write them to a temporary folder, unpack them
 * and look at what is on disk. The generator tests run the world generator's own rule check and
 * compare two runs made with one seed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QPointer>
#include <QFile>
#include <QTimer>
#include <unistd.h>

#include "common/screenshots.h"
#include "common/tempdir.h"
#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "ui/ioform.h"
#include "world/busy.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/pictures.h"
#include "worldgen/lib/worldgen.h"

using namespace tlv;

namespace {
// Encodes a 32-bit integer as four bytes, lowest first: 8 becomes 08 00 00 00. The unsigned cast
// gives a negative its two's complement bytes, so -1 becomes FF FF FF FF, which the bad length
// cases rely on.
std::string Le(int32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += char((uint32_t(v) >> (8 * i)) & 0xff);
    return s;
}
// Replaces the whole file, so one path can serve several cases in turn. The data is flushed when f
// is destroyed at return. A failed ASSERT leaves just this helper, and the calling test carries
// on.
void WriteBytes(const std::string& path, const std::string& bytes) {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), qint64(bytes.size()));
}
// A file that cannot be opened gives the same empty array as an empty file, so callers that care
// check existence or emptiness separately.
QByteArray ReadBytes(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

TEST(BusyScreen, WaitPicturesCycleAndCloseWaitsForGameReady) {
    SetArchivePaths(ProgramFolder(), "/tmp/");
    CreatePictureCache();
    ResetGame();
    // The index is global and ShowBusyScreen advances it, so it starts from zero to make the first
    // round show picture 1.
    WaitPictureIndex = 0;
    QWidget panel;
    panel.resize(640, 480);
    Tioform form(&panel);
    form.InstallHooks();
    panel.show();
    std::vector<QImage> shown;
    // Five pictures take turns, and the sixth round proves the wrap: the index goes from 5 back to
    // 1, not to 0.
    for (int i = 1; i <= 6; ++i) {
        ShowBusyScreen();
        EXPECT_TRUE(form.isVisible());
        EXPECT_FALSE(Game().GameReady);
        EXPECT_EQ(WaitPictureIndex, i == 6 ? 1 : i);
        shown.push_back(form.pozadi->pixmap().toImage());
        if (i == 1) tlvtest::SaveScreenshot(&form, "busy_screen");
        // The system close command is refused while the operation runs.
        form.close();
        EXPECT_TRUE(form.isVisible());
        SetBusyProgress(i * 20);
        EXPECT_TRUE(form.bar->isVisible());
        // Hides the form although close() was refused a moment ago, and sets GameReady again,
        // which ShowBusyScreen had cleared.
        CloseBusyScreen();
        EXPECT_TRUE(Game().GameReady);
        EXPECT_FALSE(form.isVisible());
    }
    // Entries 0 and 5 come from rounds 1 and 6, both with index 1, so the images must match; entry
    // 1 comes from index 2 and must differ.
    EXPECT_EQ(shown[0], shown[5]);
    EXPECT_NE(shown[0], shown[1]);
    // The form lives on this test's stack, so hooks left installed would outlast it and reach a
    // destroyed object in a later test.
    SetBusyScreenHooks({});
    FreePictureCaches();
}

TEST(BusyScreen, ScopeClosesItWhateverFails) {
    ResetGame();
    int shows = 0, closes = 0;
    // Counting lambdas stand in for the form here; the last two hooks stay empty. They capture
    // locals by reference, hence the reset at the end.
    SetBusyScreenHooks({[&] { ++shows; }, [&] { ++closes; }, {}, {}});
    try {
        // The throw below unwinds this scope, so its destructor has closed the screen before the
        // catch block is entered.
        BusyScope busy;
        EXPECT_FALSE(Game().GameReady);
        throw IoError("Cannot open file \"stream\\hist.tlv\"");
    } catch (const IoError&) {
    }
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(Game().GameReady);
    EXPECT_FALSE(BusyScreenShown());
    SetBusyScreenHooks({});
}

TEST(BusyScreen, TaggedControlsAreFreed) {
    Tioform form;
    auto* extra = new QWidget(&form);
    Tioform::TagForOperation(extra);
    // QPointer turns null when its object is destroyed. No event loop runs before the check, so
    // FreeTaggedControls has to delete at once rather than later.
    QPointer<QWidget> watch(extra);
    form.FreeTaggedControls();
    EXPECT_TRUE(watch.isNull());
    EXPECT_NE(form.pozadi, nullptr);
}

TEST(Package, ExtractsRecordsIntoFolders) {
    tlvtest::TempDir dir;
    std::string pkg = BuildPackage({{"hist\\index.html", "<html>a</html>"}, {"top.txt", "x"}, {"empty.txt", ""}});
    WriteBytes(dir.file("p.tlv"), pkg);
    // The destination ends in a separator, here a backslash, and does not exist yet. Backslashes
    // in it and in record names become folder levels.
    ExtractPackage(dir.file("p.tlv"), dir.file("out") + "\\");
    EXPECT_EQ(ReadBytes(dir.file("out/hist/index.html")), QByteArray("<html>a</html>"));
    EXPECT_EQ(ReadBytes(dir.file("out/top.txt")), QByteArray("x"));
    // Existence is tested because ReadBytes could not tell an empty file from a missing one.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(dir.file("out/empty.txt"))));
    // An empty package writes nothing.
    WriteBytes(dir.file("empty.tlv"), "");
    ExtractPackage(dir.file("empty.tlv"), dir.file("none") + "/");
    EXPECT_FALSE(QDir(QString::fromStdString(dir.file("none"))).exists());
}

TEST(Package, UnsafeNamesAndBadLengthsWriteNothing) {
    tlvtest::TempDir dir;
    // One complete record: name length, name, data length, data, 4 + 8 + 4 + 2 = 18 bytes. It
    // comes first in each bad package, so an unpacker that wrote while reading would leave
    // good.txt behind.
    const std::string good = Le(8) + "good.txt" + Le(2) + "ok";
    struct Case {
        const char* what;
        // Bytes that follow the good record. The last case passes an explicit count of 2 because a
        // plain literal would end at its zero byte.
        std::string tail;
    };
    const Case cases[] = {
        {"parent folder", Le(13) + "..\\evil.html" + Le(1) + "x"},
        {"inner parent", Le(17) + "hist\\..\\..\\x.html" + Le(1) + "x"},
        {"absolute", Le(9) + "\\etc\\pass" + Le(1) + "x"},
        {"unix absolute", Le(9) + "/etc/pass" + Le(1) + "x"},
        {"drive letter", Le(8) + "C:\\x.txt" + Le(1) + "x"},
        {"empty component", Le(7) + "a\\\\b.tx" + Le(1) + "x"},
        {"negative name", Le(-1) + Le(1) + "x"},
        {"zero name", Le(0) + Le(1) + "x"},
        {"name past end", Le(100) + "abc"},
        {"negative data", Le(3) + "a.b" + Le(-5)},
        {"data past end", Le(3) + "a.b" + Le(50) + "short"},
        {"cut length", Le(3) + "a.b" + std::string("\x01\x00", 2)},
    };
    for (const Case& c : cases) {
        // Each case has its own output folder, so a file left by one case cannot affect the check
        // of another.
        const std::string out = dir.file(std::string("out_") + c.what);
        WriteBytes(dir.file("bad.tlv"), good + c.tail);
        EXPECT_THROW(ExtractPackage(dir.file("bad.tlv"), out + "/"), GameError) << c.what;
        // Absence of the valid first record shows that the whole package is examined before
        // anything is written.
        EXPECT_FALSE(QFile::exists(QString::fromStdString(out + "/good.txt"))) << c.what;
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(dir.path() + "/../evil.html")));
    EXPECT_THROW(ExtractPackage(dir.file("missing.tlv"), dir.file("o") + "/"), IoError);
}

TEST(Package, GeneratedHistoryUnpacks) {
    tlvtest::TempDir dir;
    // Nothing is built here, so the generated package must already exist where this relative path
    // leads.
    ExtractPackage("stream\\hist.tlv", dir.path() + "/");
    for (const char* page : {"historie.html", "recenze.html", "rozhovory.html", "historie/verze1.html"})
        EXPECT_TRUE(QFile::exists(QString::fromStdString(dir.file(page)))) << page;
}

TEST(Generator, FrameFilesPassTheirRules) {
    std::vector<std::string> failures = worldgen::Check(ProgramFolder());
    // The check returns messages for all its rules, and just those starting with one of these four
    // prefixes fail this test. Searching with rfind from position 0 matches at the start of the
    // string alone.
    for (const std::string& f : failures)
        if (f.rfind("frame picture archives", 0) == 0 || f.rfind("history package", 0) == 0 || f.rfind("help lists", 0) == 0 ||
            f.rfind("font files", 0) == 0)
            ADD_FAILURE() << f;
}

TEST(Generator, FramePicturesAreTheSameBytesForTheSameSeed) {
    tlvtest::TempDir a, b;
    worldgen::Generate({7, a.path()});
    worldgen::Generate({7, b.path()});
    for (const char* f : {"stream/bmain.tlv", "stream/bmain.ind", "stream/bar.tlv", "stream/icons.tlv", "stream/buttons.tlv",
                          "stream/hist.tlv", "help/sestava.zkr"}) {
        QByteArray x = ReadBytes(a.file(f)), y = ReadBytes(b.file(f));
        // Two missing files would both read as empty and compare equal, so emptiness is ruled out
        // first.
        EXPECT_FALSE(x.isEmpty()) << f;
        // Comparing inside EXPECT_TRUE keeps the binary contents out of the failure message.
        EXPECT_TRUE(x == y) << f;
    }
    // Name the pictures that differ, if any.
    for (const char* archive : {"stream\\bmain", "stream\\bar", "stream\\icons", "stream\\buttons"}) {
        auto ia = ReadArchiveIndex(a.path() + "/" + archive), ib = ReadArchiveIndex(b.path() + "/" + archive);
        // Must stop the test on a mismatch, because the loop indexes ib with positions taken from
        // ia.
        ASSERT_EQ(ia.size(), ib.size());
        for (std::size_t i = 0; i < ia.size(); ++i)
            EXPECT_TRUE(ReadArchiveBlob(a.path() + "/" + archive + ".tlv", ia[i].second) ==
                        ReadArchiveBlob(b.path() + "/" + archive + ".tlv", ib[i].second))
                << archive << "*" << ia[i].first;
    }
}

// A link planted where the history pages go (the temporary folder's "hist",
// or a folder below it) leads nothing into the folder it points at: the
// unpacking stops first, and the game's deletion of the temporary folder
// refuses a link rather than empty its target.
TEST(Package, NothingIsWrittenOrDeletedThroughALink) {
    tlvtest::TempDir base, victim;
    WriteBytes(victim.file("kariera.svc"), "save");
    // One page lies at the top and one in rec, so the same package meets the link both as the
    // destination itself and as a folder on the way.
    WriteBytes(base.file("hist.tlv"), BuildPackage({{"index.html", "top"}, {"rec\\recenze.html", "<html>r</html>"}}));
    struct Case {
        const char* what;
        std::string destination, planted;
    };
    const std::string out = base.file("out");
    // Creates out as well as hist2, but leaves out/hist and hist2/rec free, since symlink fails on
    // a name that exists.
    QDir().mkpath(QString::fromStdString(out + "/hist2"));
    for (const Case& c : {Case{"the destination", out + "/hist", out + "/hist"},
                          Case{"a folder below it", out + "/hist2", out + "/hist2/rec"}}) {
        ASSERT_EQ(::symlink(victim.path().c_str(), c.planted.c_str()), 0) << c.what;
        EXPECT_THROW(ExtractPackage(base.file("hist.tlv"), c.destination + "\\"), IoError) << c.what;
        // The save must still be the sole file in the folder the link points at; an added page
        // would lengthen this list.
        EXPECT_EQ(QDir(QString::fromStdString(victim.path())).entryList(QDir::Files), QStringList{"kariera.svc"}) << c.what;
    }
    // out/hist is still the link planted in the first round, so this call meets a link instead of
    // a real folder.
    EXPECT_THROW(DeleteTempFolder(out + "/hist"), IoError);
    EXPECT_EQ(ReadBytes(victim.file("kariera.svc")), QByteArray("save"));
}
