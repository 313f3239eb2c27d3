#include "platform/random.h"

#include <chrono>
#include <random>

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(5489u);
    return generator;
}

} // namespace

void SeedRandom(std::uint32_t seed) {
    Generator().seed(seed);
}

std::uint32_t ClockSeed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) & 0xFFFFFFFFu);
}

std::uint32_t RandomBelow(std::uint32_t range) {
    // A range of 0 breaks the caller's promise; 0 is given rather than a division by zero.
    if (range <= 1) {
        return 0;
    }
    // Rejection sampling keeps every value equally likely whatever the range; the draw itself is
    // done here (not by a standard distribution) so a seed gives the same numbers everywhere.
    const std::uint32_t limit = std::uint32_t(0u - range) % range; // 2^32 mod range
    for (;;) {
        const std::uint32_t value = Generator()();
        if (value >= limit) {
            return value % range;
        }
    }
}
