#pragma once
// What the fuzz targets share. Each target is one file defining
// LLVMFuzzerTestOneInput (the reader under test on one input) and
// FuzzWriteSeeds (its seed inputs, taken from the generated world). A target
// is built twice: with libFuzzer's driver when the build is configured with
// -DTALVORA_FUZZ=ON under clang, and always with the replay driver of
// replay_main.cpp, which writes the seeds and runs inputs through the target
// (ctest runs every target over its seeds that way).
//
// A target reports a broken promise of a reader (an accepted input that does
// not write and read back the same, a refused one that changed something) by
// FUZZ_CHECK, which aborts: libFuzzer keeps the input. An error the readers
// promise (GameError and its kin) is the refusal of an input, not a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);
// Writes this target's seed inputs into `dir`.
void FuzzWriteSeeds(const std::string& dir);

namespace fuzz {

[[noreturn]] void Fail(const char* what, const char* file, int line);
#define FUZZ_CHECK(cond)                                      \
    do {                                                      \
        if (!(cond)) ::fuzz::Fail(#cond, __FILE__, __LINE__); \
    } while (0)

// A GUI application on the offscreen platform (pictures and fonts need one)
// and the program folder: $TALVORA_FUZZ_WORLD, else the build's generated
// world. Safe to call on every input.
void Init();
// A new game of a club (0-based as in the team file) of a league, in a fresh
// world with the title data loaded, as after start-up.
void NewGame(const std::string& leagueKey, int clubIndex);
// The real path of a file of the program folder ("update\data\ligy.tlv").
std::string WorldPath(const std::string& logical);
// The real paths of the files of a folder of the program folder whose names
// end with `suffix`, sorted.
std::vector<std::string> WorldFiles(const std::string& logicalFolder, const std::string& suffix);

// A folder of this process, emptied by Fresh().
class Scratch {
public:
    explicit Scratch(const std::string& name);
    // Removes everything below the folder and returns its path.
    const std::string& Fresh();
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, std::string_view bytes);
// Writes one seed (the folder is made when missing).
void WriteSeed(const std::string& dir, const std::string& name, std::string_view bytes);
// Copies world files into seeds under their own names.
void CopySeeds(const std::string& dir, const std::vector<std::string>& paths);

// The files below a folder, as paths relative to it with "/" and their bytes,
// sorted by path.
std::vector<std::pair<std::string, std::string>> FilesBelow(const std::string& folder);

// Counts the inputs a reader accepted (the replay driver reports them: seeds
// of the world that are all refused would prove nothing).
void Accepted();
int AcceptedCount();

inline std::string Bytes(const uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
