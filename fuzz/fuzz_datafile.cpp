// A data file (header, count, lines) from any bytes: an accepted file writes
// and reads back as the same lines.
#include "fuzz_common.h"
#include "platform/core/errors.h"
#include "world/datafile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::Bytes(data, size);
    tlv::ScrambledReader in(bytes);
    tlv::DataFile file;
    try {
        file = tlv::DataFile::Parse(in, "fuzz input");
    } catch (const tlv::GameError&) {
        return 0;
    }
    fuzz::Accepted();
    tlv::ScrambledWriter out(tlv::LinePolicy::Refuse);
    tlv::DataFile::Write(out, file.Lines);
    tlv::ScrambledReader back(out.bytes());
    const tlv::DataFile again = tlv::DataFile::Parse(back, "written again");
    FUZZ_CHECK(again.Lines == file.Lines);
    FUZZ_CHECK(again.Header == ".");
    return 0;
}

void FuzzWriteSeeds(const std::string& dir) {
    fuzz::CopySeeds(dir, fuzz::WorldFiles("update\\data", ".tlv"));
    fuzz::CopySeeds(dir, fuzz::WorldFiles("data", ".tlv"));
}
