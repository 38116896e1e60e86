#pragma once
// Signed-byte field: holds -128..127; every store of a wider value is checked
// and raises RangeError when it does not fit, as the game's records require.
#include <cstdint>
#include "platform/core/errors.h"

namespace tlv {

class SByte {
public:
    constexpr SByte() = default;
    constexpr SByte(int v) : v_(check(v)) {}  // NOLINT: stores read like plain assignments
    constexpr SByte& operator=(int v) { v_ = check(v); return *this; }
    constexpr operator int() const { return v_; }
    constexpr int value() const { return v_; }
    // The byte taken as unsigned (0..255), as some rules read it.
    constexpr int unsignedValue() const { return static_cast<uint8_t>(v_); }

    constexpr SByte& operator+=(int d) { return *this = int(v_) + d; }
    constexpr SByte& operator-=(int d) { return *this = int(v_) - d; }
    constexpr SByte& operator++() { return *this += 1; }
    constexpr SByte& operator--() { return *this -= 1; }
    constexpr int operator++(int) { int old = v_; *this += 1; return old; }
    constexpr int operator--(int) { int old = v_; *this -= 1; return old; }

    static constexpr int8_t check(int v) {
        if (static_cast<unsigned>(v) + 128u > 255u) [[unlikely]]
            RaiseFieldError(v, "a signed byte");
        return static_cast<int8_t>(v);
    }

private:
    int8_t v_ = 0;
};

// Unsigned byte field (0..255), range-checked the same way.
class UByte {
public:
    constexpr UByte() = default;
    constexpr UByte(int v) : v_(check(v)) {}  // NOLINT
    constexpr UByte& operator=(int v) { v_ = check(v); return *this; }
    constexpr operator int() const { return v_; }
    static constexpr uint8_t check(int v) {
        if (static_cast<unsigned>(v) > 255u) [[unlikely]]
            RaiseFieldError(v, "a byte");
        return static_cast<uint8_t>(v);
    }

private:
    uint8_t v_ = 0;
};

// 16-bit unsigned field (ticket prices, goal totals, mark sums).
class Word {
public:
    constexpr Word() = default;
    constexpr Word(int v) : v_(check(v)) {}  // NOLINT
    constexpr Word& operator=(int v) { v_ = check(v); return *this; }
    constexpr operator int() const { return v_; }
    constexpr Word& operator+=(int d) { return *this = int(v_) + d; }
    static constexpr uint16_t check(int v) {
        if (static_cast<unsigned>(v) > 65535u) [[unlikely]]
            RaiseFieldError(v, "a word");
        return static_cast<uint16_t>(v);
    }

private:
    uint16_t v_ = 0;
};

}  // namespace tlv
