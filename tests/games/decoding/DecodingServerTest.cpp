// A decoding level played by a signed-in child against the real quillane-server, one wrong fish per
// step: the server keeps each mistake with its step and its text.

#include "../ActivityServerRig.h"
#include "DecodingPlayer.h"

#include "games/decoding/DecodageScene.h"
#include "platform/anim/AnimResources.h"
#include "platform/core/SceneManager.h"
#include "progression/Random.h"

namespace Quillane {
namespace {

TEST(DecodingServerTest, TheServerRecordsEachStepsMistakeAndTheEnd) {
    ActivityServerRig server("decodage@exemple.fr");
    ASSERT_TRUE(server.ready());
    Random::Seed(13);
    HeadlessPlatform platform(server.rig.engine, {1280, 800, QUILLANE_TEST_CONTENT_DIR, 1, false});
    AnimResources::RegisterLoaders(); // the fishes' animators
    SceneManager::RegisterScene("Decodage", &BuildDecodageScene);
    DecodingPlayer player(platform);
    player.betweenFrames = [] { HttpClient::Main().Wait(std::chrono::milliseconds(1)); };

    LevelSession::Instance()->StartSession(ELevelType::Decodage, 6);
    platform.Step();
    const auto mistakes = player.PlayLevel();
    ASSERT_EQ(mistakes.size(), 5u);
    ASSERT_TRUE(server.rig.PumpUntilIdle());
    EXPECT_TRUE(server.BackToTheHub());
    server.ExpectTheGrantedFruitHeld();
    std::vector<std::uint32_t> steps(mistakes.size());
    for (std::size_t i = 0; i < steps.size(); ++i)
        steps[i] = static_cast<std::uint32_t>(i);
    server.ExpectOneLevel(ELevelType::Decodage, 6, mistakes, steps);
}

} // namespace
} // namespace Quillane
