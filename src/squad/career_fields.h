#pragma once
// The scrambled fields of the career file over a byte buffer: a line, a byte,
// and reading them back with the end of the data detected (a truncated file
// must be refused, not read as empty texts).
//
// STAND-IN: until the game's scrambled-line reader and writer (world/scrambled)
// are on main, this header carries its own copy of the line format with
// provisional constants. It is replaced by calls into world/scrambled.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/sbyte.h"

namespace tlv::karfields {

inline constexpr int kLengthOffset = 40;
inline constexpr int kKeyMultiplier = 7;
inline constexpr int kKeyModulus = 23;
inline constexpr int kWindowBase = 32;
inline constexpr int kWindowSize = 256 - kWindowBase;
inline constexpr int kByteOffset = 100;
inline constexpr unsigned char kEndOfText = 26;

inline int PositionKey(int length, int i, int previousPlain) {
    if (i == 1) return (length * kKeyMultiplier) % kKeyModulus + 1;
    return (previousPlain * i * kKeyMultiplier * length) % kKeyModulus + 1;
}

// Appends one line field holding the Windows-1250 bytes `text`.
inline void AppendLine(std::string& out, std::string_view text) {
    const int len = int(text.size());
    out += char((len + kLengthOffset) & 0xFF);
    int prev = 0;
    for (int i = 1; i <= len; ++i) {
        const int c = static_cast<unsigned char>(text[std::size_t(i - 1)]);
        const int k = PositionKey(len, i, prev);
        out += char(((c + k - kWindowBase) % kWindowSize + kWindowSize) % kWindowSize + kWindowBase);
        prev = c;
    }
}

// Appends one byte field; the value must fit a signed byte.
inline void AppendByte(std::string& out, int value, const char* what) {
    (void)what;
    SByte::check(value);
    out += char((value + kByteOffset) & 0xFF);
}

// Reads one line field at pos; false when the data ends before the field does.
inline bool ReadLineAt(std::string_view in, std::size_t& pos, std::string& text) {
    text.clear();
    if (pos >= in.size() || static_cast<unsigned char>(in[pos]) == kEndOfText) return false;
    const int len = static_cast<unsigned char>(in[pos++]) - kLengthOffset;
    if (len <= 0) return true;
    int prev = 0;
    for (int i = 1; i <= len; ++i) {
        if (pos >= in.size() || static_cast<unsigned char>(in[pos]) == kEndOfText) return false;
        const int s = static_cast<unsigned char>(in[pos++]);
        const int k = PositionKey(len, i, prev);
        int c = s - k;
        if (s - kWindowBase - k < 0) c += kWindowSize;
        text += char(c);
        prev = c & 0xFF;
    }
    return true;
}

// Reads one byte field at pos; false at the end of the data.
inline bool ReadByteAt(std::string_view in, std::size_t& pos, int& value) {
    if (pos >= in.size() || static_cast<unsigned char>(in[pos]) == kEndOfText) return false;
    value = static_cast<unsigned char>(in[pos++]) - kByteOffset;
    return true;
}

}  // namespace tlv::karfields
