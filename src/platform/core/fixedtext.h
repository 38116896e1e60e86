#pragma once
// Fixed-capacity text field of a record (string[N]): at most N characters;
// assigning a longer text keeps its first N characters.
#include <compare>
#include <string>
#include <string_view>

#include "platform/core/text.h"

namespace tlv {

template <int N>
class FixedText {
public:
    static constexpr int capacity = N;

    FixedText() = default;
    FixedText(std::string_view s) { assign(s); }  // NOLINT: reads like assignment
    FixedText(const char* s) { assign(s); }        // NOLINT
    FixedText(const std::string& s) { assign(s); } // NOLINT
    template <int M>
    FixedText(const FixedText<M>& o) { assign(o.str()); }  // NOLINT

    FixedText& operator=(std::string_view s) { assign(s); return *this; }
    FixedText& operator=(const char* s) { assign(s); return *this; }
    FixedText& operator=(const std::string& s) { assign(s); return *this; }
    template <int M>
    FixedText& operator=(const FixedText<M>& o) { assign(o.str()); return *this; }

    const std::string& str() const { return s_; }
    operator const std::string&() const { return s_; }  // NOLINT
    const char* c_str() const { return s_.c_str(); }
    bool empty() const { return s_.empty(); }
    int length() const { return Utf8Length(s_); }
    void clear() { s_.clear(); }

    // Texts of any capacities compare whole: the other side is never cut to
    // this one's capacity first.
    template <int M>
    bool operator==(const FixedText<M>& o) const { return s_ == o.str(); }
    bool operator==(std::string_view o) const { return s_ == o; }
    bool operator==(const char* o) const { return s_ == o; }
    template <int M>
    auto operator<=>(const FixedText<M>& o) const { return s_ <=> o.str(); }

private:
    void assign(std::string_view s) {
        // A text of at most N bytes has at most N characters: no count needed.
        if (s.size() <= std::size_t(N)) s_.assign(s);
        else s_ = Utf8Left(s, N);
    }
    std::string s_;
};

template <int N>
std::string operator+(const FixedText<N>& a, std::string_view b) { return a.str() + std::string(b); }
template <int N>
std::string operator+(std::string_view a, const FixedText<N>& b) { return std::string(a) + b.str(); }
template <int N>
std::string operator+(const char* a, const FixedText<N>& b) { return std::string(a) + b.str(); }
template <int N, int M>
std::string operator+(const FixedText<N>& a, const FixedText<M>& b) { return a.str() + b.str(); }

}  // namespace tlv
