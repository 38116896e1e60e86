// A scenario file from any bytes: one it accepts writes and reads back the same.
#include "fuzz_common.h"
#include "platform/core/errors.h"
#include "world/scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::Bytes(data, size);
    tlv::ScrambledReader in(bytes);
    tlv::ScenarioFile s;
    try {
        s = tlv::ReadScenario(in, "fuzz input");
    } catch (const tlv::GameError&) {
        return 0;
    }
    fuzz::Accepted();
    tlv::ScrambledWriter out;
    tlv::WriteScenario(out, s);
    tlv::ScrambledReader back(out.bytes());
    // This read stands outside the try, so a refusal of the writer's own output is not taken for a
    // refused input but leaves the function as an exception.
    const tlv::ScenarioFile again = tlv::ReadScenario(back, "written again");
    tlv::ScrambledWriter out2;
    tlv::WriteScenario(out2, again);
    // The two written forms are compared, not the input, whose bytes may differ from what the
    // writer makes of them.
    FUZZ_CHECK(out2.bytes() == out.bytes());
    return 0;
}

void FuzzWriteSeeds(const std::string& dir) { fuzz::CopySeeds(dir, fuzz::WorldFiles("update\\scenare", ".sce")); }
