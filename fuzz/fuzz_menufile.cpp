// The main menu's definition file from any bytes: one it accepts writes and
// reads back the same.
#include "fuzz_common.h"
#include "platform/core/errors.h"
#include "shell/mainmenu_items.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    tlv::MenuDefinition def;
    try {
        def = tlv::ParseMenuDefinition(fuzz::Bytes(data, size));
    } catch (const tlv::GameError&) {
        return 0;
    }
    fuzz::Accepted();
    const std::string bytes = tlv::WriteMenuDefinition(def);
    FUZZ_CHECK(tlv::WriteMenuDefinition(tlv::ParseMenuDefinition(bytes)) == bytes);
    return 0;
}

void FuzzWriteSeeds(const std::string& dir) {
    fuzz::CopySeeds(dir, {fuzz::WorldPath("data\\items.dat")});
    fuzz::WriteSeed(dir, "standard.dat", tlv::WriteMenuDefinition(tlv::StandardMenuDefinition()));
}
