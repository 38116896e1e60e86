/*
 * Reads a subset of RTF into paragraphs of formatted runs and lays them out in a QTextDocument.
 * RtfReader goes through the bytes once with a stack of states: an opening brace copies the top
 * one and a closing brace drops it, so a group's changes end with the group. Text bytes gather in
 * pending_ until flush() decodes them with the state then on top, which is why flushing has to
 * come before a change of format, group or paragraph. Damaged input throws from ReadRtf and
 * ReadGuide, while LoadGuideDocument shows the error as the document's text.
 */
#include "shell/guide.h"

#include <QFile>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <cctype>
#include <optional>

#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "world/scrambled.h"

namespace tlv {

namespace {

constexpr int kMaxDepth = 64;

// What a group changes of the text it holds.
struct RtfState {
    // Only the attributes matter here; the text inside this run stays empty and is filled in
    // append() on a copy.
    RtfRun format;
    char align = 'l';
    int unicodeSkip = 1;   // \ucN: characters standing in for a \u letter
    bool skip = false;     // a destination whose text is not shown
    bool colorTable = false;
};

// Good for a single read(), as the position, stack and output are not reset. It holds only a view
// of the bytes, which must outlive it.
class RtfReader {
public:
    RtfReader(std::string_view bytes, const std::string& what) : in_(bytes), what_(what) {}

    RtfText read() {
        std::size_t p = 0;
        while (p < in_.size() && std::isspace(static_cast<unsigned char>(in_[p]))) ++p;
        if (in_.substr(p, 5) != "{\\rtf") fail("chybí začátek {\\rtf");
        // Set back to the brace itself, so the loop opens the outer group like any other, and the
        // "rtf" word with its version is then passed over as an unlisted one.
        pos_ = p;
        states_.push_back(RtfState());  // outside every group
        // append() writes to the last paragraph, so one has to exist before the first text.
        out_.paragraphs.emplace_back();
        while (pos_ < in_.size()) {
            const char c = in_[pos_];
            if (c == '{') {
                // The text before the brace belongs to the outer group and must be decoded before
                // the new state goes on the stack.
                flush();
                ++pos_;
                // The base state counts too, so 64 groups may be open at once and the next one
                // fails.
                if (int(states_.size()) > kMaxDepth) fail("příliš hluboko vnořené skupiny");
                states_.push_back(states_.back());
                pendingSkip_ = 0;
            } else if (c == '}') {
                flush();
                ++pos_;
                if (states_.size() <= 1) fail("nadbytečná } na bajtu " + std::to_string(pos_));
                states_.pop_back();
                // The outermost group is closed here, and whatever follows it in the input is not
                // read.
                if (states_.size() == 1) {
                    closed_ = true;
                    break;
                }
            } else if (c == '\\') {
                ++pos_;
                // An escaped byte is ordinary text and joins the bytes around it. Other controls
                // may change the format, so the text before them is flushed first.
                if (pos_ < in_.size() && in_[pos_] != '\'') flush();
                control();
            } else if (c == '\r' || c == '\n' || c == '\0') {
                // Line ends in the source only wrap it; paragraphs come from control words.
                ++pos_;
            } else {
                ++pos_;
                emitByte(c);
            }
        }
        if (!closed_) fail("skupina není uzavřena");
        flush();
        // A last empty paragraph after the final \par is no paragraph.
        if (out_.paragraphs.size() > 1 && out_.paragraphs.back().runs.empty()) out_.paragraphs.pop_back();
        return out_;
    }

private:
    [[noreturn]] void fail(const std::string& why) { throw GameError(what_ + ": poškozený text RTF (" + why + ")"); }

    RtfState& state() { return states_.back(); }

    // Starts just behind the backslash. A character that is no letter is a complete symbol;
    // letters form a word with an optional signed number.
    void control() {
        if (pos_ >= in_.size()) fail("řídicí znak na konci souboru");
        const char c = in_[pos_];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            switch (c) {
                case '\\': case '{': case '}': emitText(std::string(1, c)); break;
                case '~': emitText("\u00A0"); break;
                case '_': emitText("-"); break;
                case '-': break;  // an optional hyphen
                // Marks a destination that readers may ignore. The flag sits in the group's state,
                // so text shows again once the group closes.
                case '*': state().skip = true; break;
                case '\'': {
                    if (pos_ + 2 > in_.size() || !std::isxdigit(static_cast<unsigned char>(in_[pos_])) ||
                        !std::isxdigit(static_cast<unsigned char>(in_[pos_ + 1])))
                        fail("chybný zápis \\' na bajtu " + std::to_string(pos_));
                    // The two hex digits give one code page byte, so \'e1 becomes 0xE1 and is
                    // later decoded as "á".
                    const char byte = char(std::stoi(std::string(in_.substr(pos_, 2)), nullptr, 16));
                    pos_ += 2;
                    emitByte(byte);
                    break;
                }
                // A backslash at the end of a source line means the same as \par.
                case '\r': case '\n': paragraph(); break;
                default: break;  // other symbols carry nothing shown
            }
            return;
        }
        std::string word;
        while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_])) && word.size() < 32) word += in_[pos_++];
        std::optional<int> number;
        std::string digits;
        if (pos_ < in_.size() && (in_[pos_] == '-' || std::isdigit(static_cast<unsigned char>(in_[pos_])))) {
            digits += in_[pos_++];
            while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
                digits += in_[pos_++];
                if (digits.size() > 10) fail("příliš dlouhé číslo na bajtu " + std::to_string(pos_));
            }
            int n = 0;
            if (!TryStrToInt(digits, n)) fail("chybné číslo na bajtu " + std::to_string(pos_));
            number = n;
        }
        // One space only ends the word and is not text; a second one would be shown.
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        word_(word, number);
    }

    void word_(const std::string& w, std::optional<int> n) {
        RtfState& s = state();
        // A switch without a number is on, so \b and \b1 start bold and \b0 ends it.
        const bool on = !n || *n != 0;
        if (w == "fonttbl" || w == "stylesheet" || w == "info" || w == "pict" || w == "header" || w == "footer" ||
            w == "footnote" || w == "object" || w == "filetbl" || w == "listtable" || w == "listoverridetable") {
            s.skip = true;
        } else if (w == "colortbl") {
            s.skip = true;
            s.colorTable = true;
            // A new table replaces the old one, including the default entry that colors_ starts
            // with.
            colors_.clear();
            red_ = green_ = blue_ = 0;
            colorGiven_ = false;
        } else if (s.colorTable) {
            // Masked to one byte each, so the parts cannot run into each other when packed.
            if (w == "red") red_ = n.value_or(0) & 0xFF;
            if (w == "green") green_ = n.value_or(0) & 0xFF;
            if (w == "blue") blue_ = n.value_or(0) & 0xFF;
            colorGiven_ = colorGiven_ || w == "red" || w == "green" || w == "blue";
        } else if (w == "par" || w == "line" || w == "sect" || w == "page") {
            if (!s.skip) paragraph();
        } else if (w == "pard") {
            s.align = 'l';
        } else if (w == "plain") {
            // Resets the character format only; the alignment is left for \pard.
            const RtfRun fresh;
            s.format = fresh;
        } else if (w == "b") {
            s.format.bold = on;
        } else if (w == "i") {
            s.format.italic = on;
        } else if (w == "ul") {
            s.format.underline = on;
        } else if (w == "ulnone") {
            s.format.underline = false;
        } else if (w == "fs") {
            // The size is in half points: \fs28 is 14 points. A missing number or one outside 1 to
            // 400 gives 24, which is 12 points.
            s.format.halfPoints = n && *n > 0 && *n <= 400 ? *n : 24;
        } else if (w == "cf") {
            const int k = n.value_or(0);
            // The index counts table entries from 0. An entry without parts, or an index outside
            // the table, returns the text to the default colour.
            if (k >= 0 && k < int(colors_.size()) && colors_[std::size_t(k)]) {
                s.format.hasColor = true;
                s.format.rgb = *colors_[std::size_t(k)];
            } else {
                s.format.hasColor = false;
            }
        } else if (w == "ql" || w == "qc" || w == "qr" || w == "qj") {
            s.align = w[1];
        } else if (w == "tab") {
            emitText("\t");
        } else if (w == "uc") {
            s.unicodeSkip = std::max(0, n.value_or(1));
        } else if (w == "u") {
            int code = n.value_or(0);
            // RTF writes the code as a signed 16-bit number, so -3913 stands for 61623.
            if (code < 0) code += 65536;
            const QString ch{QChar(char16_t(code))};
            emitText(ch.toStdString());
            pendingSkip_ = s.unicodeSkip;
        } else if (w == "emdash") {
            emitText("—");
        } else if (w == "endash") {
            emitText("–");
        } else if (w == "bullet") {
            emitText("•");
        } else if (w == "lquote") {
            emitText("‘");
        } else if (w == "rquote") {
            emitText("’");
        } else if (w == "ldblquote") {
            emitText("“");
        } else if (w == "rdblquote") {
            emitText("”");
        }
        // Every other word (fonts, spacing, margins ...) changes nothing shown.
    }

    void emitByte(char c) {
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        RtfState& s = state();
        if (s.colorTable) {
            // Each entry ends with ";"; one without its parts is the default colour.
            if (c == ';') {
                // Packed as 0xRRGGBB: red 255, green 128 and blue 0 give 0xFF8000.
                if (colorGiven_) colors_.push_back(uint32_t(red_) << 16 | uint32_t(green_) << 8 | uint32_t(blue_));
                else colors_.push_back(std::nullopt);
                red_ = green_ = blue_ = 0;
                colorGiven_ = false;
            }
            return;
        }
        if (s.skip) return;
        pending_ += c;
    }

    // For text that is already UTF-8 and must not go through the code page. Waiting bytes are
    // flushed first to keep the reading order.
    void emitText(const std::string& utf8) {
        if (state().skip || state().colorTable) return;
        flush();
        append(utf8);
    }

    // The bytes read so far in the game's code page.
    void flush() {
        if (pending_.empty()) return;
        const std::string text = Cp1250ToUtf8(pending_);
        pending_.clear();
        append(text);
    }

    void append(const std::string& utf8) {
        RtfParagraph& p = out_.paragraphs.back();
        p.align = state().align;
        const RtfRun& f = state().format;
        if (!p.runs.empty()) {
            RtfRun& last = p.runs.back();
            RtfRun a = last, b = f;
            a.text.clear();
            b.text.clear();
            if (a == b) {
                last.text += utf8;
                return;
            }
        }
        RtfRun run = f;
        run.text = utf8;
        p.runs.push_back(run);
    }

    void paragraph() {
        flush();
        // Taken again at the end of the paragraph, so an alignment given after its text, or in an
        // empty paragraph, still applies.
        out_.paragraphs.back().align = state().align;
        out_.paragraphs.emplace_back();
    }

    std::string_view in_;
    std::string what_;
    std::size_t pos_ = 0;
    std::vector<RtfState> states_;
    // One default entry makes \cf0 valid even in a text without a colour table.
    std::vector<std::optional<uint32_t>> colors_{std::nullopt};
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorGiven_ = false;
    bool closed_ = false;
    int pendingSkip_ = 0;
    std::string pending_;
    RtfText out_;
};

}  // namespace

std::string RtfText::PlainText() const {
    std::string out;
    for (std::size_t k = 0; k < paragraphs.size(); ++k) {
        // Line feeds stand between paragraphs only, with none after the last.
        if (k) out += '\n';
        for (const auto& r : paragraphs[k].runs) out += r.text;
    }
    return out;
}

RtfText ReadRtf(std::string_view bytes, const std::string& what) { return RtfReader(bytes, what).read(); }

RtfText ReadGuide() {
    const std::string path = ResolvePath(kGuideFile);
    // Without a guide the screens show an empty one; the game still starts.
    if (!QFile::exists(QString::fromStdString(path))) return {};
    return ReadRtf(ReadWholeFile(path), kGuideFile);
}

void BuildGuideDocument(QTextDocument& doc, const RtfText& text) {
    doc.clear();
    QTextCursor cursor(&doc);
    for (std::size_t k = 0; k < text.paragraphs.size(); ++k) {
        const RtfParagraph& p = text.paragraphs[k];
        QTextBlockFormat block;
        block.setAlignment(p.align == 'c'   ? Qt::AlignHCenter
                           : p.align == 'r' ? Qt::AlignRight
                           : p.align == 'j' ? Qt::AlignJustify
                                            : Qt::AlignLeft);
        // A cleared document keeps one empty block, which the first paragraph takes over;
        // inserting a block for it would leave a blank line at the top.
        if (k == 0) cursor.setBlockFormat(block);
        else cursor.insertBlock(block);
        for (const RtfRun& r : p.runs) {
            QTextCharFormat f;
            f.setFontWeight(r.bold ? QFont::Bold : QFont::Normal);
            f.setFontItalic(r.italic);
            f.setFontUnderline(r.underline);
            f.setFontPointSize(r.halfPoints / 2.0);
            if (r.hasColor) f.setForeground(QColor(int(r.rgb >> 16 & 0xFF), int(r.rgb >> 8 & 0xFF), int(r.rgb & 0xFF)));
            cursor.insertText(QString::fromStdString(r.text), f);
        }
    }
}

void LoadGuideDocument(QTextDocument& doc) {
    try {
        BuildGuideDocument(doc, ReadGuide());
    } catch (const std::exception& e) {
        // The fault in place of the guide: the screens still open.
        RtfText fault;
        fault.paragraphs.push_back({'l', {RtfRun{std::string("Návod nelze zobrazit: ") + e.what()}}});
        // Building clears the document first, so nothing of a half-built guide remains beside the
        // message.
        BuildGuideDocument(doc, fault);
    }
}

int FindInGuide(const QString& plain, const QString& needle, int selectionStart, int selectionLength) {
    // An empty needle would match at any position, so it counts as not found.
    if (needle.isEmpty()) return -1;
    // A selection of 5 at 10 continues at 15, so repeated searches move past the last hit. Without
    // a selection the search begins at the top, and it does not wrap at the end.
    const int from = selectionLength > 0 ? selectionStart + selectionLength : 0;
    return int(plain.indexOf(needle, from, Qt::CaseInsensitive));
}

}  // namespace tlv
