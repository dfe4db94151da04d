/*
 * Checks the geometry of a page turn on two 300 x 400 pages that meet at the spine. Most tests ask
 * PageCurl for a corner (at rest, part way or landed), hand it to Compute and measure the Shape
 * that comes back; one looks at Constrain alone. The expected numbers follow from LEFT and RIGHT,
 * so changing those rectangles means reworking them.
 */
#include "library/PageCurl.h"

#include <gtest/gtest.h>

namespace Quillane {
namespace {

using Turn = PageCurl::Turn;

// Two 300 x 400 pages either side of a spine at x = 0.
const Rect LEFT{-300, -200, 300, 400};
const Rect RIGHT{0, -200, 300, 400};

TEST(PageCurlTest, APageAtRestLiesFlatAndNothingIsLifted) {
    const PageCurl curl(LEFT, RIGHT);
    const PageCurl::Shape shape = curl.Compute(Turn::Next, curl.RestCorner(Turn::Next));
    EXPECT_FLOAT_EQ(shape.flat.Area(), 300 * 400);
    EXPECT_TRUE(shape.lifted.empty());
    EXPECT_TRUE(shape.beneath.empty());
}

TEST(PageCurlTest, AlongATurnThePageIsNeverTornAndEndsOnTheOtherSide) {
    const PageCurl curl(LEFT, RIGHT);
    for (Turn turn : {Turn::Next, Turn::Previous}) {
        for (float t : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
            const PageCurl::Shape shape = curl.Compute(turn, curl.CornerAt(turn, t));
            // What is lifted is what the page beneath shows, and with what lies flat, the page.
            EXPECT_NEAR(shape.lifted.Area(), shape.beneath.Area(), 1) << t;
            EXPECT_NEAR(shape.flat.Area() + shape.beneath.Area(), 300 * 400, 1) << t;
            EXPECT_GT(shape.lifted.Area(), 0) << t;
        }
        const PageCurl::Shape end = curl.Compute(turn, curl.CornerAt(turn, 1));
        EXPECT_NEAR(end.flat.Area(), 0, 1);
        // Turned over, the page covers the other page exactly.
        const Rect other = turn == Turn::Next ? LEFT : RIGHT;
        // With x near a vertical edge and y near a horizontal one, a point has to be at a corner
        // of the other page, within half a unit.
        for (const Vector2& p : end.lifted.points) {
            EXPECT_NEAR(std::min(std::abs(p.x - other.xMin()), std::abs(p.x - other.xMax())), 0, 0.5f);
            EXPECT_NEAR(std::min(std::abs(p.y - other.yMin()), std::abs(p.y - other.yMax())), 0, 0.5f);
        }
    }
}

TEST(PageCurlTest, TheLiftedSideShowsTheSheetsOtherFaceMirrored) {
    const PageCurl curl(LEFT, RIGHT);
    const PageCurl::Shape end = curl.Compute(Turn::Next, curl.LandingCorner(Turn::Next));
    // The right page's outer edge lands on the left page's outer edge: the back's left side (u 0).
    for (std::size_t i = 0; i < end.lifted.points.size(); ++i)
        if (end.lifted.points[i].x < -299) {
            EXPECT_NEAR(end.lifted.uv[i].x, 0, 1e-4f);
        }
}

TEST(PageCurlTest, TheCornerStaysWithinTheSheetHeldAtTheSpine) {
    const PageCurl curl(LEFT, RIGHT);
    for (Vector2 pointer : {Vector2{900, -200}, Vector2{0, 900}, Vector2{-800, 600}, Vector2{100, -900}}) {
        const Vector2 corner = curl.Constrain(Turn::Next, pointer);
        // The spine runs from (0, -200) to (0, 200). A page corner at (300, -200) is 300 from the
        // near end and 500 from the far one (sides of 300 and 400), and paper does not stretch.
        // The extra 0.01 is for rounding.
        EXPECT_LE(Vector2::Distance(corner, {0, -200}), 300.01f);
        EXPECT_LE(Vector2::Distance(corner, {0, 200}), 500.01f);
    }
    // About 180 from the near end and 335 from the far one: inside both limits, so the pointer
    // comes back unchanged.
    EXPECT_EQ(curl.Constrain(Turn::Next, {150, -100}), (Vector2{150, -100}));
}

TEST(PageCurlTest, ShadowsFadeAwayFromTheFold) {
    const PageCurl curl(LEFT, RIGHT);
    const PageCurl::Shape shape = curl.Compute(Turn::Next, curl.CornerAt(Turn::Next, 0.4f));
    ASSERT_FALSE(shape.shadow.empty());
    // Each starts at the opposite end of the 0 to 1 range, so the first alpha read takes both
    // over.
    float darkest = 0, lightest = 1;
    for (float a : shape.shadow.alpha) {
        darkest = std::max(darkest, a);
        lightest = std::min(lightest, a);
    }
    EXPECT_GT(darkest, 0.3f);
    EXPECT_NEAR(lightest, 0, 0.05f);
}

} // namespace
} // namespace Quillane
