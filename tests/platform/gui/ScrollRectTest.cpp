/*
 * Drives a scroll view with simulated pointer drags and frames, then reads where its content ended
 * up. The content hangs from the top of the viewport, so its anchored y runs from 0 at the top to
 * 400 at the bottom, the 600 of content less the 200 in view. Tests that need an exact resting
 * place straight after a drag turn inertia off; the others step frames until the movement has
 * settled.
 */
#include "platform/gui/ScrollRect.h"
#include "GuiFixture.h"
#include "platform/gui/Button.h"
#include "platform/gui/Mask.h"

namespace Quillane {
namespace {

// A 200 x 200 viewport at (100, 100) showing the top of a 200 x 600 column of content.
class ScrollRectTest : public GuiFixture {
protected:
    ScrollRectTest() {
        auto& view = Add<Image>(root(), "view", {100, 100, 200, 200});
        view.gameObject().AddComponent<Mask>();
        scroll = &view.gameObject().AddComponent<ScrollRect>();
        content = &Box(view.rectTransform(), "content", {0, 0, 200, 600});
        // Anchors and pivot both sit at the top left corner, so an anchored position of zero lines
        // up the tops of content and viewport, and scrolling down makes y grow.
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition({0, 0});
        content->gameObject().AddComponent<Image>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
    }

    // Moves in equal parts and ends exactly on the target: from y 150 to 250 in 5 steps the
    // pointer passes 170, 190, 210, 230 and 250. The button stays down until the last move is
    // done.
    void Drag(Vector2 from, Vector2 to, int steps) {
        Press(from);
        for (int i = 1; i <= steps; ++i)
            MoveTo(Vector2::Lerp(from, to, float(i) / float(steps)));
        Release(to);
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, DragMovesTheContentOnTheAllowedAxisOnly) {
    scroll->SetInertia(false);
    // The pointer goes 60 across and 100 up; only the 100 reaches the content, since horizontal
    // scrolling is off.
    Drag({200, 150}, {260, 250}, 5);
    EXPECT_NEAR(content->anchoredPosition().y, 100, 1e-3f);
    EXPECT_EQ(content->anchoredPosition().x, 0);
}

TEST_F(ScrollRectTest, ClampedStopsAtTheEnds) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag({200, 150}, {200, 100}, 5); // pulls the top down into view: not allowed
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
    // Three pulls of 180 ask for 540, more than the 400 there is, so the last one must be cut
    // short.
    Drag({200, 110}, {200, 290}, 3);
    Drag({200, 110}, {200, 290}, 3);
    Drag({200, 110}, {200, 290}, 3);
    for (int i = 0; i < 120; ++i)
        Step();
    EXPECT_NEAR(content->anchoredPosition().y, 400, 1e-3f);
    // Normalized y is 0 at the bottom and 1 at the top, the reverse of the anchored y.
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-3f);
}

TEST_F(ScrollRectTest, InertiaGlidesOnAndSlowsDown) {
    Drag({200, 120}, {200, 200}, 4);
    float released = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 0);
    Step();
    float afterOne = content->anchoredPosition().y;
    for (int i = 0; i < 600; ++i)
        Step();
    EXPECT_GT(afterOne, released);
    EXPECT_GT(content->anchoredPosition().y, afterOne);
    // The speed must reach exactly zero, not just become tiny, for the content to come to rest.
    EXPECT_EQ(scroll->velocity(), Vector2{});
    EXPECT_LE(content->anchoredPosition().y, 400 + 1e-3f);
}

TEST_F(ScrollRectTest, ElasticComesBackAfterOverscroll) {
    scroll->SetInertia(false);
    Drag({200, 250}, {200, 150}, 4);
    EXPECT_LT(content->anchoredPosition().y, 0);
    EXPECT_GT(content->anchoredPosition().y, -100); // the rubber band gives less than the drag
    for (int i = 0; i < 120; ++i)
        Step();
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
}

TEST_F(ScrollRectTest, NormalizedPositionGoesBothWays) {
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_NEAR(content->anchoredPosition().y, 400, 1e-3f);
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(content->anchoredPosition().y, 200, 1e-3f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.5f, 1e-4f);
}

TEST_F(ScrollRectTest, ButtonInTheContentClicksWhenTappedButNotWhenDragged) {
    // The box is measured from the bottom of the content, so y 500 to 600 is its top 100 units, on
    // screen from 200 to 300 while unscrolled.
    auto& button = Add<Button>(*content, "button", {0, 500, 200, 100});
    button.gameObject().AddComponent<Image>();
    int clicks = 0;
    button.onClick.Subscribe([&] { ++clicks; });
    Click({200, 250});
    EXPECT_EQ(clicks, 1);
    scroll->SetInertia(false);
    // The button moves up with the content to 230 to 330, so the release at 280 is still over it;
    // only the drag keeps the click from counting.
    Drag({200, 250}, {200, 280}, 3);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(content->anchoredPosition().y, 30, 1e-3f);
}

} // namespace
} // namespace Quillane
