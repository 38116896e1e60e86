// A save game from any bytes, read into a running game (a new game of the
// generated world). A save it accepts writes and reads back as the same
// bytes; a save it refuses leaves the running game exactly as it was.
#include "fuzz_common.h"
#include "platform/core/errors.h"
#include "world/savegame.h"

namespace {

// The running game's save, built once.
const std::string& RunningGame() {
    static const std::string image = [] {
        fuzz::NewGame("cze1", 0);
        return tlv::BuildSaveImage();
    }();
    return image;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string& running = RunningGame();
    const std::string input = fuzz::Bytes(data, size);
    try {
        tlv::ReadSaveImage(input);
    } catch (const tlv::GameError&) {
        FUZZ_CHECK(tlv::BuildSaveImage() == running);
        return 0;
    }
    fuzz::Accepted();
    const std::string first = tlv::BuildSaveImage();
    tlv::ReadSaveImage(first);
    FUZZ_CHECK(tlv::BuildSaveImage() == first);
    tlv::ReadSaveImage(running);
    return 0;
}

void FuzzWriteSeeds(const std::string& dir) {
    fuzz::WriteSeed(dir, "newgame-cze1.svc", RunningGame());
    fuzz::NewGame("eng2", 3);
    fuzz::WriteSeed(dir, "newgame-eng2.svc", tlv::BuildSaveImage());
    tlv::ReadSaveImage(RunningGame());
}
