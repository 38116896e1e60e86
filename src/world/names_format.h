#pragma once
// Name forms of stored player names and number formatting. Free of the game
// state: the career viewer compiles this file in alone.
//
// A stored player name is the first name, a blank, a comma and the surname
// ("Jan ,Novak"), optionally followed by "*" and more text (generated players);
// nothing from the "*" on is ever shown.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The characters before the first "," (the whole text when there is none).
std::string PlayerFirstName(std::string_view stored);
// After the first "," up to the next "*" or the end; empty without ",".
std::string PlayerSurname(std::string_view stored);
// First name (with its blank) followed by the surname.
std::string PlayerFullName(std::string_view stored);
// First character of the first name + ". ", or empty.
std::string PlayerInitial(std::string_view stored);
// The short form of event lines, news and career rows: "J. Novák", or the
// surname alone when the first name is empty or blank.
std::string ShortPlayerName(std::string_view stored);

// "B", "O", "U" or "Z" when the text starts with that letter, else empty.
// An empty text is a RangeError.
std::string PositionLetter(std::string_view text);
// The text when it is exactly "B", "O", "Z" or "U", else empty.
std::string PositionLetterExact(std::string_view text);

// Part 1: before the first ";"; any other part: after it; the whole text
// when it holds no ";".
std::string SplitAtSemicolon(std::string_view text, int part);
// Kit archive of a league: "dresyrepre" for "repre", "jinedresy" for "jine",
// else the key's first three characters + "dresy".
std::string JerseyArchiveName(std::string_view leagueKey);

// True when one of the elements 1..last equals the text (element 0 is not looked at).
bool StrInList(std::string_view text, const std::vector<std::string>& list);
// A real number whose decimal separator may be "." or ","; ConvertError otherwise.
double ParseDecimalText(std::string_view text);

// Thousands separated by ",": "1234567" -> "1,234,567", "-1234" -> "-1,234".
// An empty text, or one longer than 127 characters, is a RangeError.
std::string FormatThousands(std::string_view decimal);
std::string FormatMoney64(int64_t amount);

inline int MaxOfInts(int a, int b) { return a > b ? a : b; }
inline double MaxOfFloats(double a, double b) { return a > b ? a : b; }

}  // namespace tlv
