#pragma once
// The game's guide "help\navod.rtf": a reader of our own for the part of the
// rich text format the guide uses (paragraphs, alignment, bold, italic,
// underline, font sizes, colours, tabs, Windows-1250 and Unicode letters),
// the document the guide screens show, and the screens' text search.
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QTextDocument;

namespace tlv {

struct RtfRun {
    std::string text;  // UTF-8
    bool bold = false, italic = false, underline = false;
    int halfPoints = 24;  // \fs: the size in half points
    bool hasColor = false;
    uint32_t rgb = 0;     // 0xRRGGBB when hasColor
    bool operator==(const RtfRun&) const = default;
};

struct RtfParagraph {
    char align = 'l';  // 'l', 'c', 'r', 'j'
    std::vector<RtfRun> runs;
};

struct RtfText {
    std::vector<RtfParagraph> paragraphs;
    // The text as the guide's document holds it: paragraphs joined by "\n".
    std::string PlainText() const;
};

// Reads rich text; GameError naming `what` and the fault (no "{\rtf" start,
// a group never closed or closed once too often, a bad "\'" escape, nesting
// too deep) when it is not one.
RtfText ReadRtf(std::string_view bytes, const std::string& what);

// The guide's file below the program folder.
inline constexpr const char* kGuideFile = "help\\navod.rtf";
// Reads the guide; a missing file gives an empty guide, a damaged one raises.
RtfText ReadGuide();

// Fills `doc` with the guide's paragraphs and runs; the document's plain
// text is RtfText::PlainText, so search positions agree with it.
void BuildGuideDocument(QTextDocument& doc, const RtfText& text);
// The guide into `doc`: a damaged file shows its fault instead of the guide.
void LoadGuideDocument(QTextDocument& doc);

// The search of the guide screen: from the end of the selection (or the
// start), the first occurrence of `needle` ignoring case; -1 when there is
// none after it (the search does not wrap) or the needle is empty.
int FindInGuide(const QString& plain, const QString& needle, int selectionStart, int selectionLength);

}  // namespace tlv
