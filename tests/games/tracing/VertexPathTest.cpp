// The sampled Bézier path the tracing follows: lengths, points at distances, the wrap of a loop, the
// closest point inside a window of vertices.

#include "platform/render/VertexPath.h"

#include <gtest/gtest.h>

namespace Quillane {
namespace {

VertexPath Line400() {
    return VertexPath::FromAnchors({{{0, 0}, {133, 0}, {266, 0}}, {{400, 0}, {}, {}}}, false);
}

VertexPath Square() {
    // Straight sides: each control point on its side.
    auto side = [](Vector2 a, Vector2 b) {
        return VertexPath::Anchor{a, a + (b - a) * (1.0f / 3), a + (b - a) * (2.0f / 3)};
    };
    return VertexPath::FromAnchors({side({0, 0}, {100, 0}), side({100, 0}, {100, 100}),
                                    side({100, 100}, {0, 100}), side({0, 100}, {0, 0})},
                                   true);
}

TEST(VertexPathTest, AnOpenPathStopsAtItsEndsAClosedOneWraps) {
    const VertexPath line = Line400();
    EXPECT_NEAR(line.length(), 400, 0.5f);
    EXPECT_NEAR(line.GetPointAtDistance(100).x, 100, 0.5f);
    EXPECT_NEAR(line.GetPointAtDistance(900).x, 400, 0.01f);
    EXPECT_NEAR(line.GetPointAtDistance(-5).x, 0, 0.01f);
    EXPECT_NEAR(line.cumulativeLengthAtEachVertex().back(), line.length(), 0.01f);

    const VertexPath square = Square();
    EXPECT_TRUE(square.isClosedLoop());
    EXPECT_NEAR(square.length(), 400, 0.5f);
    const Vector2 wrapped = square.GetPointAtDistance(450);
    EXPECT_NEAR(wrapped.x, 50, 0.6f);
    EXPECT_NEAR(wrapped.y, 0, 0.6f);
    const auto last = square.CalculatePercentOnPathData(0.999f);
    EXPECT_EQ(last.previousIndex, square.NumPoints() - 1);
    EXPECT_EQ(last.nextIndex, 0) << "the closing stretch leads back to the first vertex";
    EXPECT_NEAR(square.bounds().width, 100, 0.5f);
}

TEST(VertexPathTest, TheClosestPointIsLookedForOnlyInsideTheWindow) {
    const VertexPath line = Line400();
    const auto inside = line.ClosestPointInWindow({150, 30}, 0, line.NumPoints() - 1);
    ASSERT_TRUE(inside);
    EXPECT_NEAR(inside->distanceAlongPath, 150, 0.5f);
    EXPECT_NEAR(inside->distance, 30, 0.1f);
    // A window ending near 50: the same finger is matched at the window's end.
    const int end = line.CalculatePercentOnPathData(0.125f).nextIndex;
    const auto windowed = line.ClosestPointInWindow({150, 30}, 0, end);
    ASSERT_TRUE(windowed);
    EXPECT_NEAR(windowed->distanceAlongPath,
                line.cumulativeLengthAtEachVertex()[static_cast<std::size_t>(end)], 0.5f);
    EXPECT_FALSE(line.ClosestPointInWindow({0, 0}, 5, 5)) << "an empty window";
    EXPECT_FALSE(VertexPath::FromAnchors({{{0, 0}, {}, {}}}, false).ClosestPointInWindow({0, 0}, 0, 3));
}

} // namespace
} // namespace Quillane
