#pragma once
// Fixed table indexed Lo..Hi (both inclusive) exactly as the game indexes it;
// an index outside raises RangeError.
#include <array>
#include <cstddef>
#include <string>
#include "platform/core/errors.h"

namespace tlv {

template <typename T, int Lo, int Hi>
class RArray {
    static_assert(Hi >= Lo);

public:
    static constexpr int low = Lo;
    static constexpr int high = Hi;
    static constexpr int size() { return Hi - Lo + 1; }

    T& operator[](int i) { return a_[slot(i)]; }
    const T& operator[](int i) const { return a_[slot(i)]; }

    void fill(const T& v) { a_.fill(v); }
    auto begin() { return a_.begin(); }
    auto end() { return a_.end(); }
    auto begin() const { return a_.begin(); }
    auto end() const { return a_.end(); }
    bool operator==(const RArray&) const = default;

private:
    // One unsigned comparison; the error is raised out of line.
    static constexpr std::size_t slot(int i) {
        const unsigned k = static_cast<unsigned>(i) - static_cast<unsigned>(Lo);
        if (k > static_cast<unsigned>(Hi - Lo)) [[unlikely]]
            RaiseIndexError(i, Lo, Hi);
        return k;
    }
    std::array<T, Hi - Lo + 1> a_{};
};

// Two-dimensional fixed table, [Lo1..Hi1][Lo2..Hi2].
template <typename T, int Lo1, int Hi1, int Lo2, int Hi2>
using RArray2 = RArray<RArray<T, Lo2, Hi2>, Lo1, Hi1>;

}  // namespace tlv
