#pragma once
// A fixed table of Lo..Hi elements that is cheap to copy: copies share one
// block until one of them writes, which gives the writer a block of its own
// (value semantics). An untouched table holds no block and reads as all-default.
#include <memory>

#include "platform/core/rarray.h"

namespace tlv {

template <typename T, int Lo, int Hi>
class CowArray {
public:
    using Table = RArray<T, Lo, Hi>;
    static constexpr int low = Lo;
    static constexpr int high = Hi;

    const T& operator[](int i) const { return p_ ? (*p_)[i] : blank()[i]; }
    // Write access: detaches from any other copy first.
    T& at(int i) { return mutableTable()[i]; }
    const T& get(int i) const { return (*this)[i]; }

    Table& mutableTable() {
        if (!p_) p_ = std::make_shared<Table>();
        else if (p_.use_count() > 1) p_ = std::make_shared<Table>(*p_);
        return *p_;
    }
    void reset() { p_.reset(); }
    bool allocated() const { return p_ != nullptr; }
    // The same table (not only equal contents): a copy that was not written since.
    bool sharesWith(const CowArray& o) const { return p_ == o.p_; }
    bool operator==(const CowArray& o) const {
        if (p_ == o.p_) return true;
        for (int i = Lo; i <= Hi; ++i)
            if (!((*this)[i] == o[i])) return false;
        return true;
    }

private:
    static const Table& blank() {
        static const Table t{};
        return t;
    }
    std::shared_ptr<Table> p_;
};

}  // namespace tlv
