/*
 * Gives a test a dictation game that is ready to start. SetUp chooses the content, puts the fake
 * session in place, registers the scene and then builds the platform and the player that drives
 * it. The test starts a level itself, then steps frames through the player or the platform.
 */
#pragma once

#include "../ActivityFixture.h"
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
class DictationFixture : public ActivityFixture {
protected:
    // The order matters: the platform's options take contentRoot, which UseContent sets, and the
    // player keeps a reference to the platform.
    void SetUp() override {
        ActivityFixture::SetUp();
        UseContent(QUILLANE_TEST_CONTENT_DIR);
        UseFakeLevelSession(ELevelType::Hangman);
        SceneManager::RegisterScene("Hangman", &BuildHangmanScene);
        platform = std::make_unique<HeadlessPlatform>(
            engine, HeadlessPlatform::Options{1280, 800, contentRoot, 1, false});
        player = std::make_unique<DictationPlayer>(*platform);
    }
    // The player refers to the platform, so it goes before the base class tears down.
    void TearDown() override {
        player.reset();
        ActivityFixture::TearDown();
    }
    // A test may call this again to change content; the reset keeps levels cached from the former
    // root from being used.
    void UseContent(const std::filesystem::path& content) {
        contentRoot = content;
        Resources::SetRoot(content);
        LevelData::ResetCache();
    }
    bool StepUntil(const std::function<bool()>& done, double seconds = 60) {
        return player->StepUntil(done, seconds);
    }
    Peapod* Pod() const { return player->Pod(); }

    std::filesystem::path contentRoot;
    std::unique_ptr<DictationPlayer> player;
};

} // namespace Quillane
