#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "platform/anim/AnimationCurve.h"

namespace Quillane {
namespace {

struct CurveCase {
    const char* name;
    Interpolation interpolation;
    float outTangent; // of the first key
    float inTangent;  // of the second key
    float time;
    float expected;
};

// Two keys, (1 s, 10) then (3 s, 20), with the first key's interpolation.
class TwoKeyCurve : public testing::TestWithParam<CurveCase> {};

TEST_P(TwoKeyCurve, Evaluates) {
    const CurveCase& c = GetParam();
    const AnimationCurve curve({{1, 10, 0, c.outTangent, c.interpolation}, {3, 20, c.inTangent, 0}});
    EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-4f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Interpolations, TwoKeyCurve,
    testing::Values(
        // Before the first key and after the last the ends hold, whatever the interpolation.
        CurveCase{"linear before", Interpolation::Linear, 0, 0, 0, 10},
        CurveCase{"linear after", Interpolation::Linear, 0, 0, 5, 20},
        CurveCase{"linear at first key", Interpolation::Linear, 0, 0, 1, 10},
        CurveCase{"linear quarter", Interpolation::Linear, 0, 0, 1.5f, 12.5f},
        CurveCase{"linear middle", Interpolation::Linear, 0, 0, 2, 15},
        CurveCase{"linear at last key", Interpolation::Linear, 0, 0, 3, 20},
        CurveCase{"step holds", Interpolation::Step, 0, 0, 2.99f, 10},
        CurveCase{"step reaches the next key", Interpolation::Step, 0, 0, 3, 20},
        CurveCase{"step before", Interpolation::Step, 0, 0, 0.5f, 10},
        // Flat tangents: an ease in and out, symmetric about the middle.
        CurveCase{"smooth flat at first key", Interpolation::Smooth, 0, 0, 1, 10},
        CurveCase{"smooth flat middle", Interpolation::Smooth, 0, 0, 2, 15},
        CurveCase{"smooth flat quarter", Interpolation::Smooth, 0, 0, 1.5f, 11.5625f},
        CurveCase{"smooth flat three quarters", Interpolation::Smooth, 0, 0, 2.5f, 18.4375f},
        CurveCase{"smooth flat at last key", Interpolation::Smooth, 0, 0, 3, 20},
        // Tangents of the line's own slope (5 per second) give the straight line back.
        CurveCase{"smooth slope quarter", Interpolation::Smooth, 5, 5, 1.5f, 12.5f},
        // A steep start overshoots the middle: h10 × span × m0 = 0.125 × 2 × 20 on top of 15.
        CurveCase{"smooth steep start", Interpolation::Smooth, 20, 0, 2, 20}),
    [](const testing::TestParamInfo<CurveCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(AnimationCurve, EachSegmentFollowsItsOwnFirstKey) {
    const AnimationCurve curve(
        {{0, 0, 0, 0, Interpolation::Step}, {1, 1, 0, 0, Interpolation::Linear}, {2, 3}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 2);
}

TEST(AnimationCurve, KeysAreSortedAndTheLastOfEqualTimesWins) {
    const AnimationCurve curve({{2, 20}, {0, 0}, {2, 40}});
    ASSERT_EQ(curve.keys().size(), 2u);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 20);
    EXPECT_FLOAT_EQ(curve.endTime(), 2);
}

TEST(AnimationCurve, EmptyIsZeroAndOneKeyIsConstant) {
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1), 0);
    const AnimationCurve single({{1, 7}});
    for (float t : {0.0f, 1.0f, 9.0f})
        EXPECT_FLOAT_EQ(single.Evaluate(t), 7);
}

} // namespace
} // namespace Quillane
