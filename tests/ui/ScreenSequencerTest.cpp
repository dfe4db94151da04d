/*
 * Checks that a sequencer shows one child screen at a time and stays within its first and last.
 * The fixture builds three screens under an inactive root, adds the sequencer last and then
 * activates the root, which shows screen 0. Shown() reads all the active flags at once, so a
 * screen left on by mistake fails the comparison too.
 */
#include "ui/ScreenSequencer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

namespace Quillane {
namespace {

class ScreenSequencerTest : public ::testing::Test {
protected:
    void SetUp() override {
        root.SetActive(false);
        for (int i = 0; i < 3; ++i) {
            GameObject& screen = GameObject::Create("Screen " + std::to_string(i));
            screen.transform().SetParent(&root.transform());
            screen.AddComponent<ScreenSequencerItem>();
            screens.push_back(&screen);
        }
        sequencer = &root.AddComponent<ScreenSequencer>();
        root.SetActive(true);
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (auto* screen : screens)
            shown.push_back(screen->activeSelf());
        return shown;
    }

    Engine engine;
    // Members are initialised in declaration order, so the engine above exists before this object
    // is created.
    GameObject& root = GameObject::Create("Sequencer");
    std::vector<GameObject*> screens;
    ScreenSequencer* sequencer = nullptr;
};

TEST_F(ScreenSequencerTest, ShowsOneScreenAtATimeWithinItsBounds) {
    EXPECT_EQ(sequencer->CurrentScreen(), 0);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    // The test never sets this link from the item back to its sequencer.
    EXPECT_EQ(screens[1]->GetComponent<ScreenSequencerItem>()->m_root.get(), sequencer);

    sequencer->PreviousScreen(); // on the first: stays
    EXPECT_EQ(sequencer->CurrentScreen(), 0);
    sequencer->NextScreen();
    sequencer->NextScreen();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    sequencer->NextScreen(); // on the last: stays
    EXPECT_EQ(sequencer->CurrentScreen(), 2);
    EXPECT_TRUE(sequencer->IsOnLastScreen());

    int changes = 0;
    // Subscribed only now, so the moves above are not in the count.
    sequencer->OnScreenChanged.Subscribe([&](int) { ++changes; });
    sequencer->SetCurrentScreen(2); // already current: nothing
    sequencer->SetCurrentScreen(5); // out of range: nothing
    EXPECT_EQ(changes, 0);
    sequencer->SetCurrentScreen(1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace Quillane
