// The scrambled reader on any bytes: the first byte says how many fields to
// read (1..32), the next bytes their kinds, the rest is the stream. Every
// field it reads before the end writes back and reads back as the same value.
#include "fuzz_common.h"
#include "platform/core/errors.h"
#include "world/scrambled.h"

namespace {

enum Kind { Line, Int, Int64, Byte, Raw, KindCount };
// A text field or a number field, as read.
struct Value {
    std::string text;
    int64_t number = 0;
    bool operator==(const Value&) const = default;
};

Value ReadField(tlv::ScrambledReader& r, int kind) {
    switch (kind) {
    case Line: return {r.ReadLineBytes()};
    case Int: return {{}, r.ReadInt()};
    case Int64: return {{}, r.ReadInt64()};
    case Byte: return {{}, r.ReadByte()};
    default: return {r.ReadRawString()};
    }
}

void WriteField(tlv::ScrambledWriter& w, int kind, const Value& v) {
    switch (kind) {
    case Line: w.WriteLineBytes(v.text); break;
    case Int: w.WriteInt(int32_t(v.number)); break;
    case Int64: w.WriteInt64(v.number); break;
    case Byte: w.WriteByte(int(v.number)); break;
    default: w.WriteRawString(v.text); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int count = data[0] % 32 + 1;
    if (size < std::size_t(1 + count)) return 0;
    std::vector<int> kinds;
    for (int i = 0; i < count; ++i) kinds.push_back(data[1 + i] % KindCount);
    const std::string stream = fuzz::Bytes(data + 1 + count, size - 1 - count);

    tlv::ScrambledReader r(stream);
    std::vector<std::pair<int, Value>> read;
    for (int kind : kinds) {
        try {
            Value v = ReadField(r, kind);
            if (r.pastEnd()) break;
            read.emplace_back(kind, std::move(v));
        } catch (const tlv::GameError&) {
            break;  // a field that is not of its kind ends the reading
        }
    }
    FUZZ_CHECK(r.position() <= stream.size());

    if (!read.empty()) fuzz::Accepted();
    tlv::ScrambledWriter w(tlv::LinePolicy::Refuse);
    for (const auto& [kind, v] : read) WriteField(w, kind, v);
    tlv::ScrambledReader again(w.bytes());
    for (const auto& [kind, v] : read) FUZZ_CHECK(ReadField(again, kind) == v);
    FUZZ_CHECK(!again.pastEnd() && again.atEnd());
    return 0;
}

void FuzzWriteSeeds(const std::string& dir) {
    // Data files read as lines, numbers and bytes.
    int n = 0;
    const std::string kinds[] = {std::string("\x07\x00\x01\x00\x00\x00\x00\x00", 8),
                                 std::string("\x1f\x00\x01\x00\x03\x03\x01\x02\x00\x00\x03\x01\x00\x00\x00\x00\x00\x00"
                                             "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00",
                                             33)};
    for (const auto& path : fuzz::WorldFiles("update\\data", ".tlv")) {
        const std::string bytes = fuzz::ReadFile(path).substr(0, 4096);
        for (const auto& k : kinds) fuzz::WriteSeed(dir, "seed" + std::to_string(++n), k + bytes);
    }
    for (const auto& path : fuzz::WorldFiles("update\\tymy", ".tlv"))
        fuzz::WriteSeed(dir, "seed" + std::to_string(++n), kinds[1] + fuzz::ReadFile(path).substr(1, 4096));
}
