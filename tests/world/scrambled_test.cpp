#include "world/scrambled.h"

#include <gtest/gtest.h>

#include <climits>

#include "common/tempdir.h"

using namespace tlv;
namespace sc = tlv::scrambled;

namespace {
std::string Bytes(std::initializer_list<int> codes) {
    std::string s;
    for (int c : codes) s.push_back(char(c));
    return s;
}
}  // namespace

TEST(Scrambled, ConstantsKeepControlCharactersOut) {
    // No length character and no window character can be 10, 13 or 26.
    EXPECT_GT(sc::LengthOffset, 26);
    EXPECT_GT(sc::WindowBase, 26);
    EXPECT_LE(sc::WindowBase, 32);
    for (int v = -128; v <= 127; ++v) {
        int code = ((v + sc::ByteOffset) % 256 + 256) % 256;
        if (code == 10 || code == 13 || code == 26) {
            EXPECT_LT(v, -100) << v;
        }
    }
    // The largest key product stays inside signed 32 bits.
    long long worst = 255LL * sc::MaxLineLength * sc::KeyMultiplier * sc::MaxLineLength;
    EXPECT_LT(worst, (long long)INT_MAX);
}

TEST(Scrambled, LinesRoundTrip) {
    std::string all;  // every window character of the code page that maps to UTF-8 and back
    for (int c = sc::WindowBase; c < 256; ++c) all.push_back(char(c));
    const std::string allUtf8 = Cp1250ToUtf8(all.substr(0, std::size_t(sc::MaxLineLength)));
    const std::vector<std::string> cases = {
        "", "a", "Jan ,Novák", "Příliš žluťoučký kůň úpěl ďábelské ódy", std::string(sc::MaxLineLength, 'z'),
        "ŠŤŽšťžŁąęőű", allUtf8, " ", "end"};
    ScrambledWriter w(LinePolicy::Refuse);
    for (const auto& s : cases) w.WriteLine(s);
    const std::string bytes = w.bytes();
    for (char c : bytes) {
        EXPECT_NE(int(uint8_t(c)), 10);
        EXPECT_NE(int(uint8_t(c)), 13);
        EXPECT_NE(int(uint8_t(c)), 26);
    }
    ScrambledReader r(bytes);
    for (const auto& s : cases) EXPECT_EQ(r.ReadLine(), s);
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(r.pastEnd());
}

TEST(Scrambled, LineFormDetails) {
    // The empty text is one length character.
    ScrambledWriter w;
    w.WriteLine("");
    EXPECT_EQ(w.bytes(), Bytes({sc::LengthOffset}));
    // Same text, same characters; the first character depends only on the
    // first plain character and the length.
    EXPECT_EQ(sc::ScrambleLine("abcdef"), sc::ScrambleLine("abcdef"));
    EXPECT_EQ(sc::ScrambleLine("abcdef").substr(0, 2), sc::ScrambleLine("abzzzz").substr(0, 2));
    EXPECT_NE(sc::ScrambleLine("abc").substr(1), sc::ScrambleLine("abcd").substr(1, 3));
    // A hand-computed line: "AB" (65, 66), length 2.
    int k1 = (2 * sc::KeyMultiplier) % sc::KeyModulus + 1;
    int k2 = (65 * 2 * sc::KeyMultiplier * 2) % sc::KeyModulus + 1;
    auto sh = [](int c, int k) { return (c + k - sc::WindowBase) % sc::WindowSize + sc::WindowBase; };
    EXPECT_EQ(sc::ScrambleLine("AB"), Bytes({2 + sc::LengthOffset, sh(65, k1), sh(66, k2)}));
    // A high character wraps round the window.
    std::string hi = sc::ScrambleLine("\xFF");
    EXPECT_EQ(int(uint8_t(hi[1])), sh(255, (1 * sc::KeyMultiplier) % sc::KeyModulus + 1));
    EXPECT_GE(int(uint8_t(hi[1])), sc::WindowBase);
}

TEST(Scrambled, ShortLengthCharacterReadsEmpty) {
    // A length character at or below LengthOffset gives "" and nothing more is read.
    std::string data = Bytes({sc::LengthOffset - 3}) + sc::ScrambleLine("x");
    ScrambledReader r(data);
    EXPECT_EQ(r.ReadLine(), "");
    EXPECT_EQ(r.ReadLine(), "x");
}

TEST(Scrambled, TypedFieldsRoundTrip) {
    ScrambledWriter w(LinePolicy::Refuse);
    w.WriteInt(-1);
    w.WriteInt(INT32_MIN);
    w.WriteInt(INT32_MAX);
    w.WriteInt64(10000000000LL);
    w.WriteInt64(INT64_MIN);
    for (int v : {-128, -1, 0, 1, 26, 99, 127}) w.WriteByte(v);
    w.WriteBool(true);
    w.WriteBool(false);
    w.WriteByte(2);
    w.WriteRawString("a\r\nb");
    w.WriteRawString("Žlutý kůň");
    w.WriteRawString("");
    ScrambledReader r(w.bytes());
    EXPECT_EQ(r.ReadInt(), -1);
    EXPECT_EQ(r.ReadInt(), INT32_MIN);
    EXPECT_EQ(r.ReadInt(), INT32_MAX);
    EXPECT_EQ(r.ReadInt64(), 10000000000LL);
    EXPECT_EQ(r.ReadInt64(), INT64_MIN);
    for (int v : {-128, -1, 0, 1, 26, 99, 127}) EXPECT_EQ(r.ReadByte(), v);
    EXPECT_EQ(r.ReadByte(), 1);   // True read as a byte
    EXPECT_FALSE(r.ReadBool());
    EXPECT_FALSE(r.ReadBool());   // 2 is not True
    EXPECT_EQ(r.ReadRawString(), "a\r\nb");
    EXPECT_EQ(r.ReadRawString(), "Žlutý kůň");
    EXPECT_EQ(r.ReadRawString(), "");
    EXPECT_FALSE(r.pastEnd());
}

TEST(Scrambled, NumberLinesAndRawText) {
    // Integers are their decimal text as a line; raw text is count then bytes.
    ScrambledWriter w;
    w.WriteInt(-1);
    EXPECT_EQ(w.bytes(), sc::ScrambleLine("-1"));
    ScrambledWriter w64;
    w64.WriteInt64(10000000000LL);
    EXPECT_EQ(w64.bytes(), sc::ScrambleLine("10000000000"));
    ScrambledWriter raw;
    raw.WriteRawString("a\r\nb");
    EXPECT_EQ(raw.bytes(), sc::ScrambleLine("4") + "a\r\nb");
    ScrambledWriter b;
    b.WriteByte(-1);
    EXPECT_EQ(b.bytes(), Bytes({sc::ByteOffset - 1}));
}

TEST(Scrambled, EndOfFileRepeats) {
    // At the real end and from a character 26 on, everything reads as 26.
    for (const std::string& data : {std::string(), Bytes({26}) + sc::ScrambleLine("after")}) {
        ScrambledReader r(data);
        EXPECT_EQ(r.ReadLine(), "");
        EXPECT_TRUE(r.pastEnd());
        EXPECT_EQ(r.ReadByte(), sc::ByteAtEnd);
        EXPECT_THROW(r.ReadInt(), ConvertError);
        EXPECT_THROW(r.ReadInt64(), ConvertError);
        EXPECT_EQ(r.ReadLine(), "");
        EXPECT_EQ(r.position(), 0u);
        EXPECT_THROW(r.RequireNotPastEnd("test"), EndOfData);
    }
    // A line cut short inside its characters.
    std::string cut = sc::ScrambleLine("abcdef").substr(0, 3);
    ScrambledReader r(cut);
    EXPECT_EQ(r.ReadLineBytes().size(), 6u);
    EXPECT_TRUE(r.pastEnd());
    // A character 26 inside a line, data after it: the characters before it
    // read as written, the reader stops at it.
    std::string inside = sc::ScrambleLine("abcdef");
    inside[3] = char(26);
    inside += sc::ScrambleLine("next");
    ScrambledReader ri(inside);
    const std::string line = ri.ReadLineBytes();
    EXPECT_EQ(line.size(), 6u);
    EXPECT_EQ(line.substr(0, 2), "ab");
    EXPECT_TRUE(ri.pastEnd());
    EXPECT_EQ(ri.position(), 3u);
    EXPECT_EQ(ri.ReadLine(), "");
    // A raw text whose count runs past the end stops there.
    std::string raw = sc::ScrambleLine("2000000000") + "ab";
    ScrambledReader rr(raw);
    EXPECT_EQ(rr.ReadRawString(), "ab");
    EXPECT_TRUE(rr.pastEnd());
}

TEST(Scrambled, BadNumbers) {
    for (const char* text : {"", "12a", " 1", "1 ", "+", "-", "99999999999", "1.5"}) {
        ScrambledWriter w;
        w.WriteLine(text);
        ScrambledReader r(w.bytes());
        EXPECT_THROW(r.ReadInt(), ConvertError) << text;
    }
    // Numbers too large for their field, including lines long enough to wrap
    // a 64-bit accumulator around to a small value.
    for (const char* text : {"99999999999999999999", "20000000000000000000", "18446744073709551621",
                             "9223372036854775808", "-9223372036854775809", "100000000000000000000000"}) {
        ScrambledWriter w;
        w.WriteLine(text);
        ScrambledReader r(w.bytes());
        EXPECT_THROW(r.ReadInt64(), ConvertError) << text;
        ScrambledReader r32(w.bytes());
        EXPECT_THROW(r32.ReadInt(), ConvertError) << text;
    }
    for (long long v : {9223372036854775807LL, -9223372036854775807LL - 1, 10000000000LL}) {
        ScrambledWriter w;
        w.WriteInt64(v);
        ScrambledReader r(w.bytes());
        EXPECT_EQ(r.ReadInt64(), v);
    }
}

TEST(Scrambled, ByteRangeAndTheUnstorableValue) {
    for (LinePolicy policy : {LinePolicy::Cut, LinePolicy::Refuse}) {
        ScrambledWriter w(policy);
        EXPECT_THROW(w.WriteByte(sc::UnstorableByte), StoreError);
        EXPECT_THROW(w.WriteByte(sc::UnstorableByte + 256), StoreError);
        EXPECT_NO_THROW(w.WriteBool(true));
        EXPECT_EQ(w.bytes().size(), 1u);
    }
    // A value outside a signed byte would read back as another number.
    for (LinePolicy policy : {LinePolicy::Cut, LinePolicy::Refuse}) {
        ScrambledWriter w(policy);
        EXPECT_THROW(w.WriteByte(128), StoreError);
        EXPECT_THROW(w.WriteByte(-129), StoreError);
        EXPECT_TRUE(w.bytes().empty());
    }
    // Every storable value comes back as itself, in signed-byte range.
    for (int v = -128; v <= 127; ++v) {
        if (v == sc::UnstorableByte) continue;
        ScrambledWriter one;
        one.WriteByte(v);
        ScrambledReader r(one.bytes());
        EXPECT_EQ(r.ReadByte(), v);
    }
}

TEST(Scrambled, LinePolicies) {
    const std::string longText(sc::MaxLineLength + 5, 'x');
    const std::string control = "a\nb";
    const std::string foreign = "日本";
    ScrambledWriter strict(LinePolicy::Refuse);
    EXPECT_THROW(strict.WriteLine(longText), StoreError);
    EXPECT_THROW(strict.WriteLine(control), StoreError);
    EXPECT_THROW(strict.WriteLine(foreign), StoreError);
    EXPECT_THROW(strict.WriteRawString(std::string("a\x1A") + "b"), StoreError);
    EXPECT_TRUE(strict.bytes().empty());

    ScrambledWriter game(LinePolicy::Cut);
    game.WriteLine(longText);
    game.WriteLine(control);
    game.WriteRawString(std::string("a\x1A") + "b");
    ScrambledReader r(game.bytes());
    EXPECT_EQ(r.ReadLine(), std::string(sc::MaxLineLength, 'x'));
    EXPECT_EQ(r.ReadLine(), "a b");
    EXPECT_EQ(r.ReadRawString(), "a b");
}

TEST(Scrambled, FixedTextFieldsCut) {
    ScrambledWriter w;
    w.WriteLine("Bohumil");
    ScrambledReader r(w.bytes());
    FixedText<4> name;
    ReadStr(r, name);
    EXPECT_EQ(name, "Bohu");
}

TEST(Scrambled, FilesWriteAndReadWhole) {
    tlvtest::TempDir dir;
    const std::string path = dir.file("test.tlv");
    {
        ScrambledFileWriter w(path, LinePolicy::Refuse);
        WriteStr(w, "Česko");
        WriteInt(w, 42);
        WriteByte(w, -1);
        w.Commit();
    }
    ScrambledFileReader r(path);
    EXPECT_EQ(ReadStr(r), "Česko");
    EXPECT_EQ(ReadInt(r), 42);
    EXPECT_EQ(ReadByte(r), -1);
    EXPECT_TRUE(r.atEnd());
    EXPECT_THROW(ScrambledFileReader(dir.file("missing.tlv")), IoError);
    // A file that cannot be written leaves nothing behind.
    ScrambledFileWriter bad(dir.file("no/such/folder/x.tlv"));
    bad.WriteInt(1);
    EXPECT_THROW(bad.Commit(), IoError);
}
