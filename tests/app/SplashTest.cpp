/*
 * Plays the splash scene with bad and good video files and follows it to the home scene. A file
 * that is missing or cannot be decoded must be logged and skipped within two frames, while the
 * built video must show a texture and last a while before home appears. The start event is
 * expected as soon as the scene is loaded and must not be repeated when the video ends.
 */
#include "AppFixture.h"

#include "app/SceneLabel.h"
#include "app/SplashScreen.h"
#include "app/SplashScreenVideoPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogCapture.h"
#include "platform/gui/RawImage.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace Quillane {
namespace {

class SplashTest : public AppFixture {
protected:
    // The splash scene with the video file a test chooses.
    void RegisterSplashWith(const std::filesystem::path& video) {
        // The path is captured by value because the builder is stored and runs during a later
        // load. The loop below registers the same name again for its second file and relies on the
        // newer builder being used.
        SceneManager::RegisterScene("SplashUnderTest", [video](Scene& scene) {
            GameObject& object = GameObject::Create("Splash", scene);
            auto& player = object.AddComponent<SplashScreenVideoPlayer>();
            player.videoFile = video;
            object.AddComponent<SplashScreen>().videoPlayer = player;
        });
        SceneManager::LoadScene("SplashUnderTest");
    }
};

TEST_F(SplashTest, AMissingOrBrokenVideoGoesHomeAtOnce) {
    const auto broken =
        std::filesystem::temp_directory_path() / ("quillane-broken-" + std::to_string(::getpid()) + ".mp4");
    // The temporary stream closes at the end of this statement, so the bytes are on disk before a
    // player opens the file.
    std::ofstream(broken) << "not a video at all";
    for (const auto& video : {std::filesystem::path("/nonexistent/splash.mp4"), broken}) {
        // Without this, the second pass would find the first pass's start event at the front.
        events.clear();
        LogCapture log;
        RegisterSplashWith(video);
        EXPECT_EQ(EventNames().front(), "application.start");
        Step(2);
        EXPECT_EQ(ActiveScene(), SceneLabel::Home) << video;
        EXPECT_TRUE(log.Contains("Splash video")) << video;
    }
    std::filesystem::remove(broken);
}

TEST_F(SplashTest, TheBuiltVideoPlaysIntoItsImageThenGoesHome) {
    const auto video = std::filesystem::path(QUILLANE_TEST_CONTENT_DIR) / "Video" / "splash.mp4";
    // The video is a build product, so its absence skips the test instead of failing it.
    if (!std::filesystem::exists(video)) GTEST_SKIP() << "content not built: " << video;
    SceneManager::LoadScene(SceneLabel::Splash);
    EXPECT_EQ(CountEvents("application.start"), 1);
    Step();
    auto* image = GameObject::FindObjectOfType<RawImage>();
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(image->texture());
    EXPECT_GT(image->texture().width(), 0);
    Step(20);
    EXPECT_EQ(ActiveScene(), SceneLabel::Splash); // a real video lasts more than a third of a second
    EXPECT_TRUE(StepUntilScene(SceneLabel::Home, 60 * 30));
    EXPECT_EQ(CountEvents("application.start"), 1);
}

} // namespace
} // namespace Quillane
