/*
 * Checks the quadratic ease-in-out curve at known points, then for steady growth without a jump.
 */
#include "ui/Ease.h"

#include <gtest/gtest.h>

namespace Quillane {
namespace {

TEST(Ease, InOutQuadValues) {
    const std::pair<float, float> cases[] = {
        {0.0f, 0.0f}, {0.25f, 0.125f}, {0.5f, 0.5f}, {0.75f, 0.875f}, {1.0f, 1.0f},
    };
    for (auto [t, expected] : cases)
        EXPECT_FLOAT_EQ(EaseInOutQuad(t), expected) << t;
}

TEST(Ease, InOutQuadIsContinuousAndRising) {
    float previous = EaseInOutQuad(0.0f);
    for (int i = 1; i <= 1000; ++i) {
        const float value = EaseInOutQuad(static_cast<float>(i) / 1000.0f);
        EXPECT_GT(value, previous) << i;
        // The curve is steepest at the middle, with slope 2, so a step of 0.001 rises by at most
        // about 0.002; the rest is rounding margin.
        EXPECT_LT(value - previous, 0.0021f) << i; // no jump at the half-way switch
        previous = value;
    }
}

} // namespace
} // namespace Quillane
