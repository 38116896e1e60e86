/*
 * Scrambles text lines and single bytes into a memory buffer and turns lines back into text. Each
 * character is shifted by a key made from the line's length, its position and the plain character
 * before it, so a line decodes only from its start, in order. The writers never emit the
 * end-of-file character, because ReadLine stops at it.
 */
#include "world/savegame_codec.h"

#include "platform/core/errors.h"

namespace tlv::save_codec {
namespace {
// STAND-IN constants of the scrambler (see the header).
constexpr int LengthOffset = 35;
constexpr int KeyMultiplier = 13;
constexpr int KeyModulus = 97;
constexpr int WindowBase = 32;
constexpr int WindowSize = 256 - WindowBase;
constexpr int ByteOffset = 128;
constexpr int EndOfFileChar = 26;
constexpr int MaxLineLength = 255 - LengthOffset;

// Gives 1 to 97; the first character has no predecessor, so L=2 gives 26 % 97 + 1 = 27.
int Key(int L, int i, int prev) {
    if (i == 1) return (L * KeyMultiplier) % KeyModulus + 1;
    return (prev * i * KeyMultiplier * L) % KeyModulus + 1;
}
}  // namespace

void AppendLine(std::string& out, std::string_view raw) {
    // A line keeps at most MaxLineLength characters; a character below the
    // window becomes a blank.
    std::string text(raw.substr(0, std::size_t(MaxLineLength)));
    for (char& c : text)
        if (static_cast<unsigned char>(c) < WindowBase) c = ' ';
    int L = int(text.size());
    out += char((L + LengthOffset) & 0xFF);
    int prev = 0;
    for (int i = 1; i <= L; ++i) {
        int c = static_cast<unsigned char>(text[std::size_t(i - 1)]);
        int k = Key(L, i, prev);
        // Wraps within 32..255: 'A' (65) with key 27 becomes 92, while 237 with key 27 gives 232,
        // wraps to 8 and is stored as 40.
        out += char(((c + k - WindowBase) % WindowSize + WindowSize) % WindowSize + WindowBase);
        prev = c;
    }
}

// The value -102 is refused, as -102 + 128 is 26.
void AppendByte(std::string& out, int value) {
    const int code = (value + ByteOffset) & 0xFF;
    // The end-of-file character would make the rest of the file unreadable.
    if (code == EndOfFileChar) throw GameError("Byte value " + std::to_string(value) + " cannot be stored");
    out += char(code);
}

int ByteValue(unsigned char c) { return int(c) - ByteOffset; }

ReadResult ReadLine(std::string_view in, std::size_t& pos, std::string& out) {
    out.clear();
    if (pos >= in.size() || static_cast<unsigned char>(in[pos]) == EndOfFileChar) return ReadResult::End;
    int L = static_cast<unsigned char>(in[pos]) - LengthOffset;
    ++pos;
    // A length character of 35 or less is an empty line, with nothing more to consume.
    if (L <= 0) return ReadResult::Ok;
    if (pos + std::size_t(L) > in.size()) return ReadResult::End;
    out.resize(std::size_t(L));
    int prev = 0;
    for (int i = 1; i <= L; ++i) {
        int s = static_cast<unsigned char>(in[pos++]);
        if (s == EndOfFileChar) return ReadResult::End;
        if (s < WindowBase) return ReadResult::Bad;
        int k = Key(L, i, prev);
        int p = s - k;
        // Undoes the writer's wrap: 40 - 27 = 13 lies below the window, so 224 is added to give
        // 237.
        if (s - WindowBase - k < 0) p += WindowSize;
        out[std::size_t(i - 1)] = char(p);
        prev = p;
    }
    return ReadResult::Ok;
}

}  // namespace tlv::save_codec
