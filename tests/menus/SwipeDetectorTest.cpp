// The swipe detector: what a finger's path raises, frame by frame, as a table.

#include "menus/SwipeDetector.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillane {
namespace {

// One finger's path and the swipes it should raise. Each point takes one frame, so the spacing of
// the points decides what the detector sees at a time.
struct SwipeCase {
    const char* name;
    std::vector<Vector2> path; // pressed at the first point, moved through the others, released at the last
    std::vector<SwipeDirection> expected;
    bool onlyAfterRelease = false;
};

class SwipeDetectorTest : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(SwipeDetectorTest, RaisesTheSwipesOfAFingersPath) {
    const SwipeCase& swipe = GetParam();
    Engine engine;
    // The last value is true where swipes are expected and false in ReadsNoMouse, where the
    // pointer is a mouse.
    HeadlessPlatform platform(engine, {320, 240, {}, 1, true});
    SceneManager::RegisterScene("Swipes", [&](Scene& scene) {
        GameObject::Create("Detector", scene).AddComponent<SwipeDetector>()._detectSwipeOnlyAfterRelease =
            swipe.onlyAfterRelease;
    });
    SceneManager::LoadScene("Swipes");
    std::vector<SwipeData> raised;
    // OnSwipe is static and the handler writes to a local vector, so it must be unsubscribed
    // before the test returns.
    const Subscription token =
        SwipeDetector::OnSwipe.Subscribe([&](const SwipeData& data) { raised.push_back(data); });
    platform.Press(swipe.path.front());
    // A frame of its own for the press, so the detector has a starting point before the finger
    // moves.
    platform.Step();
    for (std::size_t i = 1; i < swipe.path.size(); ++i) {
        platform.MoveTo(swipe.path[i]);
        platform.Step();
    }
    platform.Release();
    platform.Step();
    SwipeDetector::OnSwipe.Unsubscribe(token);

    // Stops here on a mismatch, since the loop below indexes both lists by the same count.
    ASSERT_EQ(raised.size(), swipe.expected.size());
    for (std::size_t i = 0; i < raised.size(); ++i)
        EXPECT_EQ(raised[i].Direction, swipe.expected[i]) << "swipe " << i;
}

using D = SwipeDirection;
// A swipe needs more than 20 units: 25 raises one, exactly 20 none. In SmallStepsAddUp the finger
// is 8, 16, then 24 from its start, so the last move raises it. OnlyAtTheLift covers 100 in two
// moves of 50 but raises one swipe, at the release. The longer axis gives the direction: 10 across
// and 40 up is Up. The names become test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Paths, SwipeDetectorTest,
    ::testing::Values(
        // Screen y grows upwards: 10 up is +10.
        SwipeCase{"LeftWhileDown", {{200, 100}, {175, 110}}, {D::Left}},
        SwipeCase{"LeftTwiceInOneLongDrag", {{200, 100}, {175, 110}, {150, 110}}, {D::Left, D::Left}},
        SwipeCase{"ExactlyTheDistanceIsNone", {{200, 100}, {180, 100}}, {}},
        SwipeCase{"Right", {{100, 100}, {130, 95}}, {D::Right}},
        SwipeCase{"Up", {{100, 100}, {110, 140}}, {D::Up}},
        SwipeCase{"Down", {{100, 150}, {95, 100}}, {D::Down}},
        // Small steps add up from where the last swipe was raised, not from the last frame.
        SwipeCase{"SmallStepsAddUp", {{200, 100}, {192, 100}, {184, 100}, {176, 100}}, {D::Left}},
        SwipeCase{"OnlyAtTheLift", {{200, 100}, {150, 100}, {100, 100}}, {D::Left}, true},
        SwipeCase{"ATapIsNone", {{200, 100}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The tap that opens a menu holding a detector ends on the detector's first frame: no start, no swipe.
TEST(SwipeDetector, AFingerDownBeforeItWokeRaisesNothing) {
    Engine engine;
    HeadlessPlatform platform(engine, {320, 240, {}, 1, true});
    GameObject* detector = nullptr;
    SceneManager::RegisterScene("Swipes", [&](Scene& scene) {
        detector = &GameObject::Create("Detector", scene);
        detector->AddComponent<SwipeDetector>();
        // Switched off while the scene is built, so that it first wakes at SetActive(true), after
        // the press.
        detector->SetActive(false);
    });
    SceneManager::LoadScene("Swipes");
    int raised = 0;
    const Subscription token = SwipeDetector::OnSwipe.Subscribe([&](const SwipeData&) { ++raised; });
    platform.Press({300, 200});
    platform.Step();
    detector->SetActive(true);
    // 50 to the left is well over the distance for a swipe, so it is the missing start that keeps
    // this silent.
    platform.MoveTo({250, 200});
    platform.Step();
    platform.Release();
    platform.Step();
    SwipeDetector::OnSwipe.Unsubscribe(token);
    EXPECT_EQ(raised, 0);
}

TEST(SwipeDetector, ReadsNoMouse) {
    Engine engine;
    HeadlessPlatform platform(engine, {320, 240, {}, 1, false});
    SceneManager::RegisterScene(
        "Swipes", [](Scene& scene) { GameObject::Create("Detector", scene).AddComponent<SwipeDetector>(); });
    SceneManager::LoadScene("Swipes");
    int raised = 0;
    const Subscription token = SwipeDetector::OnSwipe.Subscribe([&](const SwipeData&) { ++raised; });
    // 200 to the left would be plenty for a finger; silence here comes from the kind of pointer,
    // not from a short path.
    platform.Drag({250, 100}, {50, 100}, 10);
    SwipeDetector::OnSwipe.Unsubscribe(token);
    EXPECT_EQ(raised, 0);
}

} // namespace
} // namespace Quillane
