// The list of completed scenarios from any bytes: the ids it reads write and
// read back the same.
#include "fuzz_common.h"
#include "platform/core/errors.h"
#include "world/scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::Init();
    // The folder object is made once per process and emptied for each input, so no file of an
    // earlier input can be read.
    static fuzz::Scratch scratch("completed");
    scratch.Fresh();
    const std::string path = scratch.file("completed.tlv");
    fuzz::WriteFile(path, fuzz::Bytes(data, size));
    std::vector<std::string> ids;
    try {
        ids = tlv::ReadCompletedScenarios(path);
    } catch (const tlv::GameError&) {
        return 0;
    }
    fuzz::Accepted();
    const std::string again = scratch.file("again.tlv");
    tlv::WriteCompletedScenarios(again, ids);
    // The ids are compared, not the bytes, so an input may be laid out differently from what the
    // writer produces.
    FUZZ_CHECK(tlv::ReadCompletedScenarios(again) == ids);
    return 0;
}

void FuzzWriteSeeds(const std::string& dir) {
    fuzz::Scratch scratch("completed-seeds");
    scratch.Fresh();
    const std::vector<std::vector<std::string>> lists = {{}, {"zachrana"}, {"zachrana", "navrat", "stavitel"}};
    int n = 0;
    for (const auto& ids : lists) {
        // Every list goes through the same path, which is read into its seed before the next round
        // writes there again; the seeds are completed1 to completed3.
        const std::string path = scratch.file("list.tlv");
        tlv::WriteCompletedScenarios(path, ids);
        fuzz::WriteSeed(dir, "completed" + std::to_string(++n), fuzz::ReadFile(path));
    }
}
