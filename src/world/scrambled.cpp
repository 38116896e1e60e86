#include "world/scrambled.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/core/durablefile.h"
#include "platform/core/paths.h"
#include "platform/core/text.h"

namespace tlv {

using namespace scrambled;

namespace {
bool InWindow(uint8_t c) { return c >= WindowBase; }
}  // namespace

namespace scrambled {
const KeyTable& KeysByStep() {
    static const struct Table {
        Table() {
            for (int m = 0; m < KeyModulus; ++m)
                for (int prev = 0; prev < 256; ++prev) keys[m][prev] = uint8_t((prev * m) % KeyModulus + 1);
        }
        KeyTable keys;
    } table;
    return table.keys;
}

void AppendScrambled(std::string& out, std::string_view plain) {
    const int len = int(plain.size());
    const std::size_t at = out.size();
    out.resize(at + 1 + plain.size());
    char* o = out.data() + at;
    o[0] = char((len + LengthOffset) & 0xFF);
    if (len == 0) return;
    // With c 0..255 and k 1..KeyModulus the shift c + k - WindowBase wraps
    // round the window at most once either way.
    const auto& keys = KeysByStep();
    auto shifted = [](int c, int k) {
        const int x = c + k - WindowBase;
        return char((x < 0 ? x + WindowSize : x >= WindowSize ? x - WindowSize : x) + WindowBase);
    };
    int prev = uint8_t(plain[0]);
    o[1] = shifted(prev, PositionKey(len, 1, 0));
    const int step = (KeyMultiplier * len) % KeyModulus;
    for (int i = 2, m = step; i <= len; ++i) {
        m = m + step >= KeyModulus ? m + step - KeyModulus : m + step;
        const int c = uint8_t(plain[std::size_t(i - 1)]);
        o[i] = shifted(c, keys[m][prev]);
        prev = c;
    }
}

std::string ScrambleLine(std::string_view plain) {
    std::string out;
    out.reserve(plain.size() + 1);
    AppendScrambled(out, plain);
    return out;
}
}  // namespace scrambled

namespace {

std::string Shorten(std::string_view s) {
    std::string t(s.substr(0, 40));
    if (s.size() > 40) t += "...";
    return t;
}

}  // namespace

// ---- writer ----------------------------------------------------------------

void ScrambledWriter::WriteLine(std::string_view utf8) {
    // Plain ASCII window characters are the same bytes in the code page.
    if (utf8.size() <= std::size_t(MaxLineLength) &&
        std::all_of(utf8.begin(), utf8.end(), [](char c) { return uint8_t(c) >= WindowBase && uint8_t(c) < 0x80; })) {
        scrambled::AppendScrambled(out_, utf8);
        return;
    }
    bool lossless = true;
    std::string bytes = Utf8ToCp1250(utf8, &lossless);
    if (policy_ == LinePolicy::Refuse) {
        if (!lossless)
            throw StoreError("Text \"" + Shorten(utf8) + "\" has a character the Windows-1250 code page lacks");
        if (int(bytes.size()) > MaxLineLength)
            throw StoreError("Text \"" + Shorten(utf8) + "\" is longer than " + std::to_string(MaxLineLength) +
                             " characters");
        for (char c : bytes)
            if (!InWindow(uint8_t(c)))
                throw StoreError("Text \"" + Shorten(utf8) + "\" holds the control character " +
                                 std::to_string(int(uint8_t(c))));
    }
    WriteLineBytes(bytes);
}

void ScrambledWriter::WriteLineBytes(std::string_view cp1250) {
    const bool fits = int(cp1250.size()) <= MaxLineLength &&
                      std::all_of(cp1250.begin(), cp1250.end(), [](char c) { return InWindow(uint8_t(c)); });
    if (fits) {
        scrambled::AppendScrambled(out_, cp1250);
        return;
    }
    std::string plain(cp1250);
    if (int(plain.size()) > MaxLineLength) {
        if (policy_ == LinePolicy::Refuse)
            throw StoreError("Line \"" + Shorten(Cp1250ToUtf8(plain)) + "\" is longer than " +
                             std::to_string(MaxLineLength) + " characters");
        plain.resize(std::size_t(MaxLineLength));
    }
    for (char& c : plain) {
        if (InWindow(uint8_t(c))) continue;
        if (policy_ == LinePolicy::Refuse)
            throw StoreError("Line \"" + Shorten(Cp1250ToUtf8(plain)) + "\" holds the control character " +
                             std::to_string(int(uint8_t(c))));
        c = ' ';
    }
    scrambled::AppendScrambled(out_, plain);
}

void ScrambledWriter::WriteInt(int32_t value) { WriteLineBytes(std::to_string(value)); }

void ScrambledWriter::WriteInt64(int64_t value) { WriteLineBytes(std::to_string(value)); }

void ScrambledWriter::WriteByte(int value) {
    // The reader gives back signed bytes, so a value outside them would come
    // back as another number; the value that would be stored as the
    // end-of-file character makes the rest of the file unreadable. Both are
    // refused, whatever the policy: a save stops before anything is written.
    if (value < -128 || value > 127)
        throw StoreError("Byte value " + std::to_string(value) + " does not fit a byte field (-128..127)");
    const int code = ((value + ByteOffset) % 256 + 256) % 256;
    if (code == EndOfFileChar)
        throw StoreError("Byte value " + std::to_string(value) + " cannot be stored: it would end the file");
    out_.push_back(char(code));
}

void ScrambledWriter::WriteRawString(std::string_view utf8) {
    bool lossless = true;
    std::string bytes = Utf8ToCp1250(utf8, &lossless);
    if (policy_ == LinePolicy::Refuse && !lossless)
        throw StoreError("Text \"" + Shorten(utf8) + "\" has a character the Windows-1250 code page lacks");
    for (char& c : bytes) {
        if (uint8_t(c) != EndOfFileChar) continue;
        // Character 26 would end the file here and lose everything after it.
        if (policy_ == LinePolicy::Refuse)
            throw StoreError("Text \"" + Shorten(utf8) + "\" holds the end-of-file character 26");
        c = ' ';
    }
    WriteInt(int32_t(bytes.size()));
    out_ += bytes;
}

// ---- reader ----------------------------------------------------------------

std::string ScrambledReader::ReadLineBytes() {
    std::string out;
    ReadLineBytes(out);
    return out;
}


bool ScrambledReader::decodeWholeLine(int len, char* text) {
    // Each character is decoded from the one before it.
    const auto* in = reinterpret_cast<const uint8_t*>(data_.data()) + pos_;
    const auto& keys = KeysByStep();
    const int step = (KeyMultiplier * len) % KeyModulus;
    // s is 0..255 and k 1..KeyModulus (below WindowSize), so the code is a
    // byte already: s - k below the window wraps to WindowSize - KeyModulus..255.
    auto plain = [](int s, int k) {
        const int c = s - k;
        return c < WindowBase ? c + WindowSize : c;
    };
    if (in[0] == EndOfFileChar) return false;
    int prev = plain(in[0], PositionKey(len, 1, 0));
    text[0] = char(prev);
    for (int i = 1, m = step; i < len; ++i) {
        if (in[i] == EndOfFileChar) return false;
        m = m + step >= KeyModulus ? m + step - KeyModulus : m + step;
        prev = plain(in[i], keys[m][prev]);
        text[i] = char(prev);
    }
    pos_ += std::size_t(len);
    return true;
}

void ScrambledReader::decodeLine(int len, std::string& out) {
    out.resize(std::size_t(len));
    char* text = out.data();
    if (data_.size() - pos_ >= std::size_t(len) && decodeWholeLine(len, text)) return;
    // The data ends inside the line: every character from there on is the
    // end-of-file character.
    int prev = 0;
    for (int i = 1; i <= len; ++i) {
        const int s = next();
        const int k = PositionKey(len, i, prev);
        int c = s - k;
        if (s - WindowBase - k < 0) c += WindowSize;
        // Only a damaged file gives a code outside a byte; keep it a byte.
        c &= 0xFF;
        text[i - 1] = char(c);
        prev = c;
    }
}

std::string ScrambledReader::ReadLine() { return Cp1250ToUtf8(ReadLineBytes()); }

void ScrambledReader::notANumber(const std::string& bytes) const {
    if (name_.empty()) throw ConvertError(Cp1250ToUtf8(bytes));
    throw ConvertError(Cp1250ToUtf8(bytes), name_ + " (byte " + std::to_string(pos_) + ")");
}

int32_t ScrambledReader::ReadInt() {
    const std::string bytes = ReadLineBytes();
    int v = 0;
    if (!TryStrToInt(bytes, v)) notANumber(bytes);
    return v;
}

int64_t ScrambledReader::ReadInt64() {
    const std::string bytes = ReadLineBytes();
    try {
        return StrToInt64(bytes);
    } catch (const ConvertError&) {
        notANumber(bytes);
    }
}

int ReadByteInRange(ScrambledReader& f, int lo, int hi, const std::string& file) {
    const int v = f.ReadByte();
    if (f.pastEnd()) throw EndOfData(file + ": the data ends before its last field");
    if (v < lo || v > hi)
        throw RangeError(file + ": value " + std::to_string(v) + " outside " + std::to_string(lo) + ".." +
                         std::to_string(hi));
    return v;
}

std::string ScrambledReader::ReadRawString() {
    const int32_t n = ReadInt();
    std::string bytes;
    for (int32_t i = 0; i < n; ++i) {
        const int c = next();
        // Past the end every character is 26: a damaged count must not make
        // the reader run on for billions of characters.
        if (pastEnd_) break;
        bytes.push_back(char(c));
    }
    return Cp1250ToUtf8(bytes);
}

void ScrambledReader::RequireNotPastEnd(const std::string& what) const {
    if (pastEnd_) throw EndOfData(what + ": the data ends early");
}

// ---- files -----------------------------------------------------------------

std::string ReadWholeFile(const std::string& realPath) {
    std::ifstream in(realPath, std::ios::binary);
    if (!in) throw IoError("Cannot open file \"" + realPath + "\"");
    // In one piece: the size first, then one read.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size < 0 || !in) throw IoError("Cannot read file \"" + realPath + "\"");
    std::string bytes(std::size_t(size), '\0');
    in.read(bytes.data(), std::streamsize(size));
    if (in.gcount() != std::streamsize(size)) throw IoError("Cannot read file \"" + realPath + "\"");
    return bytes;
}

void WriteFileAtomically(const std::string& realPath, std::string_view bytes) { WriteFileDurably(realPath, bytes); }

namespace detail {
FileBytes::FileBytes(const std::string& path) : path_(ResolvePath(path)), bytes_(ReadWholeFile(path_)) {}
}  // namespace detail

ScrambledFileReader::ScrambledFileReader(const std::string& path)
    : detail::FileBytes(path), ScrambledReader(std::string_view(bytes_)) {
    setName(path);
}

ScrambledFileWriter::ScrambledFileWriter(const std::string& path, LinePolicy policy)
    : ScrambledWriter(policy), path_(ResolvePath(path)) {}

void ScrambledFileWriter::Commit() { WriteFileAtomically(path_, bytes()); }

}  // namespace tlv
