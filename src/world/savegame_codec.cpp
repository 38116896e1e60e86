#include "world/savegame_codec.h"

namespace tlv::save_codec {
namespace {
// STAND-IN constants of the scrambler (see the header).
constexpr int LengthOffset = 40;
constexpr int KeyMultiplier = 7;
constexpr int KeyModulus = 23;
constexpr int WindowBase = 32;
constexpr int WindowSize = 256 - WindowBase;
constexpr int ByteOffset = 64;

int Key(int L, int i, int prev) {
    if (i == 1) return (L * KeyMultiplier) % KeyModulus + 1;
    return (prev * i * KeyMultiplier * L) % KeyModulus + 1;
}
}  // namespace

void AppendLine(std::string& out, std::string_view text) {
    int L = int(text.size());
    out += char((L + LengthOffset) & 0xFF);
    int prev = 0;
    for (int i = 1; i <= L; ++i) {
        int c = static_cast<unsigned char>(text[std::size_t(i - 1)]);
        int k = Key(L, i, prev);
        out += char(((c + k - WindowBase) % WindowSize + WindowSize) % WindowSize + WindowBase);
        prev = c;
    }
}

void AppendByte(std::string& out, int value) { out += char((value + ByteOffset) & 0xFF); }

int ByteValue(unsigned char c) { return int(c) - ByteOffset; }

ReadResult ReadLine(std::string_view in, std::size_t& pos, std::string& out) {
    out.clear();
    if (pos >= in.size()) return ReadResult::End;
    int L = static_cast<unsigned char>(in[pos]) - LengthOffset;
    ++pos;
    if (L <= 0) return ReadResult::Ok;
    if (pos + std::size_t(L) > in.size()) return ReadResult::End;
    out.resize(std::size_t(L));
    int prev = 0;
    for (int i = 1; i <= L; ++i) {
        int s = static_cast<unsigned char>(in[pos++]);
        if (s < WindowBase) return ReadResult::Bad;
        int k = Key(L, i, prev);
        int p = s - k;
        if (s - WindowBase - k < 0) p += WindowSize;
        out[std::size_t(i - 1)] = char(p);
        prev = p;
    }
    return ReadResult::Ok;
}

}  // namespace tlv::save_codec
