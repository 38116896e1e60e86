/*
 * Tests data files made of a header line, a line count and that many lines, and the cache that
 * serves them by key. Most tests build such bytes with a ScrambledWriter, or store a list straight
 * in FileCache, then read back through DataFile, TSoubor or ReadCachedFile. CacheDataFile links
 * the two halves: it reads a file from disk and puts its lines under a key, where TSoubor finds
 * them.
 */
#include "world/datafile.h"

#include <gtest/gtest.h>

#include "common/tempdir.h"

using namespace tlv;

namespace {
// A data file with a header, a count line and the given lines.
std::string DataBytes(const std::string& count, const LineList& lines) {
    // The count is text and is not derived from the lines, so a test can make the two disagree
    // ("5" over two lines) or pass something that is no number.
    ScrambledWriter w;
    w.WriteLine(".");
    w.WriteLine(count);
    for (const auto& l : lines) w.WriteLine(l);
    return w.take();
}
void WriteBytes(const std::string& path, const std::string& bytes) { WriteFileAtomically(path, bytes); }

class DataFileTest : public ::testing::Test {
protected:
    // The cache instance is shared by the whole process, so entries left by another test would
    // upset the checks on Count() and Keys().
    void SetUp() override { FileCache::Instance().Clear(); }
    void TearDown() override { FileCache::Instance().Clear(); }
    tlvtest::TempDir dir;
};
}  // namespace

TEST_F(DataFileTest, ReadsTheCountedLines) {
    struct Case {
        std::string count;
        LineList lines;
        LineList expected;
    };
    // The count decides, not the file's length: "4" over six lines gives the first four, and a
    // negative count gives an empty list instead of an error.
    const std::vector<Case> cases = {
        {"0", {}, {}},
        {"3", {"a", "", "Ústí"}, {"a", "", "Ústí"}},
        {"4", {"1", "2", "3", "4", "5", "6"}, {"1", "2", "3", "4"}},  // the count rules
        {"-2", {"x"}, {}},
    };
    for (const auto& c : cases) {
        WriteBytes(dir.file("f.tlv"), DataBytes(c.count, c.lines));
        EXPECT_EQ(DataFile::Read(dir.file("f.tlv")).Lines, c.expected) << c.count;
    }
}

TEST_F(DataFileTest, DamagedFilesFailAndStoreNothing) {
    WriteBytes(dir.file("short.tlv"), DataBytes("5", {"a", "b"}));
    WriteBytes(dir.file("bad.tlv"), DataBytes("pět", {"a"}));
    EXPECT_THROW(CacheDataFile(dir.file("short.tlv"), "short"), EndOfData);
    EXPECT_THROW(CacheDataFile(dir.file("bad.tlv"), "bad"), ConvertError);
    EXPECT_THROW(CacheDataFile(dir.file("none.tlv"), "none"), IoError);
    // All three failures must come before anything is stored, so no key ever leads to half a list.
    EXPECT_EQ(FileCache::Instance().Count(), 0u);
}

TEST_F(DataFileTest, WriteFileGivesTheGamesLayout) {
    DataFile::WriteFile(dir.file("w.tlv"), {"ENG", "Anglie"}, LinePolicy::Refuse);
    // Read back line by line, not with DataFile::Read, so that a mistake shared by writer and
    // reader cannot hide.
    ScrambledFileReader r(dir.file("w.tlv"));
    EXPECT_EQ(r.ReadLine(), ".");
    EXPECT_EQ(r.ReadInt(), 2);
    EXPECT_EQ(r.ReadLine(), "ENG");
    EXPECT_EQ(r.ReadLine(), "Anglie");
    EXPECT_TRUE(r.atEnd());
}

TEST_F(DataFileTest, CacheKeysIgnoreCase) {
    WriteBytes(dir.file("r.tlv"), DataBytes("2", {"l", "c"}));
    CacheDataFile(dir.file("r.tlv"), "ČESrTymy");
    // Folding must cover Č as well as ASCII letters, or the first and third spelling would miss
    // the entry.
    for (const char* key : {"čESrtymy", "česrtymy", "ČESRTYMY"}) {
        TSoubor f(key);
        EXPECT_EQ(f.Name, "česrtymy");
        EXPECT_EQ(f.LineCount(), 2);
    }
    EXPECT_EQ(FileCache::Instance().Keys(), std::vector<std::string>{"česrtymy"});
}

TEST_F(DataFileTest, MissingAndEmptyKeys) {
    try {
        TSoubor f("Nikde");
        FAIL();
    } catch (const KeyNotFound& e) {
        EXPECT_STREQ(e.what(), "Key \"nikde\" not found");
    }
    EXPECT_THROW(TSoubor(""), EmptyKey);
    EXPECT_THROW(FileCache::Instance().Store("", {}), EmptyKey);
}

TEST_F(DataFileTest, TSouborReadsWithItsOwnPosition) {
    FileCache::Instance().Store("rozpis", {"l", "12", "x", "c"});
    TSoubor a("rozpis"), b("rozpis");
    EXPECT_EQ(a.ReadLine(), "l");
    EXPECT_EQ(a.ReadInt(), 12);
    // A failed conversion leaves the position where it was.
    EXPECT_THROW(a.ReadInt(), ConvertError);
    // Position counts the lines consumed: "l" and 12 make 2, and the failed "x" adds nothing, so
    // ReadLine can still fetch it as text.
    EXPECT_EQ(a.Position, 2);
    EXPECT_EQ(a.ReadLine(), "x");
    EXPECT_EQ(b.Position, 0);
    EXPECT_EQ(b.ReadLine(), "l");
    EXPECT_EQ(a.ReadLine(), "c");
    EXPECT_TRUE(a.Eof());
    try {
        a.ReadLine();
        FAIL();
    } catch (const ListIndexError& e) {
        // The index is zero-based: four lines occupy 0 to 3, so the fifth read asks for 4.
        EXPECT_STREQ(e.what(), "List index out of bounds (4)");
    }
    EXPECT_THROW(a.ReadInt(), ListIndexError);
    a.Rewind();
    EXPECT_EQ(a.ReadLine(), "l");

    FileCache::Instance().Store("prazdny", {});
    TSoubor e("prazdny");
    EXPECT_TRUE(e.Eof());
    EXPECT_EQ(e.LineCount(), 0);
}

TEST_F(DataFileTest, RecachingReplaces) {
    FileCache::Instance().Store("evropa", {"old", "old"});
    TSoubor before("evropa");
    // The key differs only in case, so this replaces the entry and adds no second one.
    FileCache::Instance().Store("EVROPA", {"new"});
    TSoubor after("evropa");
    EXPECT_EQ(after.LineCount(), 1);
    EXPECT_EQ(after.ReadLine(), "new");
    EXPECT_EQ(before.LineCount(), 2);  // an open reader keeps the list it opened
}

TEST_F(DataFileTest, CachedFilesRoundTripThroughASave) {
    FileCache::Instance().Store("Pohary", {"ENG", "2", "", "Žilina"});
    FileCache::Instance().Store("rozpis", {});
    ScrambledWriter w;
    WriteCachedFile(w, "POHARY");
    WriteCachedFile(w, "rozpis");
    w.WriteInt(7);  // what follows in a save is untouched
    // A separate cache, since the shared one already holds both lists and would hide a failed
    // load.
    FileCache loaded;
    ScrambledReader r(w.bytes());
    EXPECT_EQ(ReadCachedFile(r, loaded), "pohary");
    EXPECT_EQ(ReadCachedFile(r, loaded), "rozpis");
    EXPECT_EQ(r.ReadInt(), 7);
    EXPECT_EQ(*loaded.Find("pohary"), (LineList{"ENG", "2", "", "Žilina"}));
    EXPECT_TRUE(loaded.Find("rozpis")->empty());

    // A save cut inside a cached file fails and stores nothing.
    std::string bytes = w.bytes();
    FileCache partial;
    ScrambledReader cut(std::string_view(bytes).substr(0, 12));
    EXPECT_THROW(ReadCachedFile(cut, partial), GameError);
    EXPECT_EQ(partial.Count(), 0u);
}
