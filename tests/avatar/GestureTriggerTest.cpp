// Taps and swipes on a picture through the GUI's event system on the headless platform: a tap, swipes
// in the four directions, and drags too short or too slanted to be a swipe, as a table.

#include "AvatarFixture.h"

#include "avatar/GestureTrigger.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"

#include <vector>

namespace Quillane {
namespace {

// Covers the canvas with one picture, plays finger movements on it and records what its
// GestureTrigger reports. Set-up builds the event system, canvas and picture, subscribes recorders
// to the tap, the general swipe event and the four direction events, then steps once before the
// first gesture. A test makes its gesture, steps again and reads the recorders. The table gives a
// finger displacement and the swipe expected from it.
struct SwipeCase {
    const char* name;
    Vector2 by; // pixels
    // None is a reported result too: the general event fires with it.
    ESwipe swipe;
};

// Serves plain and table tests alike; a plain one must not call GetParam(), which has a value only
// in TEST_P.
class GestureTriggerTest : public AvatarFixture, public ::testing::WithParamInterface<SwipeCase> {
protected:
    void SetUp() override {
        AvatarFixture::SetUp();
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        auto& root = GameObject::CreateWithTransform<RectTransform>("Canvas");
        root.AddComponent<Canvas>().SetScaleMode(Canvas::ScaleMode::ConstantPixelSize);
        auto& area = GameObject::CreateWithTransform<RectTransform>("Area");
        auto& rect = static_cast<RectTransform&>(area.transform());
        rect.SetParent(&root.transform(), false);
        // Anchors at opposite corners with a zero size delta stretch the area over the whole
        // canvas, so the drags start and end on it.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        area.AddComponent<Image>();
        gesture = &area.AddComponent<GestureTrigger>();
        gesture->OnTapEvent.Subscribe([this] { ++taps; });
        gesture->OnSwipeEvent.Subscribe([this](ESwipe swipe) { swipes.push_back(swipe); });
        gesture->OnSwipeLeft.Subscribe([this] { directions.push_back(ESwipe::Left); });
        gesture->OnSwipeRight.Subscribe([this] { directions.push_back(ESwipe::Right); });
        gesture->OnSwipeUp.Subscribe([this] { directions.push_back(ESwipe::Up); });
        gesture->OnSwipeDown.Subscribe([this] { directions.push_back(ESwipe::Down); });
        platform->Step();
    }

    // Not owned: the component belongs to the Area object.
    GestureTrigger* gesture = nullptr;
    int taps = 0;
    std::vector<ESwipe> swipes, directions;
};

TEST_F(GestureTriggerTest, ATapIsATapAndNoSwipe) {
    platform->Tap({640, 400});
    platform->Step();
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(swipes.empty());
}

TEST_P(GestureTriggerTest, ADragIsASwipeInTheDirectionItMostlyWent) {
    const Vector2 from{640, 400};
    // Starts at the middle of the screen. "Left" ends at (480, 360), four times as far sideways as
    // down, and must give one Left on the general event and one on its own event. Comparing whole
    // vectors also catches a swipe told twice.
    platform->Drag(from, {from.x + GetParam().by.x, from.y + GetParam().by.y}, 12);
    platform->Step();
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(swipes, std::vector<ESwipe>{GetParam().swipe});
    if (GetParam().swipe == ESwipe::None)
        EXPECT_TRUE(directions.empty());
    else
        EXPECT_EQ(directions, std::vector<ESwipe>{GetParam().swipe});
}

// The sideways rows put the least length between 80 and 150 pixels. "Diagonal" is long enough but
// has no main direction, so it gives None. Positive y is up.
INSTANTIATE_TEST_SUITE_P(Drags, GestureTriggerTest,
                         ::testing::Values(SwipeCase{"Right", {150, 20}, ESwipe::Right},
                                           SwipeCase{"Left", {-160, -40}, ESwipe::Left},
                                           SwipeCase{"Up", {30, 180}, ESwipe::Up},
                                           SwipeCase{"Down", {0, -220}, ESwipe::Down},
                                           SwipeCase{"TooShort", {80, 0}, ESwipe::None},
                                           SwipeCase{"Diagonal", {150, 150}, ESwipe::None}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace Quillane
