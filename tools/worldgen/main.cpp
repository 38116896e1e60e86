// worldgen --seed S --out DIR: writes the generated world below DIR.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "worldgen/lib/worldgen.h"

// Exits with 0 on success, 1 when generation throws and 2 on wrong usage.
int main(int argc, char** argv) {
    worldgen::Options options;
    for (int i = 1; i < argc; ++i) {
        // A flag given last, without its value, ends in the usage message. Text that does not
        // start with a number gives seed 0.
        if (!std::strcmp(argv[i], "--seed") && i + 1 < argc) options.seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (!std::strcmp(argv[i], "--out") && i + 1 < argc) options.out = argv[++i];
        else {
            std::fprintf(stderr, "usage: worldgen --seed S --out DIR\n");
            return 2;
        }
    }
    // The seed may be left out and stays 1, but the output folder has no default.
    if (options.out.empty()) {
        std::fprintf(stderr, "usage: worldgen --seed S --out DIR\n");
        return 2;
    }
    try {
        worldgen::Generate(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "worldgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
