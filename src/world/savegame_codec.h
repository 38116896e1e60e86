#pragma once
// The save game's view of the scrambled field format: one line or one byte
// appended to, or taken from, a memory buffer.
//
// STAND-IN: until the scrambled-format module lands, this file carries its
// own copy of the line scrambler; it is replaced by calls into that module.
#include <string>
#include <string_view>

namespace tlv::save_codec {

enum class ReadResult { Ok, End, Bad };

// Appends one line field holding the Windows-1250 bytes `text`.
void AppendLine(std::string& out, std::string_view text);
// Appends one byte field.
void AppendByte(std::string& out, int value);
// Reads one line field at `pos` into `out` (Windows-1250 bytes) and moves past it.
ReadResult ReadLine(std::string_view in, std::size_t& pos, std::string& out);
// The value of a byte field's character.
int ByteValue(unsigned char c);

}  // namespace tlv::save_codec
