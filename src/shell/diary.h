#pragma once
// The manager's diary without a display: the font and colour texts the save
// carries, the preview's markup (a few bracket tags turned into a styled web
// page) and where the previews are written. The diary window
// (shell/screens/denikf.*) keeps its 41 pages in DiaryTexts() as they change.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tlv {

// The pages: "1" to "40", then "Notes".
constexpr int kDiaryPages = 41;
// "Náhled" works on pages 1 to 16 (indices 0..15).
inline bool DiaryPreviewEnabled(int pageIndex) { return pageIndex >= 0 && pageIndex <= 15; }

// A colour as $00BBGGRR.
using DiaryColor = uint32_t;
constexpr DiaryColor kDiaryBackground = 0x00FEFEFE;  // RGB(254, 254, 254)

struct DiaryFont {
    std::string name = "Arial";
    int size = 10;  // points
    bool bold = false, italic = false, underline = false, strikeout = false;
    DiaryColor color = 0;  // clBlack
    bool operator==(const DiaryFont&) const = default;
};

// A colour's standard text name (clBlack, clWhite ...), else "$00BBGGRR";
// and back (also decimal), none when the text is neither.
std::string ColorToString(DiaryColor c);
std::optional<DiaryColor> StringToColor(const std::string& text);

// "\"Arial\", 10, [Bold|Italic], [clBlack]": the name in quotes, the size,
// the styles in the order Bold, Italic, Underline, Strikeout, the colour.
std::string FontToString(const DiaryFont& f);
// None when the text is not in that form.
std::optional<DiaryFont> StringToFont(const std::string& text);

// The diary's font and colour as DiaryTexts() holds them; a text that does
// not read (an empty or damaged save) gives the default.
DiaryFont CurrentDiaryFont();
DiaryColor CurrentDiaryColor();

// The preview page of a page's lines: each line trimmed, its "<", ">", "&"
// and quotes escaped, the markup replaced, breaks after plain lines and
// empty ones, no break left between two elements, the page's frame.
std::string DiaryPreviewHtml(const std::vector<std::string>& lines);
// UserFolder + "denik\" + page (1..41) + "_preview.html".
std::string DiaryPreviewPath(int page);
// Writes the preview of `lines` as page `page` in the game's code page (the
// charset named after "<html>"), replacing an earlier one; returns its path.
// Raises IoError when it cannot be written.
std::string WriteDiaryPreview(int page, const std::vector<std::string>& lines);

// A page's text split into its lines (CR LF, LF or CR).
std::vector<std::string> DiaryLines(const std::string& text);

}  // namespace tlv
