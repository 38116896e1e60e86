#pragma once
// The one random generator of a run. Every draw of the game comes from it, in
// the order each rule states, so a run from a known seed repeats exactly:
//   seed := seed * 134775813 + 1 (mod 2^32)
//   Random(n) = high 32 bits of the 64-bit product of the new seed and n
//   RandomReal() = the new seed / 2^32
#include <cstdint>

namespace tlv {

class GameRandom {
public:
    static uint32_t seed();
    static void setSeed(uint32_t s);
    // Re-seeds from the clock, unless a test or tool has fixed the seed.
    static void randomize();
    // Fixes the seed and turns randomize() into a no-op while held.
    static void fixSeed(uint32_t s);
    static void releaseSeed();
    static bool seedFixed();
};

namespace detail {
// The generator's seed; read and written only through GameRandom, Random
// and RandomReal. Inline, so that a draw costs no call.
inline uint32_t g_randomSeed = 0;
inline uint32_t NextSeed() { return g_randomSeed = g_randomSeed * 134775813u + 1u; }
}  // namespace detail

// Uniform integer 0..n-1; 0 when n <= 0.
inline int Random(int n) {
    const uint32_t s = detail::NextSeed();
    if (n <= 0) return 0;
    return static_cast<int>((static_cast<uint64_t>(s) * static_cast<uint32_t>(n)) >> 32);
}
// Uniform real in [0, 1).
inline double RandomReal() { return static_cast<double>(detail::NextSeed()) / 4294967296.0; }
void Randomize();

// Holds the seed fixed for a scope (tests, tools with --seed).
class FixedSeedScope {
public:
    explicit FixedSeedScope(uint32_t s) { GameRandom::fixSeed(s); }
    ~FixedSeedScope() { GameRandom::releaseSeed(); }
    FixedSeedScope(const FixedSeedScope&) = delete;
    FixedSeedScope& operator=(const FixedSeedScope&) = delete;
};

// A second generator of the same kind for what the screens draw by chance
// (commentary lines, animation targets, random pictures), so that watching
// a match never moves the game's sequence. Re-seeding it from the clock is a
// no-op while a test or tool holds its seed fixed.
class RandomStream {
public:
    uint32_t seed() const { return seed_; }
    void setSeed(uint32_t s) { seed_ = s; }
    void randomize();
    void fixSeed(uint32_t s) {
        seed_ = s;
        fixed_ = true;
    }
    void releaseSeed() { fixed_ = false; }
    bool seedFixed() const { return fixed_; }
    // Uniform integer 0..n-1 (0 when n <= 0) and real in [0, 1), drawn as
    // Random and RandomReal draw.
    int next(int n);
    double real();

private:
    uint32_t seed_ = 0;
    bool fixed_ = false;
};

// The screens' generator.
RandomStream& ViewRandom();

}  // namespace tlv
