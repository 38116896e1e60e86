#pragma once
// The world generator: writes a complete fictional world, in the game's own
// file formats, below a program folder. The same seed gives the same bytes.
#include <cstdint>
#include <string>

namespace worldgen {

struct Options {
    uint32_t seed = 1;
    std::string out;  // program folder to write into
};

// Writes the world; raises tlv::GameError when a value cannot be stored.
void Generate(const Options& options);

}  // namespace worldgen
