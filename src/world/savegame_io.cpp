/*
 * Turns typed values into scrambled fields in a memory buffer and parses them back. Numbers travel
 * as decimal text in a line, small values as one byte. The writer and the reader both count one
 * field per call, so a position in an error message matches the order written. The reader looks
 * for the end of the data after each read and before using the value, and turns damage into an
 * error that says where it stopped.
 */
#include "world/savegame_io.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/text.h"

namespace tlv {

// ---- writer -------------------------------------------------------------------------

namespace {
// Texts the fast path takes: ASCII window characters that fit one line.
bool PlainLine(std::string_view s) {
    // Length is tested in bytes, which equals characters here because a byte of 0x80 or more is
    // refused below.
    if (s.size() > std::size_t(scrambled::MaxLineLength)) return false;
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u < scrambled::WindowBase || u >= 0x80) return false;
    }
    return true;
}
}  // namespace

void SaveWriter::line(std::string_view plain) {
    ++fields_;
    scrambled::AppendScrambled(out_, plain);
}

void SaveWriter::S(const std::string& utf8) {
    if (PlainLine(utf8)) {
        line(utf8);
        return;
    }
    // Accented, over-long or control-character texts go through the full writer, which converts
    // them and cuts them to one line.
    ++fields_;
    ScrambledWriter w(LinePolicy::Cut);
    w.WriteLine(utf8);
    out_ += w.bytes();
}

void SaveWriter::I(int32_t v) {
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    line(std::string_view(buf, std::size_t(r.ptr - buf)));
}

void SaveWriter::L(int64_t v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    line(std::string_view(buf, std::size_t(r.ptr - buf)));
}

void SaveWriter::B(int v) {
    // Besides values outside a signed byte, -102 is refused: -102 + 128 is 26, the end-of-file
    // character. Nothing has been counted or appended at this point.
    if (v < -128 || v > 127 || ((v + scrambled::ByteOffset) & 0xFF) == scrambled::EndOfFileChar) {
        ScrambledWriter w;
        w.WriteByte(v);  // raises the scrambled writer's own StoreError
    }
    ++fields_;
    out_.push_back(char((v + scrambled::ByteOffset) & 0xFF));
}

void SaveWriter::R(const std::string& utf8) {
    ++fields_;
    ScrambledWriter w(LinePolicy::Cut);
    w.WriteRawString(utf8);
    out_ += w.bytes();
}

void SaveWriter::D(double v) {
    // The shortest text that reads back as the same value; "." always, so a
    // save does not depend on the machine's locale.
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    line(std::string_view(buf, std::size_t(r.ptr - buf)));
}

// ---- reader -------------------------------------------------------------------------

std::string SaveReader::where() const {
    std::string w;
    // Section 3 with item 5 gives "oddíl 3, tým 5, bajt ..."; without an item the field count
    // stands in its place, and before the first section only the byte is named.
    if (section_ > 0) {
        w = "oddíl " + std::to_string(section_);
        if (item_ > 0) w += ", tým " + std::to_string(item_);
        else w += ", řádek " + std::to_string(fields_);
        w += ", ";
    }
    return w + "bajt " + std::to_string(r_.position());
}

void SaveReader::fail(const std::string& what) const { throw LocatedSaveError(what + " (" + where() + ")"); }

void SaveReader::check() {
    if (r_.pastEnd()) fail("Soubor končí předčasně");
}

void SaveReader::S(std::string& s) {
    ++fields_;
    r_.ReadLineBytes(s);
    check();
    // Most texts are plain ASCII, the same in both code pages.
    if (!ScrambledReader::IsAscii(s)) s = Cp1250ToUtf8(s);
}

void SaveReader::I(int32_t& v) {
    ++fields_;
    std::string t = r_.ReadLineBytes();
    // Comes before the parse, so a file cut inside a number is reported as ending early, not as
    // holding an invalid number.
    check();
    if (!TryStrToInt(t, v)) fail("Neplatné číslo '" + Cp1250ToUtf8(t) + "'");
}

void SaveReader::I(Word& w) {
    int32_t v;
    I(v);
    // The range is tested before the assignment, so -1 or 65536 is refused and `w` keeps its old
    // value.
    if (v < 0 || v > 65535) fail("Hodnota " + std::to_string(v) + " je mimo rozsah");
    w = int(v);
}

void SaveReader::L(int64_t& v) {
    ++fields_;
    std::string t = r_.ReadLineBytes();
    check();
    try {
        v = StrToInt64(t);
    } catch (const ConvertError&) {
        // Conversion errors become the reader's own error, so the message carries the position.
        fail("Neplatné číslo '" + Cp1250ToUtf8(t) + "'");
    }
}

void SaveReader::badByte(int v) const {
    // byte() sends both failures here; the end is tested first because `v` means nothing once the
    // data has run out.
    if (r_.pastEnd()) fail("Soubor končí předčasně");
    fail("Hodnota " + std::to_string(v) + " je mimo rozsah");
}

void SaveReader::R(std::string& s) {
    ++fields_;
    try {
        s = r_.ReadRawString();
    } catch (const ConvertError& e) {
        fail(std::string("Neplatná délka textu: ") + e.what());
    }
    // A length that parses can still reach beyond the data, which shows only after the read.
    check();
}

void SaveReader::D(double& v) {
    ++fields_;
    // Either decimal separator is accepted: older saves used the machine's own.
    std::string t = r_.ReadLineBytes();
    check();
    for (char& c : t)
        if (c == ',') c = '.';
    double d = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), d);
    // The whole text must be consumed, so "1.5x" is refused. An empty text would pass that
    // comparison and needs its own test, and from_chars accepts "inf" and "nan", which isfinite
    // turns away.
    if (t.empty() || r.ptr != t.data() + t.size() || !std::isfinite(d)) fail("Neplatné číslo '" + Cp1250ToUtf8(t) + "'");
    v = d;
}

}  // namespace tlv
