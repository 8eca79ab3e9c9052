/*
 * Runs the named easing functions at the start, middle and end of their range and compares them
 * with a table of expected values. A second test covers the fallback for a name that is not known.
 */
#include "rt/Easing.hpp"

#include <gtest/gtest.h>

namespace {

struct EaseCase {
    const char* name;
    double half;
};

// Values at t = 1/2 from Penner's equations.
const EaseCase kCases[] = {
    {"linear", 0.5},
    {"easeOutCubic", 0.875},
    {"easeInCubic", 0.125},
    {"easeOutQuad", 0.75},
    {"easeOutBounce", 0.765625},
    {"easeInOutQuart", 0.5},
    {"easeOutExpo", 0.96875},
    {"easeOutSine", 0.70710678118654752},
    {"easeInOutElastic", 0.5},
};

TEST(Easing, EveryNamedEasingStartsAtZeroEndsAtOneAndMatchesPennerAtTheMiddle) {
    // Comparing the counts makes a newly named easing fail here until it gets a row in the table.
    ASSERT_EQ(rt::easingNames().size(), std::size(kCases));
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(rt::isEasing(c.name));
        EXPECT_EQ(rt::ease(c.name, 0), 0);
        EXPECT_EQ(rt::ease(c.name, 1), 1);
        // For example easeOutCubic gives 1 - 0.5^3 = 0.875.
        EXPECT_NEAR(rt::ease(c.name, 0.5), c.half, 1e-9);
    }
}

TEST(Easing, UnknownNameEasesAsTheDefault) {
    EXPECT_FALSE(rt::isEasing("easeOutWobble"));
    EXPECT_EQ(rt::ease("easeOutWobble", 0.3), rt::ease(rt::DEFAULT_EASING, 0.3));
    EXPECT_EQ(rt::DEFAULT_EASING, "easeOutQuad");
}

} // namespace
