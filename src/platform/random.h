#pragma once

#include <cstdint>

// The application's one pseudo-random generator. Seeded once at start-up from a clock; tests seed
// it with a fixed value.
void SeedRandom(std::uint32_t seed);

// The low 32 bits of a high-resolution clock.
std::uint32_t ClockSeed();

// A number drawn uniformly from 0 to range - 1; range must be at least 1.
std::uint32_t RandomBelow(std::uint32_t range);
