/*
 * Checks the seeded generator for repeatability, range and even spread. The generator's state is
 * shared between calls, so Draw seeds it before taking numbers and the tests do not depend on the
 * order they run in.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::uint32_t> Draw(std::uint32_t seed, std::uint32_t range, int count) {
    SeedRandom(seed);
    std::vector<std::uint32_t> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(RandomBelow(range));
    }
    return values;
}

TEST(Random, SameSeedGivesSameSequence) {
    EXPECT_EQ(Draw(42, 1000, 200), Draw(42, 1000, 200));
}

TEST(Random, DifferentSeedsGiveDifferentSequences) {
    EXPECT_NE(Draw(1, 1000, 200), Draw(2, 1000, 200));
}

// The unused second draw moves the state on, so only a real restart can give the first value
// again.
TEST(Random, ReseedingRestartsTheSequence) {
    SeedRandom(7);
    const std::uint32_t first = RandomBelow(1u << 30);
    RandomBelow(1u << 30);
    SeedRandom(7);
    EXPECT_EQ(RandomBelow(1u << 30), first);
}

class RandomRangeTest : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(RandomRangeTest, StaysBelowRange) {
    const std::uint32_t range = GetParam();
    for (std::uint32_t value : Draw(123, range, 2000)) {
        ASSERT_LT(value, range);
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomRangeTest,
                         ::testing::Values(1u, 2u, 3u, 7u, 1000u, 0x80000001u, 0xFFFFFFFFu));

TEST(Random, RangeOfOneAlwaysGivesZero) {
    for (std::uint32_t value : Draw(99, 1, 50)) {
        EXPECT_EQ(value, 0u);
    }
}

TEST(Random, SmallRangeReachesEveryValueEvenly) {
    std::vector<int> counts(6, 0);
    for (std::uint32_t value : Draw(2024, 6, 60000)) {
        // A value of 6 or more would index past the vector; the range test above covers that rule.
        ++counts[value];
    }
    for (int count : counts) {
        // 60000 draws over 6 values give 10000 each on average, so the limits allow 10 percent
        // either way.
        EXPECT_GT(count, 9000);
        EXPECT_LT(count, 11000);
    }
}

TEST(Random, LargeRangeHasNoModuloBias) {
    // With range 3 * 2^30 a plain "value % range" would put half of all draws below 2^30
    // instead of a third.
    const std::uint32_t range = 3u << 30;
    int low = 0;
    for (std::uint32_t value : Draw(5, range, 30000)) {
        low += value < (1u << 30) ? 1 : 0;
    }
    // A third of 30000 is 10000, while the biased method would give about 15000, well outside the
    // limits.
    EXPECT_GT(low, 9000);
    EXPECT_LT(low, 11000);
}

} // namespace
