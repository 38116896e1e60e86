#pragma once
// Text helpers. Text is UTF-8 in memory; the game's files are Windows-1250 and
// are converted only where they are read and written.
#include <string>
#include <string_view>

namespace tlv {

// Windows-1250 bytes to UTF-8. Bytes without a character (0x81, 0x83, 0x88,
// 0x90, 0x98) pass as the C1 control of the same code so that nothing is lost.
std::string Cp1250ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1250. A character the code page lacks becomes '?'; when
// `lossless` is given it is set false in that case. Malformed UTF-8 bytes are
// taken as Windows-1250 bytes themselves.
std::string Utf8ToCp1250(std::string_view utf8, bool* lossless = nullptr);

// Number of characters (code points) of a UTF-8 text.
int Utf8Length(std::string_view utf8);

// The first n characters of a UTF-8 text.
std::string Utf8Left(std::string_view utf8, int n);

// Upper and lower case of the letters of the game's code page (Czech, Slovak,
// Polish, Hungarian ... letters included), independent of the machine's locale.
std::string AnsiLower(std::string_view utf8);
std::string AnsiUpper(std::string_view utf8);

// Case-insensitive equality in the sense of AnsiLower.
bool SameTextIgnoringCase(std::string_view a, std::string_view b);

// Decimal conversion as the game's number fields do it: optional sign, digits,
// nothing else (surrounding blanks are not allowed). Raises ConvertError.
int StrToInt(std::string_view text);
long long StrToInt64(std::string_view text);
// The same without raising: false when the text is not a number.
bool TryStrToInt(std::string_view text, int& out);

// The game's one date-and-time text, "26.12.2026 19:00" (day.month.year and
// the time without seconds), whatever the machine's locale: the career's
// start and the career file's export are written alike.
std::string GameDateTimeText(int year, int month, int day, int hour, int minute);

}  // namespace tlv
