/*
 * Converts the diary's font and colour texts to values and back, and turns a page's lines into a
 * web page on disk. The writers and readers share one text form and one colour table, so a change
 * to either side needs the other; the Current functions read DiaryTexts() and fall back to
 * defaults. For a preview, WriteDiaryPreview gets the page from DiaryPreviewHtml, adds the
 * charset, converts the text to the game's code page and writes it under the user folder.
 */
#include "shell/diary.h"

#include <QDir>
#include <QString>
#include <array>
#include <cstdio>
#include <utility>

#include "platform/core/folders.h"
#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "world/savegame.h"
#include "world/scrambled.h"

namespace tlv {

namespace {

// The standard colour names with their $00BBGGRR values.
const std::array<std::pair<const char*, DiaryColor>, 20> kColorNames = {{
    {"clBlack", 0x000000},     {"clMaroon", 0x000080}, {"clGreen", 0x008000},     {"clOlive", 0x008080},
    {"clNavy", 0x800000},      {"clPurple", 0x800080}, {"clTeal", 0x808000},      {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},    {"clRed", 0x0000FF},    {"clLime", 0x00FF00},      {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},      {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},     {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF},   {"clMedGray", 0xA4A0A4},
}};

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, or the loop would not end.
std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
    for (std::size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size())) s.replace(p, from.size(), to);
    return s;
}

// Strips spaces and tabs only; line ends stay. A blank string comes back empty.
std::string Trim(const std::string& s) {
    std::size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return s.substr(a, b - a);
}

// Each input character is looked at once, so the "&" of an inserted entity is not escaped a second
// time.
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string Styled(const char* element, const char* style) {
    return std::string("<") + element + " style=\"" + style + "\">";
}

// The markup in the order it is replaced.
const std::vector<std::pair<std::string, std::string>>& Markup() {
    // Each tag is replaced on its own, without checking for its partner, and case matters.
    // [obrazek] leaves the src attribute open until [/obrazek] closes it, so the text between
    // becomes the picture's address; quotes in it arrive escaped and do not end the attribute
    // early.
    static const std::vector<std::pair<std::string, std::string>> m = {
        {"[b]", "<b>"},
        {"[/b]", "</b>"},
        {"[u]", "<u>"},
        {"[/u]", "</u>"},
        {"[i]", "<i>"},
        {"[/i]", "</i>"},
        {"[nadpis]", Styled("h4", "font-size: 14px;color: black;font-weight:bold;margin-bottom:10px;margin-top:5px")},
        {"[/nadpis]", "</h4>"},
        {"[ul]", "<ul>"},
        {"[/ul]", "</ul>"},
        {"[li]", "<li>"},
        {"[/li]", "</li>"},
        {"[table]", Styled("table", "margin: 0 auto")},
        {"[/table]", "</table>"},
        {"[th]", Styled("th", "background-color: #ECC881;padding: 3px;font-size: 11px;")},
        {"[/th]", "</th>"},
        {"[tr]", "<tr>"},
        {"[/tr]", "</tr>"},
        {"[td]", Styled("td", "text-align: justify;line-height:15px;background-color: #FBDFA9;padding: 3px;font-size: 11px;")},
        {"[/td]", "</td>"},
        {"[obrazek]",
         "<img style=\"display: block; margin-left: auto; margin: 0 auto; margin-right: auto; max-width: 640px; "
         "border:none; max-height: 480px;\" src=\""},
        {"[/obrazek]", "\" />"},
        {"[popis]", Styled("div", "text-align: center;font-size: 10px;")},
        {"[/popis]", "</div>"},
    };
    return m;
}

}  // namespace

// The table is tried first: 0x0000FF gives "clRed", while 0xFEFEFE is not in it and gives
// "$00FEFEFE".
std::string ColorToString(DiaryColor c) {
    for (const auto& [name, value] : kColorNames)
        if (value == c) return name;
    char buf[16];
    std::snprintf(buf, sizeof buf, "$%08X", unsigned(c));
    return buf;
}

std::optional<DiaryColor> StringToColor(const std::string& text) {
    // Names match in any letter case, though ColorToString writes them as the table spells them.
    for (const auto& [name, value] : kColorNames)
        if (AnsiLower(text) == AnsiLower(name)) return value;
    bool ok = false;
    const QString t = QString::fromStdString(text);
    // Read as 64 bits so that a value too large is seen and refused, not cut down to 32 bits.
    // "$FF" and "255" both give clRed's value.
    const qulonglong v = t.startsWith('$') ? t.mid(1).toULongLong(&ok, 16) : t.toULongLong(&ok, 10);
    if (!ok || v > 0xFFFFFFFFull) return std::nullopt;
    return DiaryColor(v);
}

// Every style brings its own leading bar and the first bar is dropped, so "|Bold|Italic" becomes
// "Bold|Italic"; without styles the brackets stay empty.
std::string FontToString(const DiaryFont& f) {
    std::string styles;
    if (f.bold) styles += "|Bold";
    if (f.italic) styles += "|Italic";
    if (f.underline) styles += "|Underline";
    if (f.strikeout) styles += "|Strikeout";
    if (!styles.empty()) styles.erase(0, 1);
    return "\"" + f.name + "\", " + std::to_string(f.size) + ", [" + styles + "], [" + ColorToString(f.color) + "]";
}

std::optional<DiaryFont> StringToFont(const std::string& text) {
    // Field by field at the commas: "name", size, [styles], [colour].
    std::string s = text;
    DiaryFont f;
    // The first comma has to follow the closing quote, so a name with a comma inside is refused.
    // For "Arial" in quotes the comma is at 7 and the name is the 5 characters from index 1.
    std::size_t p = s.find(',');
    if (p == std::string::npos || p < 2 || s[0] != '"' || s[p - 1] != '"') return std::nullopt;
    f.name = s.substr(1, p - 2);
    s.erase(0, p + 1);
    p = s.find(',');
    if (p == std::string::npos || !TryStrToInt(Trim(s.substr(0, p)), f.size) || f.size <= 0 || f.size > 1000)
        return std::nullopt;
    s.erase(0, p + 1);
    p = s.find(',');
    if (p == std::string::npos) return std::nullopt;
    const std::string styles = Trim(s.substr(0, p));
    // The length test keeps a lone bracket from passing as both the opening and the closing one.
    if (styles.size() < 2 || styles.front() != '[' || styles.back() != ']') return std::nullopt;
    s.erase(0, p + 1);
    const std::string colour = Trim(s);
    if (colour.size() < 2 || colour.front() != '[' || colour.back() != ']') return std::nullopt;
    const auto c = StringToColor(colour.substr(1, colour.size() - 2));
    if (!c) return std::nullopt;
    f.color = *c;
    // Bars at both ends let each style be found as a whole word, so "SemiBold" does not count as
    // Bold. Unknown styles are ignored and do not spoil the font.
    const std::string list = "|" + styles.substr(1, styles.size() - 2) + "|";
    f.bold = list.find("|Bold|") != std::string::npos;
    f.italic = list.find("|Italic|") != std::string::npos;
    f.underline = list.find("|Underline|") != std::string::npos;
    f.strikeout = list.find("|Strikeout|") != std::string::npos;
    return f;
}

// One unreadable field gives the whole default font, not a mixture of read and default parts.
DiaryFont CurrentDiaryFont() { return StringToFont(DiaryTexts().Font).value_or(DiaryFont()); }

DiaryColor CurrentDiaryColor() { return StringToColor(DiaryTexts().Color).value_or(kDiaryBackground); }

std::string DiaryPreviewHtml(const std::vector<std::string>& lines) {
    std::string body;
    for (const std::string& raw : lines) {
        // The page's own text is escaped first, so only the markup makes elements.
        std::string line = Escape(Trim(raw));
        // As each tag is replaced alone, [ul] and [/ul] may stand on different lines and still
        // enclose what lies between.
        for (const auto& [tag, html] : Markup()) line = ReplaceAll(line, tag, html);
        body += line;
        // A final '>' can only come from the markup, since a typed one is "&gt;" by now. So
        // "[b]x[/b]" gets no break and "x" gets one.
        if (line.empty()) body += "<br/><br/>";
        else if (line.back() != '>') body += "<br/>";
    }
    // Drops a single break between two elements. Of two in a row one remains, because the search
    // continues behind the replaced text: "</ul><br/><br/><b>" becomes "</ul><br/><b>".
    body = ReplaceAll(body, "><br/><", "><");
    std::string page = "<html><body style=\"font-family: Verdana,Arial CE, Arial, sans-serif;text-transform:none;"
                       "font-size: 12px;text-align: justify;background-color: #fceac7;color: #624100;\">"
                       "<div style=\"width:780px;padding:20px;line-height:15px\">" +
                       body + "</div></body></html>";
    while (!page.empty() && (page.back() == ' ' || page.back() == '\r' || page.back() == '\n')) page.pop_back();
    // A line feed still inside a line turns into a break; the carriage return is dropped next, so
    // CR LF gives one break and not two.
    page = ReplaceAll(page, "\n", "<br/>");
    page = ReplaceAll(page, "\r", "");
    return page;
}

std::string DiaryPreviewPath(int page) { return UserFolder() + "denik\\" + std::to_string(page) + "_preview.html"; }

std::string WriteDiaryPreview(int page, const std::vector<std::string>& lines) {
    std::string html = DiaryPreviewHtml(lines);
    // The page begins with "<html>", so its length is the offset just behind that tag. The charset
    // must name the encoding used for the write below.
    html.insert(std::string("<html>").size(), "<meta charset=\"windows-1250\">");
    const std::string folder = ResolvePath(UserFolder() + "denik");
    // Creates missing parent folders too and accepts a folder that is already there.
    QDir().mkpath(QString::fromStdString(folder));
    const std::string path = ResolvePath(DiaryPreviewPath(page));
    WriteFileAtomically(path, Utf8ToCp1250(html));
    return path;
}

std::vector<std::string> DiaryLines(const std::string& text) {
    std::vector<std::string> out;
    std::string line;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (c == '\r' || c == '\n') {
            out.push_back(line);
            line.clear();
            // The LF of a CR LF pair is stepped over, or it would add an empty line.
            if (c == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
        } else {
            line += c;
        }
    }
    // A final line end opens no further line: "a" with LF gives one line. Empty text gives one
    // empty line, so the result is never empty.
    if (!line.empty() || out.empty()) out.push_back(line);
    return out;
}

}  // namespace tlv
