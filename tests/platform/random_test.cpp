#include <gtest/gtest.h>

#include "platform/random.h"

namespace {

TEST(Random, StartsAtStateFourSixSixZero) {
    pf::SeedRnd(0);  // 0 is a fixed point, so it falls back to the initial state
    EXPECT_EQ(pf::RndSeed(), 4660);
    EXPECT_EQ(pf::RndStep(), 224942860);
    EXPECT_EQ(pf::RndStep(), 539475828);
    EXPECT_EQ(pf::RndStep(), 650989866);
}

TEST(Random, MatchesTheMinimalStandardCheckValue) {
    // The published check for multiplier 48271: from 1, the 10000th state.
    pf::SeedRnd(1);
    int32_t v = 0;
    for (int i = 0; i < 10000; ++i) v = pf::RndStep();
    EXPECT_EQ(v, 399268537);
}

TEST(Random, FloatDrawTakesTwoSteps) {
    pf::SeedRnd(4660);
    EXPECT_DOUBLE_EQ(pf::RndDouble(), 0.4189887270692887);
    EXPECT_DOUBLE_EQ(pf::RndDouble(), 0.21256311710331344);
    pf::SeedRnd(4660);
    pf::Rnd(0, 1);
    pf::Rand(1, 6);
    pf::SeedRnd(4660);
    for (int i = 0; i < 4; ++i) pf::RndStep();
    int32_t afterFour = pf::RndSeed();
    pf::SeedRnd(4660);
    pf::Rnd(0, 1);
    pf::Rand(1, 6);
    EXPECT_EQ(pf::RndSeed(), afterFour);
}

TEST(Random, WholeNumberDrawsFromKnownSeeds) {
    struct Case {
        int32_t seed, lo, hi;
        std::vector<int> expect;
    } cases[] = {
        {4660, 1, 6, {3, 2, 5, 1, 4, 2, 5, 3, 3, 4}},
        {12345, -5, 5, {-4, 3, 2, 0, -2, 4, 0, 5}},
        // Bounds given the other way round draw from the same range.
        {12345, 5, -5, {-4, 3, 2, 0, -2, 4, 0, 5}},
    };
    for (const auto& c : cases) {
        pf::SeedRnd(c.seed);
        for (size_t i = 0; i < c.expect.size(); ++i)
            EXPECT_EQ(pf::Rand(c.lo, c.hi), c.expect[i]) << "seed " << c.seed << " draw " << i;
    }
}

TEST(Random, ReseedReproducesAndDrawsStayInRange) {
    pf::SeedRnd(987654);
    std::vector<double> first;
    for (int i = 0; i < 1000; ++i) first.push_back(pf::Rnd(-3.0, 7.0));
    pf::SeedRnd(987654);
    for (int i = 0; i < 1000; ++i) {
        double v = pf::Rnd(-3.0, 7.0);
        ASSERT_EQ(v, first[static_cast<size_t>(i)]);
        ASSERT_GE(v, -3.0);
        ASSERT_LT(v, 7.0);
    }
    for (int i = 0; i < 5000; ++i) {
        int v = pf::Rand(0, 2);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 2);
    }
    // A single-value range always gives that value.
    EXPECT_EQ(pf::Rand(7, 7), 7);
    // Negative seeds keep their low 31 bits.
    pf::SeedRnd(-1);
    EXPECT_EQ(pf::RndSeed(), 4660);
}

}  // namespace
