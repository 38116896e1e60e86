#pragma once
// The scrambled text format of every data file, save game and career file: a
// stream of Windows-1250 bytes without line breaks, in which every value is a
// field of a fixed kind (line, Integer, Int64, byte, Boolean, raw counted
// text). The file names no fields and has no version: reader and writer agree
// on the order of the fields.
//
// A line field is one length character (LengthOffset + L) and the L characters
// of the text, each shifted inside the window WindowBase..255 by a key that
// depends on the line's length, the position and the plain character before
// it. A byte field is one unscrambled character (value + ByteOffset).
//
// Character 26 ends the readable text of a file: a reader that meets it (or
// the real end) returns it again and again without moving on.
//
// Texts are UTF-8 in and out; the bytes are Windows-1250. The writer and the
// reader work on memory (a save is built whole and renamed over the target; a
// file is read whole and parsed); ScrambledFileReader/ScrambledFileWriter add
// the file. This file depends on the platform core only: the career viewer
// compiles it in alone.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/errors.h"
#include "platform/core/fixedtext.h"

namespace tlv {

// The six constants of the format. Every data file of the game is written with
// them; the world generator, the viewer and the tests use the same ones.
//  - LengthOffset and WindowBase are at least 27, so that no stored character
//    is a line break (10, 13) or the end-of-file character (26);
//  - WindowBase is 32, so the blank survives a line ("First ,Surname");
//  - ByteOffset 128 keeps every stored byte value (-1, ages, skills, counts)
//    away from 10, 13 and 26; -102 is the one value that cannot be stored.
namespace scrambled {
inline constexpr int LengthOffset = 35;
inline constexpr int KeyMultiplier = 13;
inline constexpr int KeyModulus = 97;
inline constexpr int WindowBase = 32;
inline constexpr int WindowSize = 256 - WindowBase;
inline constexpr int ByteOffset = 128;

inline constexpr int EndOfFileChar = 26;
// The longest text a line field holds.
inline constexpr int MaxLineLength = 255 - LengthOffset;
// The byte value that would be stored as the end-of-file character.
inline constexpr int UnstorableByte = EndOfFileChar - ByteOffset;
// What a byte field reads at the end of the file.
inline constexpr int ByteAtEnd = EndOfFileChar - ByteOffset;

static_assert(LengthOffset >= 27 && LengthOffset <= 254);
static_assert(WindowBase >= 27 && WindowBase <= 32);
static_assert(KeyModulus < 128 && KeyModulus < WindowSize && KeyMultiplier > 0 && KeyMultiplier < 128);
static_assert(ByteOffset >= 1 && ByteOffset <= 254);

// Position key of the 1-based position i of a line of length len; prev is the
// plain code (0..255) at i - 1 (unused for i = 1).
constexpr int PositionKey(int len, int i, int prev) {
    if (i == 1) return (len * KeyMultiplier) % KeyModulus + 1;
    return (prev * i * KeyMultiplier * len) % KeyModulus + 1;
}

// The position keys from a line's second character on: (prev * i *
// KeyMultiplier * len) % KeyModulus + 1 is (prev * m) % KeyModulus + 1 with
// m = (i * KeyMultiplier * len) % KeyModulus, so PositionKey(len, i, prev) is
// KeysByStep()[m][prev] for i > 1.
using KeyTable = uint8_t[KeyModulus][256];
const KeyTable& KeysByStep();

// Appends the scrambled form of a line (length character included); the text
// must fit MaxLineLength.
void AppendScrambled(std::string& out, std::string_view plain);

// One line of Windows-1250 bytes to its scrambled form (length character
// included) and back. The text must fit (MaxLineLength, window characters).
std::string ScrambleLine(std::string_view plain);
}  // namespace scrambled

// A value the writer cannot store: a line too long or with a character outside
// the window (refused by a strict writer), a byte outside -128..127 or one that
// would end the file.
class StoreError : public GameError {
public:
    explicit StoreError(const std::string& text) : GameError(text) {}
};

// A reader ran past the end of its data where the data must go on.
class EndOfData : public IoError {
public:
    explicit EndOfData(const std::string& text) : IoError(text) {}
};

// What a writer does with a line it cannot store as it stands.
enum class LinePolicy {
    Cut,     // the game: a too-long line keeps its first characters, a
             // character outside the window becomes a blank
    Refuse,  // the world generator and tools: StoreError
};

class ScrambledWriter {
public:
    explicit ScrambledWriter(LinePolicy policy = LinePolicy::Cut) : policy_(policy) {}

    // Line fields; the text is UTF-8.
    void WriteLine(std::string_view utf8);
    // A line of Windows-1250 bytes as they are.
    void WriteLineBytes(std::string_view cp1250);
    void WriteInt(int32_t value);
    void WriteInt64(int64_t value);
    // One byte field: code value + ByteOffset. StoreError for a value outside
    // -128..127 and for UnstorableByte, whatever the policy.
    void WriteByte(int value);
    void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
    // An Integer with the character count, then the characters unscrambled.
    void WriteRawString(std::string_view utf8);

    const std::string& bytes() const { return out_; }
    std::string take() { return std::move(out_); }
    LinePolicy policy() const { return policy_; }

private:
    LinePolicy policy_;
    std::string out_;
};

class ScrambledReader {
public:
    // The reader keeps a view: the bytes must outlive it.
    explicit ScrambledReader(std::string_view bytes) : data_(bytes) {}

    std::string ReadLine();       // UTF-8
    std::string ReadLineBytes();  // Windows-1250 bytes
    // The same into `out`, whose room is used again (for readers of many fields).
    void ReadLineBytes(std::string& out) {
        out.clear();
        const int len = next() - scrambled::LengthOffset;
        if (len > 0) decodeLine(len, out);
    }
    // A line field into a text field: UTF-8, cut to the field's length. Most
    // texts are plain ASCII, the same in both code pages, and many are empty.
    template <int N>
    void ReadText(FixedText<N>& t) {
        if (SkipEmptyLine()) {
            t.clear();
            return;
        }
        ReadLineBytes(line_);
        if (IsAscii(line_)) t = line_;
        else t = Cp1250ToUtf8(line_);
    }
    static bool IsAscii(std::string_view s) {
        for (char c : s)
            if (static_cast<unsigned char>(c) >= 0x80) return false;
        return true;
    }

    // Moves past an empty line field when one comes next; false (and nothing
    // read) otherwise.
    bool SkipEmptyLine() {
        if (pos_ >= data_.size() || uint8_t(data_[pos_]) != scrambled::LengthOffset) return false;
        ++pos_;
        return true;
    }
    // Moves past `bytes` when the data goes on with exactly them; false (and
    // nothing read) otherwise. The stored form of a blank record is taken
    // this way in one comparison.
    bool SkipIfNext(std::string_view bytes) {
        if (data_.size() - pos_ < bytes.size() || data_.compare(pos_, bytes.size(), bytes) != 0) return false;
        pos_ += bytes.size();
        return true;
    }
    int32_t ReadInt();            // ConvertError when the line is no number
    int64_t ReadInt64();
    int ReadByte() { return next() - scrambled::ByteOffset; }  // -ByteOffset .. 255 - ByteOffset
    bool ReadBool() { return ReadByte() == 1; }
    std::string ReadRawString();

    // True once a read met the end of the data (or a character 26): every
    // read from there on gives the end-of-file character again.
    bool pastEnd() const { return pastEnd_; }
    // True when the next read would meet the end.
    bool atEnd() const { return pos_ >= data_.size() || uint8_t(data_[pos_]) == scrambled::EndOfFileChar; }
    std::size_t position() const { return pos_; }
    std::size_t size() const { return data_.size(); }
    // Raises EndOfData with `what` when a read met the end.
    void RequireNotPastEnd(const std::string& what) const;
    // The file the data comes from, named by the number errors.
    void setName(std::string name) { name_ = std::move(name); }

private:
    // The next character; past the end (or at a character 26) the end-of-file
    // character, every time.
    int next() {
        if (pos_ >= data_.size() || uint8_t(data_[pos_]) == scrambled::EndOfFileChar) {
            pastEnd_ = true;
            return scrambled::EndOfFileChar;
        }
        return uint8_t(data_[pos_++]);
    }
    // The `len` characters of a line after its length character, into `out`.
    void decodeLine(int len, std::string& out);
    // The same when all `len` characters are there and none ends the file:
    // true, the line decoded into `text` and read; false, nothing read.
    bool decodeWholeLine(int len, char* text);
    [[noreturn]] void notANumber(const std::string& bytes) const;
    std::string name_;
    std::string line_;  // the last text field's bytes, its room kept for the next
    std::string_view data_;
    std::size_t pos_ = 0;
    bool pastEnd_ = false;
};

namespace detail {
// The bytes of a file, held by a base that is built before the reader over it.
struct FileBytes {
    explicit FileBytes(const std::string& path);
    std::string path_;
    std::string bytes_;
};
}  // namespace detail

// A whole file read into memory, read field by field.
class ScrambledFileReader : private detail::FileBytes, public ScrambledReader {
public:
    // `path` is a real path or a logical game path ("update\data\narodni.tlv")
    // below the program folder. Raises IoError when the file cannot be read.
    explicit ScrambledFileReader(const std::string& path);
    ScrambledFileReader(const ScrambledFileReader&) = delete;
    ScrambledFileReader& operator=(const ScrambledFileReader&) = delete;
    // The real path read.
    const std::string& path() const { return path_; }
};

// Fields collected in memory and written to a file at Commit: the file is
// written beside the target and renamed over it, so a failed write leaves an
// earlier file untouched.
class ScrambledFileWriter : public ScrambledWriter {
public:
    ScrambledFileWriter(const std::string& path, LinePolicy policy = LinePolicy::Cut);
    void Commit();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A byte field that must hold a number lo..hi (a club of a fixture table, a
// row of a group): the end of the data or any other value refuses the file,
// which `file` names (EndOfData, RangeError).
int ReadByteInRange(ScrambledReader& f, int lo, int hi, const std::string& file);

// Writes bytes to a file through a temporary file, synced to the disk, and a
// rename. Raises IoError with the reason; an earlier file stays as it was.
void WriteFileAtomically(const std::string& realPath, std::string_view bytes);
// Reads a whole file. Raises IoError.
std::string ReadWholeFile(const std::string& realPath);

// The operations under the game's own names.
inline void WriteScrambledLine(ScrambledWriter& f, std::string_view text) { f.WriteLine(text); }
inline void ReadScrambledLine(ScrambledReader& f, std::string& text) { text = f.ReadLine(); }
inline void WriteStr(ScrambledWriter& f, std::string_view text) { f.WriteLine(text); }
inline void ReadStr(ScrambledReader& f, std::string& text) { text = f.ReadLine(); }
template <int N>
void WriteStr(ScrambledWriter& f, const FixedText<N>& text) { f.WriteLine(text.str()); }
// Reading into a fixed-capacity field cuts the text to the field.
template <int N>
void ReadStr(ScrambledReader& f, FixedText<N>& text) { text = f.ReadLine(); }
inline std::string ReadStr(ScrambledReader& f) { return f.ReadLine(); }
inline void WriteInt(ScrambledWriter& f, int32_t v) { f.WriteInt(v); }
inline int32_t ReadInt(ScrambledReader& f) { return f.ReadInt(); }
inline void WriteInt64(ScrambledWriter& f, int64_t v) { f.WriteInt64(v); }
inline int64_t ReadInt64(ScrambledReader& f) { return f.ReadInt64(); }
inline void WriteByte(ScrambledWriter& f, int v) { f.WriteByte(v); }
inline int ReadByte(ScrambledReader& f) { return f.ReadByte(); }
inline void WriteBool(ScrambledWriter& f, bool v) { f.WriteBool(v); }
inline bool ReadBool(ScrambledReader& f) { return f.ReadBool(); }
inline void WriteRawString(ScrambledWriter& f, std::string_view text) { f.WriteRawString(text); }
inline void ReadRawString(ScrambledReader& f, std::string& text) { text = f.ReadRawString(); }

}  // namespace tlv
