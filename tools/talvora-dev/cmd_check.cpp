// talvora-dev check DIR: verifies a generated program folder against every
// rule the game's readers rely on; prints each broken rule and fails.
#include <cstdio>

#include "command.h"
#include "worldgen/lib/worldgen.h"

namespace dev {
namespace {

int CheckWorld(const Args& args) {
    const Args pos = Positional(args, {});
    if (pos.size() != 1) {
        std::fprintf(stderr, "usage: talvora-dev check DIR\n");
        return 2;
    }
    const std::vector<std::string> failures = worldgen::Check(pos[0]);
    for (const std::string& f : failures) std::printf("FAIL %s\n", f.c_str());
    if (!failures.empty()) {
        std::printf("%zu rule failure(s)\n", failures.size());
        return 1;
    }
    std::printf("ok\n");
    return 0;
}

Command reg("check", "DIR: check a generated world against the rules its readers rely on", &CheckWorld);

}  // namespace
}  // namespace dev
