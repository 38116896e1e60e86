/*
 * Seeds and steps two separate kinds of sequence: the shared seed that the header's inline draws
 * advance, and the one held inside a RandomStream object.
 */
#include "platform/core/random.h"

#include <chrono>

namespace tlv {
namespace {
using detail::g_randomSeed;
// Holds back randomize alone: setSeed and the draws still move the seed while this is true.
bool g_fixed = false;
}  // namespace

uint32_t GameRandom::seed() { return g_randomSeed; }
void GameRandom::setSeed(uint32_t s) { g_randomSeed = s; }
void GameRandom::randomize() {
    if (g_fixed) return;
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    g_randomSeed = static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}
void GameRandom::fixSeed(uint32_t s) {
    g_randomSeed = s;
    g_fixed = true;
}
void GameRandom::releaseSeed() { g_fixed = false; }
bool GameRandom::seedFixed() { return g_fixed; }

void Randomize() { GameRandom::randomize(); }

void RandomStream::randomize() {
    if (fixed_) return;
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    seed_ = static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

int RandomStream::next(int n) {
    seed_ = seed_ * 134775813u + 1u;
    // Tested after the step, so a draw with n <= 0 still uses up one place in the sequence.
    if (n <= 0) return 0;
    // A stepped seed of 2147483648, half of 2^32, gives 5 for n = 10.
    return static_cast<int>((static_cast<uint64_t>(seed_) * static_cast<uint32_t>(n)) >> 32);
}

double RandomStream::real() {
    seed_ = seed_ * 134775813u + 1u;
    return static_cast<double>(seed_) / 4294967296.0;
}

RandomStream& ViewRandom() {
    static RandomStream stream;
    return stream;
}

}  // namespace tlv
