#pragma once
// A fixed table indexed Lo..Hi like RArray whose copies share one block until
// one of them writes (value semantics). Copying or assigning it costs a
// pointer; the first write access of a copy that shares (the non-const index,
// begin and end, fill) gives that copy a block of its own. A table nothing
// wrote holds no block and reads as default elements.
//
// A reference into the table points into its block of the moment: one taken
// by write access only until the table is next copied (a write through it
// would reach the copy too), one taken by read access only until the table is
// next written (the write may move the table to a block of its own). Keep
// either no longer than the step that took it.
#include <memory>

#include "platform/core/rarray.h"

namespace tlv {

template <typename T, int Lo, int Hi>
class SharedArray {
    using Table = RArray<T, Lo, Hi>;

public:
    static constexpr int low = Lo;
    static constexpr int high = Hi;
    static constexpr int size() { return Hi - Lo + 1; }

    const T& operator[](int i) const { return table()[i]; }
    T& operator[](int i) { return own()[i]; }

    void fill(const T& v) { own().fill(v); }
    auto begin() { return own().begin(); }
    auto end() { return own().end(); }
    auto begin() const { return table().begin(); }
    auto end() const { return table().end(); }

    bool operator==(const SharedArray& o) const { return p_ == o.p_ || table() == o.table(); }
    // The same block (not only equal contents): neither wrote since one was
    // copied from the other.
    bool sharesWith(const SharedArray& o) const { return p_ == o.p_; }

private:
    const Table& table() const { return p_ ? *p_ : blank(); }
    Table& own() {
        if (!p_) p_ = std::make_shared<Table>();
        else if (p_.use_count() > 1) p_ = std::make_shared<Table>(*p_);
        return *p_;
    }
    static const Table& blank() {
        static const Table t{};
        return t;
    }
    std::shared_ptr<Table> p_;
};

}  // namespace tlv
