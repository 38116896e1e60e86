#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <utility>
#include <vector>

#include <QDir>
#include <QFile>

#include "common/tempdir.h"
#include "platform/core/cowarray.h"
#include "platform/core/cowvalue.h"
#include "platform/core/fixedtext.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "platform/core/rarray.h"
#include "platform/core/sbyte.h"
#include "platform/core/sharedarray.h"
#include "platform/core/text.h"
#include "platform/core/trackedarray.h"

using namespace tlv;

TEST(SByte, StoresAreRangeChecked) {
    SByte b;
    b = 127;
    EXPECT_EQ(b, 127);
    b = -128;
    EXPECT_EQ(b, -128);
    EXPECT_THROW(b = 128, RangeError);
    EXPECT_THROW(b = -129, RangeError);
    b = 127;
    EXPECT_THROW(++b, RangeError);
    EXPECT_EQ(b, 127);  // a refused store leaves the old value
    b = -1;
    EXPECT_EQ(b.unsignedValue(), 255);
}

TEST(RArray, IndexedAsDeclared) {
    RArray<int, 1, 3> a;
    a[1] = 5;
    a[3] = 7;
    EXPECT_EQ(a[1], 5);
    EXPECT_EQ(a[3], 7);
    EXPECT_THROW(a[0], RangeError);
    EXPECT_THROW(a[4], RangeError);
}

// The checks are one unsigned comparison: the extremes of int must still be
// refused, with the same texts as ever.
TEST(RArray, ChecksHoldAtTheExtremes) {
    RArray<int, 1, 3> a;
    RArray<int, -2, 2> b;
    for (int i : {INT_MIN, INT_MIN + 1, -1, 0, 4, INT_MAX}) EXPECT_THROW(a[i], RangeError) << i;
    for (int i : {INT_MIN, -3, 3, INT_MAX}) EXPECT_THROW(b[i], RangeError) << i;
    b[-2] = 1;
    b[2] = 2;
    EXPECT_EQ(b[-2] + b[2], 3);
    try {
        a[7];
        FAIL();
    } catch (const RangeError& e) {
        EXPECT_STREQ(e.what(), "Range check error: index 7 outside 1..3");
    }
    SByte s;
    UByte u;
    Word w;
    for (int v : {INT_MIN, -129, 128, INT_MAX}) EXPECT_THROW(s = v, RangeError) << v;
    for (int v : {INT_MIN, -1, 256, INT_MAX}) EXPECT_THROW(u = v, RangeError) << v;
    for (int v : {INT_MIN, -1, 65536, INT_MAX}) EXPECT_THROW(w = v, RangeError) << v;
    try {
        s = 200;
        FAIL();
    } catch (const RangeError& e) {
        EXPECT_STREQ(e.what(), "Range check error: 200 does not fit a signed byte");
    }
    u = 255;
    w = 65535;
    s = -128;
    EXPECT_EQ(int(u) + int(w) + int(s), 255 + 65535 - 128);
}

TEST(FixedText, CutsByCharacters) {
    FixedText<25> t = std::string(30, 'x');
    EXPECT_EQ(t.length(), 25);
    FixedText<3> c = "ŘŽČŠ";  // two bytes a letter: cut at three letters, not bytes
    EXPECT_EQ(c.str(), "ŘŽČ");
    FixedText<4> k = "abc";
    EXPECT_EQ(k, "abc");
}

TEST(FixedText, TextsOfOtherCapacitiesCompareWhole) {
    const FixedText<3> code = "cze";
    const FixedText<20> longer = "czeX", same = "cze";
    EXPECT_FALSE(code == longer);
    EXPECT_FALSE(longer == code);
    EXPECT_TRUE(code != longer);
    EXPECT_TRUE(code == same);
    EXPECT_TRUE(same == code);
    EXPECT_TRUE(code < longer);
    EXPECT_TRUE(longer > code);
}

TEST(Text, Cp1250RoundTrip) {
    const std::string czech = "Příliš žluťoučký kůň úpěl ďábelské ódy „€“";
    bool lossless = false;
    std::string bytes = Utf8ToCp1250(czech, &lossless);
    EXPECT_TRUE(lossless);
    EXPECT_EQ(bytes.size(), std::size_t(Utf8Length(czech)));
    EXPECT_EQ(Cp1250ToUtf8(bytes), czech);
    Utf8ToCp1250("日本", &lossless);
    EXPECT_FALSE(lossless);
    for (int b = 0; b < 256; ++b) {  // every byte survives the way there and back
        std::string one(1, char(b));
        EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(one)), one) << b;
    }
}

TEST(Text, CaseOfCzechLetters) {
    EXPECT_EQ(AnsiLower("ŘEPA Žluť ABC"), "řepa žluť abc");
    EXPECT_EQ(AnsiUpper("čšž"), "ČŠŽ");
    EXPECT_TRUE(SameTextIgnoringCase("ROZPIS", "rozpis"));
}

TEST(Text, DecimalNumbers) {
    struct Case {
        const char* text;
        bool ok;
        long long value;
    };
    const Case cases[] = {{"-1", true, -1}, {"0", true, 0}, {"10000000000", true, 10000000000LL},
                          {"", false, 0},   {" 1", false, 0}, {"1x", false, 0}, {"-", false, 0}};
    for (const Case& c : cases) {
        if (c.ok) EXPECT_EQ(StrToInt64(c.text), c.value) << c.text;
        else EXPECT_THROW(StrToInt64(c.text), ConvertError) << c.text;
    }
    EXPECT_THROW(StrToInt("10000000000"), ConvertError);
}

TEST(Random, GeneratorFormula) {
    FixedSeedScope fixed(0);
    // seed 0 -> 1: Random(n) = (1 * n) >> 32 = 0; real = 1 / 2^32
    EXPECT_EQ(Random(100), 0);
    EXPECT_EQ(GameRandom::seed(), 1u);
    uint32_t next = 1u * 134775813u + 1u;
    EXPECT_EQ(Random(1000), int((uint64_t(next) * 1000) >> 32));
    Randomize();  // fixed: no effect
    EXPECT_EQ(GameRandom::seed(), next);
    GameRandom::setSeed(42);
    int a = Random(50);
    GameRandom::setSeed(42);
    EXPECT_EQ(Random(50), a);
}

TEST(CowArray, CopiesAreIndependent) {
    CowArray<int, 0, 40> a;
    EXPECT_EQ(a[40], 0);
    EXPECT_THROW(a[41], RangeError);
    a.at(3) = 9;
    a.at(5) = 7;
    CowArray<int, 0, 40> b = a;
    EXPECT_TRUE(b.sharesWith(a));
    b.at(3) = 1;
    EXPECT_FALSE(b.sharesWith(a));
    EXPECT_EQ(a[3], 9);
    EXPECT_EQ(b[3], 1);
    EXPECT_EQ(b[5], 7);
    // A copy of a copy, written in another element, changes neither.
    CowArray<int, 0, 40> c = b;
    c.at(5) = 2;
    c.at(40) = 4;
    EXPECT_EQ(a[5], 7);
    EXPECT_EQ(b[5], 7);
    EXPECT_EQ(b[40], 0);
    EXPECT_EQ(c[3], 1);
    EXPECT_FALSE(a == b);
    b.at(3) = 9;
    EXPECT_TRUE(a == b);  // equal contents in blocks of their own
    EXPECT_THROW(a.at(-1), RangeError);
    EXPECT_THROW(c[41], RangeError);
}

// A blank value holds no block until written; copies share one until a write;
// assigning a blank value, or compacting a blank one, drops the block.
TEST(CowValue, BlankHoldsNothingAndCopiesShareUntilWritten) {
    using Table = RArray<std::string, 0, 2>;
    CowValue<Table> a;
    const CowValue<Table>& ca = a;
    EXPECT_EQ(ca[1], "");
    EXPECT_THROW(ca[3], RangeError);
    EXPECT_FALSE(a.allocated());
    a[1] = "doma";
    EXPECT_TRUE(a.allocated());
    CowValue<Table> b = a;
    EXPECT_TRUE(b.sharesWith(a));
    b[2] = "venku";
    EXPECT_FALSE(b.sharesWith(a));
    EXPECT_EQ(ca[2], "");
    EXPECT_EQ(b.get()[1], "doma");
    EXPECT_FALSE(a == b);
    a[2] = "venku";
    EXPECT_TRUE(a == b);  // equal contents in blocks of their own

    // Blank in a block of its own equals no block at all, both ways.
    CowValue<Table> none, written;
    written[0] = "";
    EXPECT_TRUE(written.allocated());
    EXPECT_TRUE(none == written);
    EXPECT_TRUE(written == none);
    written.compact();
    EXPECT_FALSE(written.allocated());
    a.compact();
    EXPECT_TRUE(a.allocated());

    b = Table{};
    EXPECT_FALSE(b.allocated());
    EXPECT_EQ(a.get()[2], "venku");
    Table t;
    t[0] = "x";
    b = t;
    EXPECT_TRUE(b == t);
    EXPECT_FALSE(b == a);
}

// Every way of writing a tracked table clears its mark; reading, comparing
// and copying out of it do not, and the mark is no part of its value.
TEST(TrackedArray, EveryWriteClearsTheMark) {
    using Table = TrackedArray<int, 0, 3>;
    Table t;
    const auto marked = [](Table& x) { x.setMark(7); return &x; };
    const std::vector<std::pair<const char*, std::function<void(Table&)>>> writes = {
        {"index", [](Table& x) { x[2] = 1; }},
        {"fill", [](Table& x) { x.fill(3); }},
        {"range", [](Table& x) { for (int& v : x) v = 4; }},
        {"copy in", [](Table& x) { x = Table{}; }},
        {"move in", [](Table& x) { Table y; x = std::move(y); }},
        {"swap", [](Table& x) { Table y; std::swap(x, y); }},
    };
    for (const auto& [name, write] : writes) {
        write(*marked(t));
        EXPECT_EQ(t.mark(), 0u) << name;
    }
    Table u;
    u.setMark(5);
    Table moved = std::move(u);
    EXPECT_EQ(u.mark(), 0u);  // a table moved from is written
    EXPECT_EQ(moved.mark(), 0u);
    const Table& reader = *marked(t);
    int sum = reader[0] + reader[3];
    for (int v : reader) sum += v;
    const Table copy = reader;
    EXPECT_EQ(t.mark(), 7u);
    EXPECT_EQ(copy.mark(), 0u);
    EXPECT_TRUE(copy == t);
    EXPECT_GE(sum, 0);
    EXPECT_THROW(reader[4], RangeError);
}

// Copies share their elements until one of them writes; every way of
// writing gives the writer its own copy of what it writes and leaves the
// other copies as they were; reading never does.
TEST(SharedArray, CopiesShareUntilOneWrites) {
    using Table = SharedArray<std::string, 0, 3>;
    const std::vector<std::pair<const char*, std::function<void(Table&)>>> writes = {
        {"index", [](Table& x) { x[2] = "zapsáno"; }},
        {"fill", [](Table& x) { x.fill("vše"); }},
    };
    for (const auto& [name, write] : writes) {
        Table a;
        EXPECT_EQ(a[1], "") << name;  // nothing written: default elements
        a[1] = "první";
        const Table b = a;
        Table c = b;
        EXPECT_TRUE(c.sharesWith(a)) << name;
        const Table& reader = c;
        std::string read = reader[1];
        for (int i = Table::low; i <= Table::high; ++i) read += reader[i];
        EXPECT_TRUE(c.sharesWith(a)) << name;
        write(c);
        EXPECT_FALSE(c.sharesWith(a)) << name;
        EXPECT_TRUE(b.sharesWith(a)) << name;
        // An element the write did not reach is still the copies' one.
        EXPECT_EQ(&reader[1] == &b[1], name == std::string("index")) << name;
        EXPECT_EQ(a[1], "první") << name;
        EXPECT_EQ(b[2], "") << name;
        EXPECT_FALSE(c == a) << name;
        // A second write finds the block its own and keeps it.
        Table* before = &c;
        write(c);
        EXPECT_EQ(before, &c);
        EXPECT_FALSE(c.sharesWith(a)) << name;
        c = a;
        EXPECT_TRUE(c == a && c.sharesWith(a)) << name;
    }
    Table x, y;
    x[0] = "a";
    y[0] = "a";
    EXPECT_TRUE(x == y);
    EXPECT_FALSE(x.sharesWith(y));
    EXPECT_TRUE(Table{} == Table{});
    const Table& cx = x;
    EXPECT_THROW(cx[4], RangeError);
    EXPECT_THROW(x[-1], RangeError);
}

TEST(Paths, ResolveIgnoresCaseAndSeparators) {
    tlvtest::TempDir dir;
    QDir(QString::fromStdString(dir.path())).mkpath("update/data");
    QFile f(QString::fromStdString(dir.file("update/data/narodni.tlv")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(ResolvePath("Update\\DATA\\Narodni.TLV", dir.path()), dir.file("update/data/narodni.tlv"));
    EXPECT_TRUE(GameFileExists("update\\data\\narodni.tlv", dir.path()));
    EXPECT_EQ(ResolvePath("update\\NEW\\File.tlv", dir.path()), dir.file("update/new/file.tlv"));
}

// A program folder given relative to the current folder (a tool's --root):
// a name resolved below it resolves to itself again, not below a second copy
// of the folder.
TEST(Paths, ARelativeProgramFolderIsResolvedOnce) {
    tlvtest::TempDir dir;
    QDir(QString::fromStdString(dir.path())).mkpath("w2/update/data");
    QFile f(QString::fromStdString(dir.file("w2/update/data/narodni.tlv")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const std::string folderBefore = ProgramFolder();
    const QString currentBefore = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(dir.path())));
    SetProgramFolder("w2");
    const std::string once = ResolvePath("update\\data\\narodni.tlv");
    const std::string twice = ResolvePath(once);
    const bool found = GameFileExists(once);
    QDir::setCurrent(currentBefore);
    SetProgramFolder(folderBefore);
    EXPECT_EQ(QFileInfo(QString::fromStdString(once)).canonicalFilePath().toStdString(),
              QFileInfo(QString::fromStdString(dir.file("w2/update/data/narodni.tlv"))).canonicalFilePath().toStdString());
    EXPECT_EQ(twice, once);
    EXPECT_TRUE(found);
}

// A folder listed for a name in another case is listed again when the name is
// not in the listing or its entry is gone: files made, renamed or removed
// later are found as they are now.
TEST(Paths, CaseBlindLookupSeesLaterChanges) {
    tlvtest::TempDir dir;
    QDir folder(QString::fromStdString(dir.path()));
    folder.mkpath("data");
    auto make = [&](const char* name) {
        QFile f(QString::fromStdString(dir.file(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    make("data/Other.tlv");
    EXPECT_EQ(ResolvePath("data\\other.TLV", dir.path()), dir.file("data/Other.tlv"));
    EXPECT_EQ(ResolvePath("data\\Liga.TLV", dir.path()), dir.file("data/liga.tlv"));
    make("data/Liga.tlv");
    EXPECT_EQ(ResolvePath("data\\liga.tlv", dir.path()), dir.file("data/Liga.tlv"));
    ASSERT_TRUE(folder.rename("data/Liga.tlv", "data/LIGA.tlv"));
    EXPECT_EQ(ResolvePath("data\\liga.tlv", dir.path()), dir.file("data/LIGA.tlv"));
    ASSERT_TRUE(folder.remove("data/LIGA.tlv"));
    EXPECT_EQ(ResolvePath("data\\Liga.tlv", dir.path()), dir.file("data/liga.tlv"));
    EXPECT_FALSE(GameFileExists("data\\Liga.tlv", dir.path()));
    EXPECT_EQ(ResolvePath("DATA\\OTHER.tlv", dir.path()), dir.file("data/Other.tlv"));
}
