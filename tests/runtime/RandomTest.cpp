/*
 * Checks the rt::Random number source: that a seed fixes its sequence, and that integer and real
 * ranges keep their bounds. Integer ranges include both ends, while real ranges leave the upper
 * end out. The range tests draw from a source with the default seed, so a failure comes back on
 * the next run. The helper draws() mixes the three kinds of draw, so that two sources can be
 * compared by one vector.
 */
#include "rt/Random.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

namespace {

// Gives 3 * n values, since each round makes one draw of each kind. Both sources in a comparison
// must be asked for the same n. Integers become doubles without loss, so exact equality is fair.
std::vector<double> draws(rt::Random& r, int n) {
    std::vector<double> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(r.real());
        out.push_back(r.integer(-50, 50));
        out.push_back(r.real(-3, 7));
    }
    return out;
}

TEST(Random, SameSeedRepeatsTheSequence) {
    rt::Random a(42), b(42);
    EXPECT_EQ(draws(a, 500), draws(b, 500));

    rt::Random fresh, seeded(rt::Random::DEFAULT_SEED);
    EXPECT_EQ(draws(fresh, 100), draws(seeded, 100)) << "an unseeded source must repeat between runs";

    rt::Random c(42);
    const auto first = draws(c, 100);
    c.seed(42);
    EXPECT_EQ(draws(c, 100), first) << "seed() must restart the sequence";

    rt::Random other(43);
    EXPECT_NE(draws(other, 100), first);

    // rt::random() hands out one shared source, so it is seeded first: earlier draws elsewhere
    // would otherwise have moved it along.
    rt::random().seed(42);
    rt::Random reference(42);
    EXPECT_EQ(draws(rt::random(), 50), draws(reference, 50));
}

// Recorded runs replay only if a seed gives the same draws with every compiler and standard library.
TEST(Random, SequenceOfASeedIsTheSameOnEveryPlatform) {
    rt::Random r(42);
    std::vector<int> dice;
    for (int i = 0; i < 8; ++i) dice.push_back(r.integer(1, 6));
    EXPECT_EQ(dice, (std::vector<int>{1, 3, 5, 1, 6, 3, 5, 1}));
    // This value follows the eight dice, so adding or dropping a draw above changes it.
    EXPECT_DOUBLE_EQ(r.real(), 0.27387410173717075);
}

TEST(Random, IntegerRangesIncludeBothEndsAndNothingOutside) {
    struct Case {
        int lo, hi;
        int expectLo, expectHi;
    };
    const Case cases[] = {
        {1, 3, 1, 3},
        {-2, 2, -2, 2},
        {5, 5, 5, 5},
        {3, 1, 1, 3},
        {INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX},
        {INT_MIN, INT_MIN + 1, INT_MIN, INT_MIN + 1},
    };
    rt::Random r;
    for (const auto& c : cases) {
        std::set<int> seen;
        // At most five values are possible here, so 2000 draws leave practically no chance of
        // missing one.
        for (int i = 0; i < 2000; ++i) seen.insert(r.integer(c.lo, c.hi));
        EXPECT_EQ(*seen.begin(), c.expectLo) << c.lo << ".." << c.hi;
        EXPECT_EQ(*seen.rbegin(), c.expectHi) << c.lo << ".." << c.hi;
        // With both extremes right, the count proves that nothing between them is skipped: -2..2
        // needs 2 - (-2) + 1 = 5 distinct values.
        EXPECT_EQ(seen.size(), std::size_t(c.expectHi - c.expectLo) + 1) << c.lo << ".." << c.hi;
    }
    // The whole int range must not overflow while working out its size.
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        const int v = r.integer(INT_MIN, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, RealRangesIncludeTheLowerEndOnly) {
    rt::Random r;
    double lowest = 1, highest = 0;
    for (int i = 0; i < 100000; ++i) {
        const double v = r.real();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_LT(lowest, 0.001);
    EXPECT_GT(highest, 0.999);

    struct Case {
        double lo, hi;
    };
    // One ulp wide: lo + (hi - lo) * u rounds to hi for about half of the draws.
    const double oneUlp = std::nextafter(1.0, 2.0);
    // The last pair is reversed on purpose: real(7, 3) must act as 3..7, hence the min and max
    // below.
    const Case cases[] = {{-1, 1}, {10, 10.5}, {1, oneUlp}, {1e300, 1.0000000000000002e300}, {7, 3}};
    for (const auto& c : cases) {
        const double lo = std::min(c.lo, c.hi), hi = std::max(c.lo, c.hi);
        for (int i = 0; i < 10000; ++i) {
            const double v = r.real(c.lo, c.hi);
            ASSERT_GE(v, lo) << c.lo << ".." << c.hi;
            ASSERT_LT(v, hi) << c.lo << ".." << c.hi;
        }
    }
    // Equal bounds are the exception to the open upper end: the bound itself comes back.
    EXPECT_EQ(r.real(2.5, 2.5), 2.5);
}

} // namespace
