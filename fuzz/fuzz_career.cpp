// A career file from any bytes: one it accepts writes and reads back the same.
#include "fuzz_common.h"
#include "platform/core/errors.h"
#include "squad/career_game.h"
#include "squad/careerfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    tlv::CareerFile career;
    try {
        career = tlv::ParseCareerFile(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const tlv::GameError&) {
        return 0;
    }
    fuzz::Accepted();
    const std::string bytes = tlv::CareerFileBytes(career);
    FUZZ_CHECK(tlv::CareerFileBytes(tlv::ParseCareerFile(bytes)) == bytes);
    return 0;
}

void FuzzWriteSeeds(const std::string& dir) {
    // The career of a new game of two leagues, as the career screen exports it.
    int n = 0;
    for (const char* key : {"cze1", "ger3"}) {
        fuzz::NewGame(key, 2);
        fuzz::WriteSeed(dir, "career" + std::to_string(++n) + ".kar", tlv::CareerFileBytes(tlv::BuildGameCareerFile()));
    }
}
