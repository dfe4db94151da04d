// The avatar's costume and animal against the real quillane-server: a piece put on and an animal
// chosen in the game are what the server answers for the child afterwards.

#include "../backend/BackendRig.h"
#include "../backend/ChildSignIn.h"
#include "ServerProcess.h"

#include "app/ShellUi.h"
#include "avatar/AvatarSetter.h"
#include "avatar/AvatarSkin.h"
#include "avatar/BuildPlayerAvatar.h"
#include "avatar/PlayerAvatar.h"
#include "backend/Profile.h"
#include "backend/WebAPI.h"
#include "platform/anim/AnimResources.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/SceneManager.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/io/Resources.h"

#include <gtest/gtest.h>

namespace Quillane {
namespace {

// Plays a child's changes through the game and reads them back from a running server process.
// Set-up signs the child in first, then loads a scene holding the player's avatar, so the avatar
// belongs to that child. The test puts on a piece and picks an animal, waits until the requests
// are through, and fetches the inventory into a second profile, so what it compares comes from the
// server and not from the game's memory.
class AvatarServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(QUILLANE_TEST_CONTENT_DIR);
        AnimResources::RegisterLoaders();
        AudioClip::RegisterResourceLoader();
        rig.account().CanLoadHub = false;
        child = Testing::SignInChild(rig, server, "avatar@exemple.fr");
        ASSERT_TRUE(child);
        // Built on the rig's engine, so stepping the platform and pumping the rig drive the same
        // one.
        platform = std::make_unique<HeadlessPlatform>(
            rig.engine, HeadlessPlatform::Options{1280, 800, QUILLANE_TEST_CONTENT_DIR, 1, false});
        SceneManager::RegisterScene("Burrow", [](Scene& scene) {
            ShellUi::CreateCamera(scene, Color::White);
            BuildPlayerAvatar(scene, {.enablePhysics = false});
        });
        // The scene's builder has to be registered under this name beforehand. The avatar is
        // looked for after one step, and asserted because the test uses it without a null check.
        SceneManager::LoadScene("Burrow");
        platform->Step();
        ASSERT_TRUE(PlayerAvatar::Current());
    }
    // The child as the server answers it, read into a profile of its own.
    std::shared_ptr<Profile> OnTheServer() {
        // Starts with the child's identity but none of its costume. After a failed answer it keeps
        // its initial values, and the head comparison in the test then fails.
        auto copy = Profile::Create(child->ID, child->Name, child->Age());
        WebAPI::Instance().GetInventory(*child)->SubscribeOnce([&](auto& answer) {
            if (!answer.GetIsNetworkError() && !answer.GetIsHttpError())
                copy->ApplyInventory(answer.ResultOrDefault());
        });
        EXPECT_TRUE(rig.PumpUntilIdle());
        return copy;
    }

    // Member order matters: the rig's address needs the server's port, and the platform uses the
    // rig's engine. Destruction runs the other way, platform first.
    Testing::ServerProcess server{{false, true, {"--content", QUILLANE_TEST_CONTENT_DIR}, {}}};
    Testing::BackendRig rig{"http://127.0.0.1:" + std::to_string(server.Port()) + "/"};
    std::shared_ptr<Profile> child;
    std::unique_ptr<HeadlessPlatform> platform;
};

TEST_F(AvatarServerTest, APiecePutOnAndAnAnimalChosenAreKeptByTheServer) {
    AvatarSkin& skin = *PlayerAvatar::Current()->skin;
    const auto boots = FindSkinSet(skin.skinSetList->Sets(), ESkinSetType::PussInBoots);
    ASSERT_TRUE(boots);
    // The item's own Apply records the piece on the profile, unlike the skin's Apply called with
    // false.
    boots->GetItem(ESkinItemTarget::Head)->Apply();
    PlayerAvatar::Current()->GetComponent<AvatarSetter>()->SetAvatar(3);
    // The changes must have reached the server before the inventory is asked for, or the answer
    // could predate them.
    ASSERT_TRUE(rig.PumpUntilIdle());
    const auto kept = OnTheServer();
    EXPECT_EQ(kept->Avatar.Customizations.Worn(ESkinItemTarget::Head), ESkinSetType::PussInBoots);
    EXPECT_EQ(kept->Avatar.Customizations.Worn(ESkinItemTarget::Body), ESkinSetType::Default);
    EXPECT_EQ(kept->Avatar.CharacterIndex, 3u);
}

} // namespace
} // namespace Quillane
