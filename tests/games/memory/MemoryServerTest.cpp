// A memory level played by a signed-in child against the real quillane-server, one mistake per round:
// the server keeps each mistake with its round and its text.

#include "../ActivityServerRig.h"
#include "MemoryPlayer.h"

#include "games/memory/MemoryScene.h"
#include "platform/anim/AnimResources.h"
#include "platform/core/SceneManager.h"
#include "progression/Random.h"

namespace Quillane {
namespace {

TEST(MemoryServerTest, TheServerRecordsEachRoundsMistakeAndTheEnd) {
    ActivityServerRig server("memoire@exemple.fr");
    ASSERT_TRUE(server.ready());
    Random::Seed(11);
    HeadlessPlatform platform(server.rig.engine, {1280, 800, QUILLANE_TEST_CONTENT_DIR, 1, false});
    AnimResources::RegisterLoaders(); // the cards' animators
    SceneManager::RegisterScene("Memory", &BuildMemoryScene);
    MemoryPlayer player(platform);
    player.betweenFrames = [] { HttpClient::Main().Wait(std::chrono::milliseconds(1)); };

    LevelSession::Instance()->StartSession(ELevelType::Memory, 6);
    platform.Step();
    const auto mistakes = player.PlayLevel();
    ASSERT_EQ(mistakes.size(), 4u);
    ASSERT_TRUE(server.rig.PumpUntilIdle());
    EXPECT_TRUE(server.BackToTheHub());
    server.ExpectTheGrantedFruitHeld();
    std::vector<std::string> texts;
    std::vector<std::uint32_t> steps;
    for (const auto& mistake : mistakes) {
        texts.push_back(mistake.text);
        steps.push_back(mistake.step);
        EXPECT_TRUE(mistake.text.starts_with("textError=") || mistake.text.starts_with("fontError="));
    }
    server.ExpectOneLevel(ELevelType::Memory, 6, texts, steps);
}

} // namespace
} // namespace Quillane
