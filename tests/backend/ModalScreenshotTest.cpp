// The retry modal and the not-connected popup as the player sees them: drawn by the headless platform
// (kept under build/screenshots/), and the modal's button pressed by a scripted tap.

#include "alerts/ConnectionChecker.h"
#include "alerts/NotConnectedPopup.h"
#include "backend/ConnectionErrorModal.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/EventSystem.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace Quillane;

class ModalScreenshotTest : public ::testing::Test {
protected:
    Texture Shoot(const std::string& fileName) {
        platform.Step();
        Texture frame = platform.renderer().ReadPixels();
        const auto out = std::filesystem::path(QUILLANE_TEST_BINARY_DIR) / "screenshots" / fileName;
        std::filesystem::create_directories(out.parent_path());
        EXPECT_TRUE(frame.SavePng(out));
        return frame;
    }
    static bool IsBlack(Color c) { return c.r < 0.02f && c.g < 0.02f && c.b < 0.02f; }

    Engine engine;
    HeadlessPlatform platform{engine};
};

TEST_F(ModalScreenshotTest, TheRetryModalCoversTheScreenAndItsButtonRetries) {
    ConnectionErrorModal& modal = ConnectionErrorModal::Create(SceneManager::GetActiveScene());
    EXPECT_TRUE(IsBlack(Shoot("connection-error-modal-hidden.png").GetPixel(640, 400)));
    int retries = 0;
    modal.ShowError([&] { ++retries; });
    const Texture shown = Shoot("connection-error-modal.png");
    EXPECT_FALSE(IsBlack(shown.GetPixel(640, 400))); // the box at the centre
    EXPECT_FALSE(IsBlack(shown.GetPixel(640, 500))); // the button, 100 units below the centre

    GameObject::Create("EventSystem").AddComponent<EventSystem>(); // the game's start-up places one
    platform.Tap({640, 300});                                      // pointer origin bottom-left
    EXPECT_EQ(retries, 1);
    EXPECT_FALSE(modal.IsShown());
}

TEST_F(ModalScreenshotTest, TheNotConnectedPopupShowsItsMessage) {
    NotConnectedPopup& popup = NotConnectedPopup::Create(SceneManager::GetActiveScene());
    popup.connectionChecker->isReachable = [] { return false; };
    const Texture frame = Shoot("not-connected-popup.png");
    EXPECT_TRUE(popup.IsShown());
    EXPECT_FALSE(IsBlack(frame.GetPixel(640, 400)));
}

} // namespace
