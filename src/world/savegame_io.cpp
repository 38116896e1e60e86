#include "world/savegame_io.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/core/text.h"
#include "world/savegame_codec.h"

namespace tlv {
namespace {

// ASCII texts (most names, codes, numbers and every empty field) need no conversion.
bool IsAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

}  // namespace

// ---- writer -------------------------------------------------------------------------

void SaveWriter::S(const std::string& utf8) {
    if (IsAscii(utf8)) {
        save_codec::AppendLine(out_, utf8);
    } else {
        save_codec::AppendLine(out_, Utf8ToCp1250(utf8));
    }
}

void SaveWriter::I(int32_t v) {
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    save_codec::AppendLine(out_, std::string_view(buf, std::size_t(r.ptr - buf)));
}

void SaveWriter::L(int64_t v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    save_codec::AppendLine(out_, std::string_view(buf, std::size_t(r.ptr - buf)));
}

void SaveWriter::B(int v) {
    if (v < -128 || v > 127) throw RangeError(std::to_string(v) + " does not fit a signed byte");
    save_codec::AppendByte(out_, v);
}

void SaveWriter::R(const std::string& utf8) {
    std::string bytes = IsAscii(utf8) ? utf8 : Utf8ToCp1250(utf8);
    // Character 26 would end the file here and lose everything after it.
    for (char& c : bytes)
        if (c == '\x1a') c = ' ';
    I(int32_t(bytes.size()));
    out_ += bytes;
}

void SaveWriter::D(double v) {
    // The shortest text that reads back as the same value; "." always, so a
    // save does not depend on the machine's locale.
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    save_codec::AppendLine(out_, std::string_view(buf, std::size_t(r.ptr - buf)));
}

// ---- reader -------------------------------------------------------------------------

void SaveReader::fail(const std::string& what) const {
    throw SaveFileError(what + " (bajt " + std::to_string(pos_) + ")");
}

std::string SaveReader::line() {
    std::string out;
    switch (save_codec::ReadLine(in_, pos_, out)) {
        case save_codec::ReadResult::Ok: break;
        case save_codec::ReadResult::End: fail("Soubor končí předčasně");
        case save_codec::ReadResult::Bad: fail("Poškozený údaj v souboru");
    }
    return out;
}

void SaveReader::S(std::string& s) {
    std::string raw = line();
    s = IsAscii(raw) ? std::move(raw) : Cp1250ToUtf8(raw);
}

void SaveReader::I(int32_t& v) {
    std::string t = line();
    const char* b = t.data();
    const char* e = b + t.size();
    if (t.empty() || std::from_chars(b, e, v).ptr != e || (t[0] == '+')) fail("Neplatné číslo '" + Cp1250ToUtf8(t) + "'");
}

void SaveReader::I(Word& w) {
    int32_t v;
    I(v);
    if (v < 0 || v > 65535) fail("Hodnota " + std::to_string(v) + " je mimo rozsah");
    w = int(v);
}

void SaveReader::L(int64_t& v) {
    std::string t = line();
    const char* b = t.data();
    const char* e = b + t.size();
    if (t.empty() || std::from_chars(b, e, v).ptr != e) fail("Neplatné číslo '" + Cp1250ToUtf8(t) + "'");
}

int SaveReader::byte() {
    if (pos_ >= in_.size() || in_[pos_] == '\x1a') fail("Soubor končí předčasně");
    int v = save_codec::ByteValue(static_cast<unsigned char>(in_[pos_]));
    if (v < -128 || v > 127) fail("Hodnota " + std::to_string(v) + " je mimo rozsah");
    ++pos_;
    return v;
}

void SaveReader::R(std::string& s) {
    int32_t n;
    I(n);
    if (n < 0 || std::size_t(n) > in_.size() - pos_) fail("Soubor končí předčasně");
    std::string_view raw = in_.substr(pos_, std::size_t(n));
    // Character 26 ends the readable text of the file.
    if (raw.find('\x1a') != std::string_view::npos) fail("Soubor končí předčasně");
    pos_ += std::size_t(n);
    s = IsAscii(raw) ? std::string(raw) : Cp1250ToUtf8(raw);
}

void SaveReader::D(double& v) {
    // Either decimal separator is accepted, as saves of older builds used the
    // machine's own.
    std::string t = line();
    for (char& c : t)
        if (c == ',') c = '.';
    const char* b = t.data();
    const char* e = b + t.size();
    double d = 0;
    auto r = std::from_chars(b, e, d);
    if (t.empty() || r.ptr != e || !std::isfinite(d)) fail("Neplatné číslo '" + Cp1250ToUtf8(t) + "'");
    v = d;
}

}  // namespace tlv
