/*
 * Converts text between Windows-1250 and UTF-8, measures and cuts UTF-8, changes case and parses
 * decimal numbers. One table, kHigh, drives both directions of the conversion: it is read directly
 * on the way to UTF-8, and its inverse kReverse is built from it at compile time for the way back.
 * Pure ASCII text skips both, since its bytes are the same in either encoding. The number parsers
 * are layered: StrToInt narrows the result of StrToInt64, and TryStrToInt turns the ConvertError
 * of either into false.
 */
#include "platform/core/text.h"

#include <cstdio>

#include <QString>
#include <array>
#include <cstdint>

#include "platform/core/errors.h"

namespace tlv {
namespace {

// Code points of Windows-1250 bytes 0x80..0xFF.
constexpr std::array<char16_t, 128> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Writes one to three bytes, which is enough here: the code points passed in come from ASCII or
// kHigh and stay below 0x10000. For example 0x010D becomes C4 8D.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 character at i; returns its length, 0 when malformed.
int DecodeUtf8(std::string_view s, std::size_t i, uint32_t& cp) {
    auto b = static_cast<uint8_t>(s[i]);
    if (b < 0x80) { cp = b; return 1; }
    int n = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    // Covers a stray continuation byte as well as a character cut off by the end of the text, so
    // the loop below never reads past s.
    if (n == 0 || i + n > s.size()) return 0;
    // Strips the length marker from the lead byte: the mask is 0x1F for two bytes, 0x0F for three
    // and 0x07 for four.
    cp = b & (0x7F >> n);
    for (int k = 1; k < n; ++k) {
        auto c = static_cast<uint8_t>(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    return n;
}

// The byte of each code point below kReverseSize that the code page has, -1
// where it has none; every code point of the code page lies below.
constexpr uint32_t kReverseSize = 0x2200;
constexpr std::array<int16_t, kReverseSize> MakeReverse() {
    std::array<int16_t, kReverseSize> r{};
    for (auto& b : r) b = -1;
    for (uint32_t c = 0; c < 0x80; ++c) r[c] = int16_t(c);
    // Evaluated at compile time, so at() stops the build if kHigh ever gets a code point of
    // kReverseSize or more.
    for (int k = 127; k >= 0; --k) r.at(kHigh[std::size_t(k)]) = int16_t(0x80 + k);  // the first byte wins
    return r;
}
constexpr std::array<int16_t, kReverseSize> kReverse = MakeReverse();

// The bound comes first because a decoded code point can be far larger than the table.
int ToCp1250(uint32_t cp) { return cp < kReverseSize ? kReverse[cp] : -1; }

bool AllAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<uint8_t>(c) >= 0x80) return false;
    return true;
}

}  // namespace

std::string Cp1250ToUtf8(std::string_view bytes) {
    if (AllAscii(bytes)) return std::string(bytes);
    std::string out;
    // Room for a quarter more than the input is an estimate; the string still grows when many
    // letters need two or three bytes.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char ch : bytes) {
        auto b = static_cast<uint8_t>(ch);
        AppendUtf8(out, b < 0x80 ? b : kHigh[b - 0x80]);
    }
    return out;
}

std::string Utf8ToCp1250(std::string_view utf8, bool* lossless) {
    if (lossless) *lossless = true;
    if (AllAscii(utf8)) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        uint32_t cp = 0;
        int n = DecodeUtf8(utf8, i, cp);
        if (n == 0) {  // not UTF-8: keep the byte as it is
            // Does not clear lossless. Moving on by a single byte lets a well-formed character
            // right behind this one still be decoded.
            out += utf8[i];
            ++i;
            continue;
        }
        int b = ToCp1250(cp);
        if (b < 0) {
            b = '?';
            if (lossless) *lossless = false;
        }
        out += char(b);
        i += n;
    }
    return out;
}

int Utf8Length(std::string_view utf8) {
    int n = 0;
    // Counts the bytes that start a character by leaving out continuation bytes, those of the form
    // 10xxxxxx.
    for (char c : utf8)
        if ((static_cast<uint8_t>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string Utf8Left(std::string_view utf8, int n) {
    if (n <= 0) return {};
    int count = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<uint8_t>(utf8[i]) & 0xC0) != 0x80) {
            // The cut falls on the start byte of character n + 1, so no character is split. With
            // bytes C4 8D 61 and n = 1, the count is already 1 at index 2 and the first two bytes
            // are returned.
            if (count == n) return std::string(utf8.substr(0, i));
            ++count;
        }
    }
    return std::string(utf8);
}

namespace {

// ASCII text changes case here; anything else goes through Qt's case tables,
// which know every letter of the code page.
std::string ChangeCase(std::string_view utf8, bool upper) {
    bool ascii = true;
    for (char c : utf8)
        if (static_cast<uint8_t>(c) >= 0x80) { ascii = false; break; }
    if (ascii) {
        std::string out(utf8);
        const char from = upper ? 'a' : 'A';
        for (char& c : out)
            if (c >= from && c <= from + 25) c = char(c - from + (upper ? 'A' : 'a'));
        return out;
    }
    // Malformed bytes do not survive this path: QString replaces them with U+FFFD.
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    return (upper ? text.toUpper() : text.toLower()).toStdString();
}

}  // namespace

std::string AnsiLower(std::string_view utf8) { return ChangeCase(utf8, false); }

std::string AnsiUpper(std::string_view utf8) { return ChangeCase(utf8, true); }

bool SameTextIgnoringCase(std::string_view a, std::string_view b) { return AnsiLower(a) == AnsiLower(b); }

long long StrToInt64(std::string_view text) {
    std::size_t i = 0;
    bool neg = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        neg = text[i] == '-';
        ++i;
    }
    // Catches both an empty text and a sign standing alone.
    if (i == text.size()) throw ConvertError(std::string(text));
    // Gathers the magnitude unsigned, because the lowest value's magnitude, 2^63, does not fit a
    // long long.
    unsigned long long v = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9') throw ConvertError(std::string(text));
        // Checked before the step: a long line must not wrap around to a
        // small number.
        const unsigned digit = unsigned(c - '0');
        // The limit is 2^63 for either sign. After 922337203685477580 a digit 8 passes and gives
        // exactly 2^63, while a 9 is refused.
        if (v > (9223372036854775808ULL - digit) / 10) throw ConvertError(std::string(text));
        v = v * 10 + digit;
    }
    // A magnitude of exactly 2^63 is valid only with a minus sign.
    if (!neg && v > 9223372036854775807ULL) throw ConvertError(std::string(text));
    // Negating while still unsigned avoids signed overflow for the lowest value.
    return neg ? static_cast<long long>(0 - v) : static_cast<long long>(v);
}

int StrToInt(std::string_view text) {
    long long v = StrToInt64(text);
    if (v < INT32_MIN || v > INT32_MAX) throw ConvertError(std::string(text));
    return static_cast<int>(v);
}

bool TryStrToInt(std::string_view text, int& out) {
    try {
        // StrToInt raises before the assignment takes place, so out keeps its old value on
        // failure.
        out = StrToInt(text);
        return true;
    } catch (const ConvertError&) {
        return false;
    }
}

std::string GameDateTimeText(int year, int month, int day, int hour, int minute) {
    char buf[48];
    // Only the minute is padded, giving for example "5.3.2027 9:07".
    std::snprintf(buf, sizeof buf, "%d.%d.%d %d:%02d", day, month, year, hour, minute);
    return buf;
}

}  // namespace tlv
