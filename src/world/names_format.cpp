/*
 * Takes stored names of the form "First ,Surname*extra" apart, rebuilds them into the forms shown
 * on screen, and converts keys, lists and numbers from and to text. The functions keep no state,
 * and the name forms all rest on PlayerFirstName and PlayerSurname, which split at the first
 * comma.
 */
#include "world/names_format.h"

#include <cerrno>
#include <cstdlib>

#include "platform/core/errors.h"
#include "platform/core/text.h"

namespace tlv {

std::string PlayerFirstName(std::string_view s) {
    auto c = s.find(',');
    return std::string(c == std::string_view::npos ? s : s.substr(0, c));
}

std::string PlayerSurname(std::string_view s) {
    auto c = s.find(',');
    if (c == std::string_view::npos) return {};
    auto rest = s.substr(c + 1);
    // The star is looked for only behind the comma: "Jan ,Novak*7" gives "Novak", while a text
    // without a comma keeps its star in the first name.
    auto star = rest.find('*');
    return std::string(star == std::string_view::npos ? rest : rest.substr(0, star));
}

std::string PlayerFullName(std::string_view s) { return PlayerFirstName(s) + PlayerSurname(s); }

std::string PlayerInitial(std::string_view s) {
    std::string first = PlayerFirstName(s);
    // Only an empty first name gives an empty result; a blank one is kept as the initial.
    // ShortPlayerName strips blanks first.
    if (first.empty()) return {};
    return Utf8Left(first, 1) + ". ";
}

std::string ShortPlayerName(std::string_view stored) {
    // The stored form puts " ," after the first name, so a name without
    // one starts with the blank.
    std::string first = PlayerFirstName(stored);
    while (!first.empty() && first.front() == ' ') first.erase(0, 1);
    if (first.empty()) return PlayerSurname(stored);
    return Utf8Left(first, 1) + ". " + PlayerSurname(stored);
}

// Only the first character counts, so "Zx" gives "Z" here but nothing in PositionLetterExact.
std::string PositionLetter(std::string_view t) {
    if (t.empty()) throw RangeError("position of an empty text");
    switch (t[0]) {
        case 'B': return "B";
        case 'O': return "O";
        case 'U': return "U";
        case 'Z': return "Z";
        default: return {};
    }
}

std::string PositionLetterExact(std::string_view t) {
    if (t == "B" || t == "O" || t == "Z" || t == "U") return std::string(t);
    return {};
}

std::string SplitAtSemicolon(std::string_view t, int part) {
    auto p = t.find(';');
    if (p == std::string_view::npos) return std::string(t);
    // Only the first semicolon splits: for "a;b;c" part 2 is "b;c".
    return std::string(part == 1 ? t.substr(0, p) : t.substr(p + 1));
}

std::string JerseyArchiveName(std::string_view key) {
    if (key == "repre") return "dresyrepre";
    if (key == "jine") return "jinedresy";
    // The level digit falls away, so "cze1" and "cze2" share the archive "czedresy".
    return std::string(key.substr(0, 3)) + "dresy";
}

bool StrInList(std::string_view text, const std::vector<std::string>& list) {
    for (std::size_t i = 1; i < list.size(); ++i)
        if (list[i] == text) return true;
    return false;
}

double ParseDecimalText(std::string_view text) {
    // Either separator is accepted; the conversion itself is locale-free.
    std::string t(text);
    for (char& c : t)
        if (c == ',') c = '.';
    // Digits, a sign, the separator and an exponent only (no "inf", "nan" or hexadecimal forms).
    if (t.empty() || t.find_first_not_of("0123456789+-.eE") != std::string::npos) throw ConvertError(std::string(text));
    char* end = nullptr;
    // strtod sets errno on overflow but never resets it, so an old ERANGE would make a good number
    // fail below.
    errno = 0;
    double v = std::strtod(t.c_str(), &end);
    // The whole text must be consumed: "1.234,5" becomes "1.234.5", conversion stops at the second
    // point, and the text is refused.
    if (end != t.c_str() + t.size() || errno == ERANGE) throw ConvertError(std::string(text));
    return v;
}

std::string FormatThousands(std::string_view d) {
    if (d.empty()) throw RangeError("thousands of an empty text");
    if (d.size() > 127) throw RangeError("thousands of a text of " + std::to_string(d.size()) + " characters");
    std::string sign;
    // The sign is taken off before counting; otherwise "-123" would have four characters and come
    // out as "-,123".
    if (d[0] == '-') {
        sign = "-";
        d.remove_prefix(1);
    }
    std::string out;
    const int n = int(d.size());
    for (int i = 0; i < n; ++i) {
        out += d[std::size_t(i)];
        const int left = n - 1 - i;  // digits still to come
        // For "1234567" six digits are left after the 1 and three after the 4, which gives
        // "1,234,567".
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return sign + out;
}

std::string FormatMoney64(int64_t amount) { return FormatThousands(std::to_string(amount)); }

}  // namespace tlv
