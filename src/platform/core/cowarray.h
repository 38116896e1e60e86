#pragma once
// A fixed table of Lo..Hi elements that is cheap to copy: copies share their
// elements until one of them writes (value semantics). The table is a shared
// block of element pointers, each element a shared block of its own: a write
// gives the writer its own block of pointers and a copy of that one element
// only, the other elements stay shared. An untouched table or element holds
// no block and reads as default.
#include <memory>

#include "platform/core/rarray.h"

namespace tlv {

template <typename T, int Lo, int Hi>
class CowArray {
    using Element = std::shared_ptr<T>;
    using Elements = RArray<Element, Lo, Hi>;

public:
    static constexpr int low = Lo;
    static constexpr int high = Hi;

    const T& operator[](int i) const {
        const Element& e = elements()[i];
        return e ? *e : blank();
    }
    // Write access: detaches the element (and the table of pointers) from
    // any other copy first.
    T& at(int i) {
        if (!p_) p_ = std::make_shared<Elements>();
        else if (p_.use_count() > 1) p_ = std::make_shared<Elements>(*p_);
        Element& e = (*p_)[i];
        if (!e) e = std::make_shared<T>();
        else if (e.use_count() > 1) e = std::make_shared<T>(*e);
        return *e;
    }
    const T& get(int i) const { return (*this)[i]; }

    void reset() { p_.reset(); }
    bool allocated() const { return p_ != nullptr; }
    // The same table (not only equal contents): a copy that was not written since.
    bool sharesWith(const CowArray& o) const { return p_ == o.p_; }
    bool operator==(const CowArray& o) const {
        if (p_ == o.p_) return true;
        const Elements& a = elements();
        const Elements& b = o.elements();
        for (int i = Lo; i <= Hi; ++i)
            if (a[i] != b[i] && !((*this)[i] == o[i])) return false;
        return true;
    }

private:
    const Elements& elements() const {
        static const Elements none{};
        return p_ ? *p_ : none;
    }
    static const T& blank() {
        static const T t{};
        return t;
    }
    std::shared_ptr<Elements> p_;
};

}  // namespace tlv
