#pragma once

#include "../../progression/FakeLevelSessionBackend.h"
#include "../../progression/ProgressionFixture.h"
#include "DictationPlayer.h"

#include "games/dictation/HangmanLevelManager.h"
#include "games/dictation/HangmanScene.h"
#include "games/dictation/HangmanSetter.h"
#include "games/dictation/Pea.h"
#include "games/dictation/PeaMovement.h"
#include "games/dictation/Peapod.h"
#include "games/dictation/PeapodHintGiver.h"
#include "games/dictation/PeapodTransitionAnim.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/render/Camera.h"
#include "progression/HangmanLevel.h"
#include "progression/LevelSession.h"

#include <memory>
#include <optional>

namespace Quillane {

// The dictation scene on the headless platform, started through the level session for a profile
// whose backend is a fake; the test plays it with the scripted pointer.
class DictationFixture : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        UseContent(QUILLANE_TEST_CONTENT_DIR);
        account = std::make_shared<FakeAccount>();
        ProgressionAccount::SetProvider(account);
        backend = std::make_shared<FakeLevelSessionBackend>();
        LevelSession::SetBackend(backend);
        LevelSession::showAvatarTransition = [this] { ++hubReturns; };
        LevelSession::showRewards = [this](const ILevelSessionBackend::Rewards&) { ++hubReturns; };
        SceneManager::RegisterScene("Hangman", &BuildHangmanScene);
        platform = std::make_unique<HeadlessPlatform>(
            engine, HeadlessPlatform::Options{1280, 800, contentRoot, 1, false});
        player = std::make_unique<DictationPlayer>(*platform);
    }
    void TearDown() override {
        player.reset();
        platform.reset();
        LevelSession::SetBackend(nullptr);
        LevelSession::showAvatarTransition = nullptr;
        LevelSession::showRewards = nullptr;
        ProgressionFixture::TearDown();
    }
    void UseContent(const std::filesystem::path& content) {
        contentRoot = content;
        Resources::SetRoot(content);
        LevelData::ResetCache();
    }
    void Start(std::int32_t level) {
        LevelSession::Instance()->StartSession(ELevelType::Hangman, level);
        platform->Step();
        if (backend->pendingCreate) backend->pendingCreate(77);
    }
    bool StepUntil(const std::function<bool()>& done, double seconds = 60) {
        return player->StepUntil(done, seconds);
    }
    Peapod* Pod() const { return player->Pod(); }

    std::filesystem::path contentRoot;
    std::shared_ptr<FakeAccount> account;
    std::shared_ptr<FakeLevelSessionBackend> backend;
    std::unique_ptr<HeadlessPlatform> platform;
    std::unique_ptr<DictationPlayer> player;
    int hubReturns = 0;
};

} // namespace Quillane
