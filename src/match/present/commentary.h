#pragma once
// The commentary of a watched match: the keyed blocks of alternative lines
// in "update\data\komentar.tlv", the choice of one line, the names filled
// into it, the colours of the lines and the pauses between them. No display:
// the live window shows what these give.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/random.h"

namespace tlv {

inline constexpr const char* kCommentaryFile = "update\\data\\komentar.tlv";

// One key of the commentary file and how many names the engine passes with
// it (0, 1 or 2); the 48 keys in the order the file lists them.
struct CommentaryKey {
    const char* key;
    int names;
};
const std::vector<CommentaryKey>& CommentaryKeys();
// The number of names the engine passes with `key`; -1 for a key it never uses.
int CommentaryNames(const std::string& key);

// The text lines of the block `key` (empty when the file has no such block
// or the block has no lines). The reading stops at the end of the file.
// Raises IoError when the file cannot be read, ConvertError when its second
// line is no number.
std::vector<std::string> ReadCommentBlock(const std::string& file, const std::string& key);

// Fills the placeholders "%s" in order with name1, then name2; a placeholder
// beyond the names given stays empty, any other "%" is written as it is.
std::string FillCommentNames(const std::string& text, const std::string& name1, const std::string& name2);

// The line that WriteComment appends: one line of the block drawn with
// `gen` (each with the same chance), its names filled in; nothing for a
// missing key or an empty block (and then nothing is drawn).
std::optional<std::string> ChooseCommentLine(const std::string& file, const std::string& key, const std::string& name1,
                                             const std::string& name2, RandomStream& gen);

// The colour (Windows value, blue-green-red) of the next line of colour kind
// 1 (home), 2 (away), 3 (neutral) or 4 (separator); the lines of the user's
// club are red. Nothing for another kind: the colour stays.
std::optional<uint32_t> CommentColour(int kind, bool homeIsUser, bool awayIsUser);

// The pause of kind 1 (700 ms), 2 (1000 ms), 3 (800 ms); 0 for other kinds.
int CommentPauseMilliseconds(int kind);

// Waits `ms` in steps of 10 ms: ms div 10 times sleep(10), then pump().
void WaitPumping(int ms, const std::function<void(int)>& sleep, const std::function<void()>& pump);

}  // namespace tlv
