#pragma once

#include "../progression/FakeLevelSessionBackend.h"
#include "../progression/FakeRewardPresenter.h"
#include "../progression/ProgressionFixture.h"
#include "ActivityPlayer.h"

#include "platform/anim/AnimResources.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Installed.h"
#include "platform/core/SceneManager.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/render/Camera.h"
#include "platform/render/Capture.h"
#include "platform/render/Texture.h"
#include "progression/LevelSession.h"

#include <functional>
#include <memory>
#include <string>

namespace Quillane {

// An activity scene on the headless platform, started through the level session for a profile whose
// backend is a fake. The content is the built tree, seen through links, with the activity's own level
// folder the test's: its levels are the shipped ones unless the test writes others (WriteLevel).
// The platform, the player and the content are each test's to change.
class ActivityFixture : public ProgressionFixture {
protected:
    using Builder = void (*)(Scene&);

    void SetUp() override {
        ProgressionFixture::SetUp();
        // The game's composition registers the loaders; activities load their voices as clips, and
        // the avatar beside them its skeleton and animations.
        AudioClip::RegisterResourceLoader();
        AnimResources::RegisterLoaders();
    }

    void SetUpActivity(ELevelType type, Builder builder, int width = 1280, int height = 800) {
        LinkBuiltContent(type);
        UseFakeLevelSession(type);
        SceneManager::RegisterScene(LevelData::GetSceneName(type), builder);
        UseScreen(width, height);
    }
    // The built content tree seen through links, with the activity's level folder the test's own: a copy of
    // the shipped levels, or empty.
    void LinkBuiltContent(ELevelType type, bool shippedLevels = true) {
        const std::filesystem::path built = QUILLANE_TEST_CONTENT_DIR;
        const std::filesystem::path content = root / "content";
        std::string folder = LevelData::GetLevelDataPath(type, 1);
        folder = folder.substr(0, folder.rfind('/'));
        for (const auto& entry : std::filesystem::directory_iterator(built))
            if (entry.path().filename() != "GameData")
                std::filesystem::create_symlink(entry.path(), content / entry.path().filename());
        std::filesystem::create_directories(content / "GameData");
        for (const auto& entry : std::filesystem::directory_iterator(built / "GameData"))
            if ("GameData/" + entry.path().filename().string() != folder)
                std::filesystem::create_symlink(entry.path(), content / "GameData" / entry.path().filename());
        std::filesystem::create_directories(content / folder);
        if (shippedLevels)
            for (const auto& entry : std::filesystem::directory_iterator(built / folder))
                std::filesystem::copy_file(entry.path(), content / folder / entry.path().filename());
        LevelData::ResetCache();
    }
    // A signed-in profile whose level session talks to a fake backend; the ends of levels are counted.
    void UseFakeLevelSession(ELevelType type) {
        _type = type;
        account = std::make_shared<FakeAccount>();
        ProgressionAccount::SetProvider(account);
        backend = std::make_shared<FakeLevelSessionBackend>();
        LevelSession::SetBackend(backend);
        Installed<IRewardPresenter>::Install(levelEnds);
    }
    // A headless platform of that size in place of the one before.
    void UseScreen(int width, int height) {
        platform.reset();
        platform = std::make_unique<HeadlessPlatform>(
            engine, HeadlessPlatform::Options{width, height, root / "content", 1, false});
    }
    void TearDown() override {
        platform.reset();
        LevelSession::SetBackend(nullptr);
        Installed<IRewardPresenter>::Install(nullptr);
        ProgressionFixture::TearDown();
    }
    // A level record of the activity's folder (and its index lists it).
    void WriteLevel(std::int32_t id, const std::string& json) {
        Write(LevelData::GetLevelDataPath(_type, id) + ".json", json);
        LevelData::ResetCache();
    }
    void Start(std::int32_t level) {
        LevelSession::Instance()->StartSession(_type, level);
        platform->Step();
        if (backend->pendingCreate) backend->pendingCreate(77);
    }
    // Keeps a frame under build/screenshots/ for people to look at.
    Texture Shoot(const std::string& name) {
        platform->Step();
        Texture shot = Capture::ToTexture(platform->renderer());
        const std::filesystem::path folder = std::filesystem::path(QUILLANE_TEST_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(shot.SavePng(folder / (name + ".png")));
        return shot;
    }
    // Whether a world rectangle lies wholly on the screen.
    bool OnScreen(const Rect& world) const {
        const Vector2 low = ActivityPlayer::Screen({world.xMin(), world.yMin(), 0});
        const Vector2 high = ActivityPlayer::Screen({world.xMax(), world.yMax(), 0});
        return low.x >= 0 && low.y >= 0 && high.x <= static_cast<float>(platform->renderer().outputWidth()) &&
               high.y <= static_cast<float>(platform->renderer().outputHeight());
    }

    std::shared_ptr<FakeAccount> account;
    std::shared_ptr<FakeLevelSessionBackend> backend;
    std::unique_ptr<HeadlessPlatform> platform;
    // Each end of a level, with or without rewards.
    std::shared_ptr<FakeRewardPresenter> levelEnds = std::make_shared<FakeRewardPresenter>();

private:
    ELevelType _type = ELevelType::Memory;
};

} // namespace Quillane
