#pragma once
// A value that holds no memory while it is blank and is cheap to copy: copies
// share one block until one of them writes (value semantics). Meant for a
// large part of a record that most records never fill (a friendly's match
// detail): an unwritten value reads as a default T.
//
// Reading (const access) never allocates. Write access (`edit()`, the
// non-const index) gives the writer a block of its own first, shared with no
// other copy: keep the reference no longer than the step that took it, since
// a copy made meanwhile would share the block that is being written.
// Assigning a blank value drops the block.
#include <memory>
#include <utility>

namespace tlv {

template <typename T>
class CowValue {
public:
    CowValue() = default;
    CowValue(const T& v) { *this = v; }  // NOLINT: reads like the value

    CowValue& operator=(const T& v) {
        if (v == blank()) p_.reset();
        else if (p_ && p_.use_count() == 1) *p_ = v;
        else p_ = std::make_shared<T>(v);
        return *this;
    }
    CowValue& operator=(T&& v) {
        if (v == blank()) p_.reset();
        else if (p_ && p_.use_count() == 1) *p_ = std::move(v);
        else p_ = std::make_shared<T>(std::move(v));
        return *this;
    }

    const T& get() const { return p_ ? *p_ : blank(); }
    operator const T&() const { return get(); }  // NOLINT: reads like the value

    // Write access: detaches the value from any other copy first.
    T& edit() {
        if (!p_) p_ = std::make_shared<T>();
        else if (p_.use_count() > 1) p_ = std::make_shared<T>(*p_);
        return *p_;
    }

    // Element access of an indexed value (an RArray).
    decltype(auto) operator[](int i) const { return get()[i]; }
    decltype(auto) operator[](int i) { return edit()[i]; }

    void reset() { p_.reset(); }
    // Drops the block when what it holds is blank (after a reader filled the
    // value field by field).
    void compact() {
        if (p_ && *p_ == blank()) p_.reset();
    }
    bool allocated() const { return p_ != nullptr; }
    // The same block (not only equal contents): a copy that was not written since.
    bool sharesWith(const CowValue& o) const { return p_ == o.p_; }

    bool operator==(const CowValue& o) const { return p_ == o.p_ || get() == o.get(); }
    bool operator==(const T& v) const { return get() == v; }

private:
    static const T& blank() {
        static const T t{};
        return t;
    }
    std::shared_ptr<T> p_;
};

}  // namespace tlv
