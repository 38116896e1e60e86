/*
 * Turns a commentary key into one ready line of text and supplies colours and pauses for such
 * lines. ChooseCommentLine reads the key's block from the scrambled file, draws one of its lines
 * and fills the names into it. The file is read afresh on each call; the only state kept here is
 * the constant key table. Waiting is done through functions passed in by the caller.
 */
#include "match/present/commentary.h"

#include "world/scrambled.h"

namespace tlv {

const std::vector<CommentaryKey>& CommentaryKeys() {
    static const std::vector<CommentaryKey> keys = {
        {"roz1pol", 1}, {"roz2pol", 1}, {"roz1pr", 1},   {"roz2pr", 1},   {"utok", 1},     {"strida", 1},
        {"stridaoff", 1}, {"stridaon", 1}, {"cens", 0},  {"cenz", 0},     {"cenv", 0},     {"cenj", 0},
        {"cennep", 0},  {"prihs", 0},   {"prihz", 0},    {"prihv", 0},    {"prihj", 0},    {"bezi", 0},
        {"umice", 1},   {"kmici", 1},   {"kmici1", 1},   {"chyta", 1},    {"primak", 1},   {"netref", 0},
        {"strili", 0},  {"gol", 0},     {"naroh", 1},    {"roh", 1},      {"rohnep", 0},   {"rohbran", 1},
        {"rohobr", 1},  {"rohutok", 1}, {"ufaul", 1},    {"ufaulsam", 0}, {"ofaul", 2},    {"ofaulsam", 1},
        {"micbere", 1}, {"zluta", 0},   {"2zluta", 0},   {"cervena", 0},  {"zraneni", 1},  {"penalta", 0},
        {"penkop1", 1}, {"penkop2", 0}, {"penkop3", 0},  {"pengol", 0},   {"penchyta", 1}, {"pennetref", 0},
    };
    return keys;
}

int CommentaryNames(const std::string& key) {
    for (const CommentaryKey& k : CommentaryKeys())
        if (key == k.key) return k.names;
    return -1;
}

std::vector<std::string> ReadCommentBlock(const std::string& file, const std::string& key) {
    ScrambledFileReader f(file);
    // Both header lines are skipped: blocks are found by their key, so the number isn't used,
    // though it must still parse.
    f.ReadLine();
    f.ReadInt();
    std::vector<std::string> lines;
    // The game reads on until a line equals the key; at the end of the file
    // there is no block.
    for (;;) {
        const std::string line = f.ReadLine();
        // Checked on every pass, since a missing key gives no other way out of the loop.
        if (f.pastEnd()) return lines;
        if (line == key) break;
    }
    for (;;) {
        const std::string line = f.ReadLine();
        // A block cut off by the end of the file still returns the lines read so far.
        if (f.pastEnd() || line == "end") return lines;
        lines.push_back(line);
    }
}

std::string FillCommentNames(const std::string& text, const std::string& name1, const std::string& name2) {
    std::string out;
    int used = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bound check lets a lone % at the end of the text pass through as plain text.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 's') {
            out += used == 0 ? name1 : used == 1 ? name2 : std::string();
            ++used;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::optional<std::string> ChooseCommentLine(const std::string& file, const std::string& key, const std::string& name1,
                                             const std::string& name2, RandomStream& gen) {
    const std::vector<std::string> lines = ReadCommentBlock(file, key);
    // Returning here leaves gen untouched and keeps next() from being called with 0.
    if (lines.empty()) return std::nullopt;
    const int k = gen.next(int(lines.size()));
    return FillCommentNames(lines[std::size_t(k)], name1, name2);
}

std::optional<uint32_t> CommentColour(int kind, bool homeIsUser, bool awayIsUser) {
    constexpr uint32_t kRed = 0x0000FF;
    switch (kind) {
        case 1: return homeIsUser ? kRed : 0xFFFFFFu;
        case 2: return awayIsUser ? kRed : 0x00FFFFu;
        case 3: return 0x00FF00u;
        case 4: return 0xFF0000u;
        default: return std::nullopt;
    }
}

int CommentPauseMilliseconds(int kind) {
    switch (kind) {
        case 1: return 700;
        case 2: return 1000;
        case 3: return 800;
        default: return 0;
    }
}

void WaitPumping(int ms, const std::function<void(int)>& sleep, const std::function<void()>& pump) {
    // The division drops the remainder: 25 ms gives two steps, under 10 ms none.
    for (int k = 0; k < ms / 10; ++k) {
        sleep(10);
        pump();
    }
}

}  // namespace tlv
