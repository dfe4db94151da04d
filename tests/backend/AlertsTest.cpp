// The alert box and the connection watch, on a headless engine with a scripted network.

#include "alerts/AlertBox.h"
#include "alerts/ConnectionChecker.h"
#include "alerts/NotConnectedPopup.h"
#include "app/Palette.h"
#include "app/ShellUi.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"

#include <gtest/gtest.h>

namespace {

using namespace Quillane;

// Channels are compared exactly, with no tolerance, so a caption colour that is merely close to
// the palette entry fails.
bool SameColor(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

class AlertBoxTest : public ::testing::Test {
protected:
    // Members are built before SetUp runs, so the engine already exists when the canvas is
    // created. Each test starts with its own engine, box and a zero count of Closed events.
    void SetUp() override {
        RectTransform& canvas = ShellUi::CreateCanvas(SceneManager::GetActiveScene(), "Canvas");
        _box = &AlertBox::Create(canvas);
        _box->Closed.Subscribe([this] { ++_closed; });
    }
    void Run(double seconds) {
        // Adding 0.1 is inexact, so a run may take one step more than expected: ten additions give
        // just under 1, and Run(1) makes 11 steps.
        for (double t = 0; t < seconds; t += 0.1)
            _engine.Step(0.1);
    }
    bool Shown() const { return _box->gameObject().activeSelf(); }

    Engine _engine;
    AlertBox* _box = nullptr;
    int _closed = 0;
};

TEST_F(AlertBoxTest, WithoutADelayTheBoxStaysUntilItsButtonIsPressed) {
    _box->Display("Email invalide.", EMessageType::Error, "Fermer", 0);
    // A delay of 0 means no timed close, so half a minute of engine time must change nothing.
    Run(30);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(_box->caption->text(), "Email invalide.");
    EXPECT_EQ(_box->closeCaption->text(), "Fermer");
    EXPECT_EQ(_closed, 0);
    _box->Close();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(_closed, 1);
}

TEST_F(AlertBoxTest, ADelayClosesTheBoxOnceAndAnEarlyCloseCancelsIt) {
    _box->Display("Un email de validation vient d'être envoyé à votre adresse email.", EMessageType::Success,
                  "Fermer", 3);
    // At 2.5 s the 3 s delay is still running; the next run carries the clock past it.
    Run(2.5);
    EXPECT_TRUE(Shown());
    Run(1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(_closed, 1);

    _box->Display("Encore", EMessageType::Info, "Fermer", 3);
    Run(1);
    // Two seconds of the first delay are left here. If this close did not cancel it, it would fire
    // during the five seconds run below and hide the new message.
    _box->Close();
    _box->Display("Sans délai", EMessageType::Info, "Fermer", 0); // shown again: the old close must not fire
    Run(5);
    EXPECT_TRUE(Shown());
    // One timed close and one early close make two; a stale timer would have made it three.
    EXPECT_EQ(_closed, 2);
}

TEST_F(AlertBoxTest, TheCaptionTakesItsKindsColourOrBlack) {
    const std::pair<EMessageType, Color> cases[] = {{EMessageType::Error, Palette::Raspberry},
                                                    {EMessageType::Success, Palette::Leaf},
                                                    {EMessageType::Info, Palette::Sky}};
    for (const auto& [type, color] : cases) {
        _box->Display("x", type, "Fermer");
        EXPECT_TRUE(SameColor(_box->caption->color(), color)) << static_cast<int>(type);
    }
    // With only Success left in the collection, Error finds no entry and the caption falls back to
    // black.
    _box->messageTypesCollection.messageTypes = {{Palette::Leaf, EMessageType::Success}};
    _box->Display("x", EMessageType::Error, "Fermer");
    EXPECT_TRUE(SameColor(_box->caption->color(), Color::Black));
}

TEST(ConnectionWatchTest, ThePopupShowsWithinAFrameAndHidesForTenSecondsOnceReachable) {
    Engine engine;
    NotConnectedPopup& popup = NotConnectedPopup::Create(SceneManager::GetActiveScene());
    ConnectionChecker& checker = *popup.connectionChecker;
    bool reachable = false;
    int checks = 0;
    // The lambda reads the locals by reference, so setting reachable later changes the network for
    // the checker already in place.
    checker.isReachable = [&] {
        ++checks;
        return reachable;
    };
    EXPECT_FALSE(popup.IsShown()); // disabled at wake-up
    engine.Step(1.0 / 60);
    EXPECT_TRUE(popup.IsShown());
    engine.Step(1.0 / 60);
    EXPECT_EQ(checks, 2); // checked again every frame while unreachable

    reachable = true;
    engine.Step(1.0 / 60);
    EXPECT_FALSE(popup.IsShown());
    EXPECT_TRUE(checker.isWaiting);
    reachable = false;
    const int before = checks;
    // Nine seconds of frames stay inside the ten-second rest; the two seconds that follow bring
    // the total to eleven, enough for a new check to find the network gone.
    for (int frame = 0; frame < 9 * 60; ++frame)
        engine.Step(1.0 / 60);
    EXPECT_EQ(checks, before); // resting: nothing checked
    EXPECT_FALSE(popup.IsShown());
    for (int frame = 0; frame < 2 * 60; ++frame)
        engine.Step(1.0 / 60);
    EXPECT_TRUE(popup.IsShown());
}

TEST(ConnectionWatchTest, ASecondPopupInTheSceneRemovesItself) {
    Engine engine;
    NotConnectedPopup& first = NotConnectedPopup::Create(SceneManager::GetActiveScene());
    NotConnectedPopup::Create(SceneManager::GetActiveScene());
    // One frame is run before looking, and the instance must still be the popup created first.
    engine.Step(1.0 / 60);
    EXPECT_EQ(NotConnectedPopup::Instance(), &first);
}

} // namespace
