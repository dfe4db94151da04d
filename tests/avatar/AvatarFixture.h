/*
 * Gives the avatar tests a complete small world: engine, headless platform, temporary data folder,
 * fixed random seed and a scene with camera, ground and avatar. SetUp prepares the global state,
 * Open builds and wakes the scene, and Run or RunUntil then advance it at 60 frames per second.
 * The accessors reach the current avatar through a static pointer, so they are valid only after
 * Open. TearDown drops the platform first, then resets the account and deletes the folder.
 */
#pragma once

#include "app/ShellUi.h"
#include "avatar/AvatarAnimHandler.h"
#include "avatar/AvatarPhysics.h"
#include "avatar/BuildPlayerAvatar.h"
#include "avatar/PlayerAvatar.h"
#include "backend/Account.h"
#include "platform/anim/AnimResources.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Resources.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Capture.h"
#include "progression/Random.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

namespace Quillane {

// The avatar built from the shipped content in a scene of its own on the headless platform: a camera
// (10 units high) and a ground whose top is at y = -3.5, on the layer `groundLayer`.
class AvatarFixture : public ::testing::Test {
protected:
    static constexpr float GroundTop = -3.5f;

    void SetUp() override {
        // A random suffix keeps runs that overlap from using the same folder.
        _data = std::filesystem::temp_directory_path() /
                ("quillane-avatar-" + std::to_string(std::random_device{}()));
        DataFolder::Override(_data);
        Resources::SetRoot(QUILLANE_TEST_CONTENT_DIR);
        // The loaders are registered before Open builds the avatar, whose content is loaded
        // through them.
        AnimResources::RegisterLoaders();
        AudioClip::RegisterResourceLoader();
        // A fixed seed makes random choices repeat from run to run.
        Random::Seed(3);
        Account::Reset();
        platform = std::make_unique<HeadlessPlatform>(
            engine, HeadlessPlatform::Options{1280, 800, QUILLANE_TEST_CONTENT_DIR, 1, false});
    }
    void TearDown() override {
        platform.reset();
        Account::Reset();
        // Passing an error code keeps a failed removal from throwing and failing a test that had
        // passed.
        std::error_code ignored;
        std::filesystem::remove_all(_data, ignored);
    }

    // Loads a scene holding the camera, the ground and the avatar, and lets it wake.
    PlayerAvatar& Open(PlayerAvatarSettings settings = {}, const std::string& groundLayer = "Default") {
        // The settings and layer are copied because the builder outlives this call. It also holds
        // this fixture, so the scene must not be loaded again once the fixture is gone.
        SceneManager::RegisterScene("AvatarTest", [this, settings, groundLayer](Scene& scene) {
            ShellUi::CreateCamera(scene, Color{0.98f, 0.96f, 0.91f, 1});
            GameObject& ground = GameObject::Create("Ground", scene);
            ground.SetLayer(LayerMask::NameToLayer(groundLayer));
            // The position is the centre of a box 2 high: -3.5 - 1 = -4.5, which puts the top at
            // -3.5.
            ground.transform().SetPosition({0, GroundTop - 1, 0});
            ground.AddComponent<BoxCollider2D>().SetSize({40, 2});
            // Runs before the avatar is built, so objects a test adds are already in the scene.
            // Set the hook before calling Open.
            if (extraScene) extraScene(scene);
            BuildPlayerAvatar(scene, settings);
        });
        SceneManager::LoadScene("AvatarTest");
        platform->Step();
        EXPECT_NE(PlayerAvatar::Current(), nullptr);
        return *PlayerAvatar::Current();
    }

    // Adding 0.5 rounds to the nearest frame: 0.05 s gives 3.5, cut to 3. Without it, a product
    // just under a whole number would lose a frame.
    void Run(double seconds) { platform->RunFrames(static_cast<int>(seconds * 60 + 0.5)); }
    // The condition is tested before each step and once more after the last. If it already holds,
    // no time passes; a limit of 1.2 s allows 72 steps.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) return true;
            platform->Step();
        }
        return done();
    }

    PlayerAvatar& avatar() { return *PlayerAvatar::Current(); }
    AvatarAnimHandler& anim() { return *avatar().anim; }
    AvatarPhysics& physics() { return *avatar().physics; }
    Animator& animator() { return *avatar().animator; }
    Vector3 position() { return avatar().transform().position(); }
    bool InState(const char* state) { return animator().IsInState(state); }

    // Standing on the ground, floating and landing animations over.
    void Settle() {
        // A failed ASSERT here leaves only this helper, so the calling test goes on.
        ASSERT_TRUE(RunUntil([&] { return !anim().IsFloating && InState(AvatarAnimHandler::Idle); }, 5));
        Run(0.3);
    }

    Vector2 ScreenOf(Vector3 world) {
        const Vector3 screen = Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // The screen is 800 pixels high and the camera shows 10 units, so one unit is 80 pixels.
    float PixelsPerUnit() { return 800.0f / 10.0f; }

    void Shoot(const std::string& name) {
        // Draws the current state before the capture, which also moves the scene on by one frame.
        platform->Step();
        const std::filesystem::path folder = std::filesystem::path(QUILLANE_TEST_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(Capture::ToPng(platform->renderer(), folder / (name + ".png")));
    }

    // Declared before the platform, which is built on it, so it is constructed first and destroyed
    // after it.
    Engine engine;
    std::unique_ptr<HeadlessPlatform> platform;
    std::function<void(Scene&)> extraScene;

private:
    std::filesystem::path _data;
};

} // namespace Quillane
