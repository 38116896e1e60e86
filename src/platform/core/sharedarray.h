#pragma once
// A CowArray (copies share their elements until one of them writes) indexed
// for writing like RArray: the non-const index and fill are the write
// accesses. Copying or assigning the table costs a pointer; a write gives the
// writer its own block of element pointers and its own copy of the element
// written only. Elements nothing wrote hold no block and read as default.
//
// A reference into the table points into the element's block of the moment:
// one taken by write access only until the table is next copied (a write
// through it would reach the copy too), one taken by read access only until
// that element is next written (the write may give it a block of its own).
// Keep either no longer than the step that took it.
#include "platform/core/cowarray.h"

namespace tlv {

template <typename T, int Lo, int Hi>
class SharedArray : public CowArray<T, Lo, Hi> {
    using Base = CowArray<T, Lo, Hi>;

public:
    static constexpr int size() { return Hi - Lo + 1; }

    using Base::operator[];
    T& operator[](int i) { return this->at(i); }
    void fill(const T& v) {
        for (int i = Lo; i <= Hi; ++i) this->at(i) = v;
    }
    bool operator==(const SharedArray& o) const { return Base::operator==(o); }
    bool sharesWith(const SharedArray& o) const { return Base::sharesWith(o); }
};

}  // namespace tlv
