// A dictation level played by a signed-in child against the real quillane-server: the server keeps
// the level session, each mistake with its step, time and text, and the end report with its durations;
// the rewards it grants reach the child's inventory.

#include "../ActivityServerRig.h"
#include "DictationPlayer.h"

#include "games/dictation/HangmanScene.h"
#include "platform/core/SceneManager.h"
#include "progression/Random.h"

namespace Quillane {
namespace {

TEST(DictationServerTest, TheServerRecordsTheLevelSessionItsMistakesAndItsEnd) {
    ActivityServerRig server("dictee@exemple.fr");
    ASSERT_TRUE(server.ready());
    Random::Seed(7); // the same peas in the same places at every run
    HeadlessPlatform platform(server.rig.engine, {1280, 800, QUILLANE_TEST_CONTENT_DIR, 1, false});
    SceneManager::RegisterScene("Hangman", &BuildHangmanScene);
    DictationPlayer player(platform);
    player.betweenFrames = [] { HttpClient::Main().Wait(std::chrono::milliseconds(1)); };

    LevelSession::Instance()->StartSession(ELevelType::Hangman, 6);
    platform.Step();
    const std::vector<std::string> errors = player.PlayLevel();
    ASSERT_FALSE(errors.empty());
    ASSERT_TRUE(server.rig.PumpUntilIdle());
    EXPECT_TRUE(server.BackToTheHub()); // the end report's answer came back
    server.ExpectTheGrantedFruitHeld();
    std::vector<std::uint32_t> steps(errors.size());
    for (std::size_t i = 0; i < steps.size(); ++i)
        steps[i] = static_cast<std::uint32_t>(i); // one mistake per word
    server.ExpectOneLevel(ELevelType::Hangman, 6, errors, steps);
}

} // namespace
} // namespace Quillane
