/*
 * Checks how raw input events become the state that game code reads through Input. Events are fed
 * to the engine's InputSystem between frames, Step turns them into the state of one frame, and the
 * static Input calls then read it. The table cases follow pointer button 0 frame by frame, for the
 * mouse and for touches that act as the pointer. The remaining tests cover touch phases, keys with
 * typed text, and the release of held input when focus is lost.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"

namespace Quillane {
namespace {

// What a script sees of the pointer in one frame: down and up are edges that last a single frame,
// held is the lasting state between them.
struct PointerFrame {
    bool down, held, up;
    friend bool operator==(const PointerFrame&, const PointerFrame&) = default;
};

PointerFrame Pointer() {
    return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)};
}

struct PointerCase {
    const char* name;
    // Needs as many entries as expected, since one PointerFrame is read after each of them. An
    // empty function stands for a frame without events.
    std::vector<std::function<void(InputSystem&)>> frames; // events fed before each frame
    std::vector<PointerFrame> expected;
};

const PointerCase kPointer[] = {
    {"mouse_press_hold_release",
     {[](InputSystem& in) { in.MouseButton(0, true); }, [](InputSystem&) {},
      [](InputSystem& in) { in.MouseButton(0, false); }, [](InputSystem&) {}},
     {{true, true, false}, {false, true, false}, {false, false, true}, {false, false, false}}},
    {"mouse_click_within_one_frame_shows_both_edges",
     {[](InputSystem& in) {
         // Both edges are reported although the button is already up when the frame starts, so
         // held is false: {true, false, true}. A quick click is not lost.
         in.MouseButton(0, true);
         in.MouseButton(0, false);
     }},
     {{true, false, true}}},
    {"touch_is_the_pointer",
     {[](InputSystem& in) {
          // The finger id is 7, yet button 0 reacts: the pointer follows the first finger whatever
          // its id.
          in.TouchDown(7, {5, 5});
      },
      [](InputSystem& in) {
          in.TouchMove(7, {6, 5});
      },
      [](InputSystem& in) {
          in.TouchUp(7, {6, 5});
      },
      [](InputSystem&) {}},
     {{true, true, false}, {false, true, false}, {false, false, true}, {false, false, false}}},
    {"tap_within_one_frame_begins_then_ends",
     {[](InputSystem& in) {
          // Unlike a mouse click, a tap is spread over two frames. The first shows {true, true,
          // false} and the second {false, false, true}, so the touch is seen to begin before it
          // ends.
          in.TouchDown(1, {0, 0});
          in.TouchUp(1, {0, 0});
      },
      [](InputSystem&) {}, [](InputSystem&) {}},
     {{true, true, false}, {false, false, true}, {false, false, false}}},
    {"canceled_touch_releases_the_pointer",
     {[](InputSystem& in) {
          in.TouchDown(1, {0, 0});
      },
      [](InputSystem& in) { in.TouchCancel(1); }},
     {{true, true, false}, {false, false, true}}},
};

class PointerTest : public ::testing::TestWithParam<PointerCase> {};

TEST_P(PointerTest, EdgesPerFrame) {
    Engine engine;
    std::vector<PointerFrame> seen;
    for (const auto& feed : GetParam().frames) {
        // The events must go in before Step, which makes them visible; the state read afterwards
        // belongs to that frame.
        feed(engine.input());
        engine.Step(0.016);
        seen.push_back(Pointer());
    }
    EXPECT_EQ(seen, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Core, PointerTest, ::testing::ValuesIn(kPointer),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Input, TouchPhasesAndThePointerPositionFollowTheFirstFinger) {
    Engine engine;
    InputSystem& in = engine.input();
    // Sets a mouse position that differs from both fingers, so the last check can tell that the
    // pointer has gone back to the mouse.
    in.MouseMove({100, 100});
    in.TouchDown(1, {10, 10});
    in.TouchDown(2, {50, 50});
    engine.Step(0.016);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    EXPECT_EQ(Input::mousePosition(), (Vector2{10, 10}));

    in.TouchMove(1, {12, 10});
    engine.Step(0.016);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The x position went from 10 to 12 since the previous frame, which gives a delta of 2.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{2, 0}));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);

    in.TouchUp(1, {12, 10});
    engine.Step(0.016);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays listed for one frame so that its Ended phase can be read. This step
    // drops it, and finger 2 moves from index 1 to index 0.
    engine.Step(0.016);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0); // out of range: a default touch

    in.TouchUp(2, {50, 50});
    // The first step reports finger 2 as Ended and the second removes it; only without touches
    // does the mouse position apply again.
    engine.Step(0.016);
    engine.Step(0.016);
    EXPECT_EQ(Input::mousePosition(), (Vector2{100, 100}));
}

TEST(Input, KeysAndTypedTextLastOneFrame) {
    Engine engine;
    InputSystem& in = engine.input();
    in.Key(KeyCode::Return, true);
    in.Text("é");
    in.Text("a");
    engine.Step(0.016);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_TRUE(Input::GetKey(KeyCode::Return));
    EXPECT_EQ(Input::inputString(), "éa");
    // A step without new events clears the down edge and the typed text, while the key itself
    // stays held.
    engine.Step(0.016);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_TRUE(Input::GetKey(KeyCode::Return));
    EXPECT_EQ(Input::inputString(), "");
    in.Key(KeyCode::Return, false);
    engine.Step(0.016);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
    EXPECT_FALSE(Input::GetKey(KeyCode::Count));
}

TEST(Input, LosingFocusReleasesWhatIsHeld) {
    Engine engine;
    engine.input().MouseButton(0, true);
    engine.input().Key(KeyCode::A, true);
    engine.Step(0.016);
    // No release event is fed for the button or the key. The loss of focus has to produce the up
    // edges itself, or both would stay held.
    engine.NotifyFocus(false);
    engine.Step(0.016);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
}

} // namespace
} // namespace Quillane
