#pragma once
// The two directions of a save game's typed fields. Every stored form is one
// template function over an `Io` that is either a SaveWriter or a SaveReader:
//
//   template <class Io> void StoredThing(Io& io, Thing& t) { io.S(t.Name); io.B(t.Level); ... }
//
// so the writer and the reader can never disagree on the order of the fields.
// The writer appends to a memory buffer (the file is written in one go and
// renamed into place); the reader parses a memory buffer and refuses, with a
// SaveFileError, a file that ends before its last field or holds a value its
// field cannot take.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/errors.h"
#include "platform/core/fixedtext.h"
#include "platform/core/sbyte.h"
#include "world/scrambled.h"

namespace tlv {

// A save game that cannot be read (damaged, cut short, not a save) or a game
// that cannot be written. The text is the game's own, shown to the user.
class SaveFileError : public GameError {
public:
    explicit SaveFileError(const std::string& text) : GameError(text) {}
};

// A refusal raised by the reader itself, its text already saying where the
// read stopped.
class LocatedSaveError : public SaveFileError {
public:
    explicit LocatedSaveError(const std::string& text) : SaveFileError(text) {}
};

class SaveWriter {
public:
    static constexpr bool reading = false;
    SaveWriter() = default;
    // A writer that writes blank records field by field too (the one that
    // makes the blank records' bytes).
    enum FieldByFieldTag { FieldByField };
    explicit SaveWriter(FieldByFieldTag) : wholeBlanks_(false) {}
    bool wholeBlanks() const { return wholeBlanks_; }
    void appendBytes(std::string_view bytes) { out_ += bytes; }
    // The sections of a save only matter to a reader that stops in one.
    void section(int) {}
    void item(int) {}
    // The fields written so far (a blank record's count, for the reader's
    // line numbers).
    std::size_t fields() const { return fields_; }

    // S: one scrambled line, the text in Windows-1250.
    void S(const std::string& utf8);
    template <int N>
    void S(const FixedText<N>& t) { S(t.str()); }
    // I / L: decimal text as a line.
    void I(int32_t v);
    void I(const Word& w) { I(int32_t(int(w))); }
    void L(int64_t v);
    // B: one raw byte; the value must fit a signed byte.
    void B(int v);
    // T: a Boolean as the byte 1 or 0. Options use the same form.
    void T(bool v) { B(v ? 1 : 0); }
    void Opt(bool v) { B(v ? 1 : 0); }
    // R: a raw counted text (length as I, then the bytes as they are).
    void R(const std::string& utf8);

    // Decimal text of a floating-point value, with "." whatever the locale.
    void D(double v);

    std::size_t size() const { return out_.size(); }
    std::string take() { return std::move(out_); }
    // Appends the fields another module's typed writers wrote.
    void append(const ScrambledWriter& w) { out_ += w.bytes(); }

private:
    // A line of plain ASCII window characters, scrambled straight into the
    // buffer: the same bytes the scrambled writer gives, without its copies.
    void line(std::string_view ascii);
    std::string out_;
    bool wholeBlanks_ = true;
    std::size_t fields_ = 0;
};

class SaveReader {
public:
    static constexpr bool reading = true;
    explicit SaveReader(std::string_view in) : r_(in) {}

    void S(std::string& s);
    template <int N>
    void S(FixedText<N>& t) {
        ++fields_;
        r_.ReadText(t);
        check();
    }
    void I(int32_t& v);
    void I(Word& w);
    void L(int64_t& v);
    // Into any byte field (a field that cannot take the value raises RangeError).
    template <typename X>
    void B(X& v) { v = byte(); }
    // Any byte but 0 reads as true.
    template <typename X>
    void T(X& v) { v = byte() != 0; }
    // The option bytes are true only for 1.
    template <typename X>
    void Opt(X& v) { v = byte() == 1; }
    void R(std::string& s);
    void D(double& v);

    // The plain value of a field (for counts and values that go through a conversion).
    int32_t readInt() { int32_t v; I(v); return v; }
    int byte() {
        ++fields_;
        const int v = r_.ReadByte();
        if (r_.pastEnd() || v < -128 || v > 127) badByte(v);
        return v;
    }

    // Moves past `bytes` (`fields` fields) when the file goes on with exactly them.
    bool skip(std::string_view bytes, std::size_t fields) {
        if (!r_.SkipIfNext(bytes)) return false;
        fields_ += fields;
        return true;
    }

    // Where the read is, for the text of a refused file: the file's section
    // (1 to 28), the line (field) of that section, counted from 1, and the
    // record of the section when it names one (a club of sections 3 and 4,
    // whose fields the team reader reads).
    void section(int number) {
        section_ = number;
        fields_ = 0;
        item_ = 0;
    }
    void item(int number) { item_ = number; }
    // "oddíl 9, řádek 1234, bajt 56789"; "bajt 56789" outside the sections.
    std::string where() const;

    std::size_t position() const { return r_.position(); }
    // For stored forms that other modules read with the typed readers;
    // checkNotPastEnd() then refuses a file that ended inside them.
    ScrambledReader& raw() { return r_; }
    void checkNotPastEnd() { check(); }
    // True when every byte was read.
    bool atEnd() const { return r_.position() >= r_.size(); }
    // Whether the rest of the file can hold `count` more fields (each takes a
    // byte at least): a count beyond it is damage, refused before it sizes a list.
    bool canHold(long long count) const { return count <= (long long)(r_.size() - std::min(r_.size(), r_.position())); }

private:
    [[noreturn]] void fail(const std::string& what) const;
    // The error of a byte read past the end or out of range.
    [[noreturn]] void badByte(int v) const;
    void check();
    ScrambledReader r_;
    int section_ = 0, item_ = 0;
    std::size_t fields_ = 0;
};

}  // namespace tlv
