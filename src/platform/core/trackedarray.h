#pragma once
// A fixed table indexed Lo..Hi like RArray that knows whether it may have been
// written since a keeper last looked at it.
//
// Every way of writing it (the non-const index, begin and end, fill, copy or
// move into it) clears its mark. A keeper of a copy (the day's undo) that has
// just made its copy equal to the table gives both the same new mark; as long
// as the table's mark is not zero and still equals the copy's, nothing can
// have written the table since, and the copy needs no comparing. A reference
// taken from the table is a write access when it is taken: keep it no longer
// than the step that took it.
#include <cstdint>
#include <utility>

#include "platform/core/rarray.h"

namespace tlv {

template <typename T, int Lo, int Hi>
class TrackedArray {
public:
    static constexpr int low = Lo;
    static constexpr int high = Hi;
    static constexpr int size() { return Hi - Lo + 1; }

    TrackedArray() = default;
    TrackedArray(const TrackedArray& o) : a_(o.a_) {}
    TrackedArray(TrackedArray&& o) noexcept : a_(std::move(o.a_)) { o.mark_ = 0; }
    TrackedArray& operator=(const TrackedArray& o) {
        a_ = o.a_;
        mark_ = 0;
        return *this;
    }
    TrackedArray& operator=(TrackedArray&& o) noexcept {
        a_ = std::move(o.a_);
        mark_ = 0;
        o.mark_ = 0;
        return *this;
    }

    T& operator[](int i) {
        mark_ = 0;
        return a_[i];
    }
    const T& operator[](int i) const { return a_[i]; }

    void fill(const T& v) {
        mark_ = 0;
        a_.fill(v);
    }
    auto begin() {
        mark_ = 0;
        return a_.begin();
    }
    auto end() {
        mark_ = 0;
        return a_.end();
    }
    auto begin() const { return a_.begin(); }
    auto end() const { return a_.end(); }
    // The contents only: the mark is no part of the value.
    bool operator==(const TrackedArray& o) const { return a_ == o.a_; }

    // The keeper's mark: zero once anything may have written the table.
    std::uint64_t mark() const { return mark_; }
    void setMark(std::uint64_t m) const { mark_ = m; }

private:
    RArray<T, Lo, Hi> a_;
    mutable std::uint64_t mark_ = 0;
};

}  // namespace tlv
