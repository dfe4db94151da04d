#pragma once

#include "../../progression/FakeLevelSessionBackend.h"
#include "../../progression/ProgressionFixture.h"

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
        platform = std::make_unique<HeadlessPlatform>(engine, HeadlessPlatform::Options{1280, 800, contentRoot, 1, false});
    }
    void TearDown() override {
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
    // Steps frames of dt until the predicate holds; false when it did not within `seconds`.
    bool StepUntil(const std::function<bool()>& done, double seconds = 60, double dt = 1.0 / 30) {
        for (double t = 0; t < seconds; t += dt) {
            if (done()) return true;
            platform->Step(dt);
        }
        return done();
    }
    bool WaitForPlay(double seconds = 30) {
        return StepUntil([this] { return Pod() && Pod()->playPhase() && RightPea(); }, seconds);
    }
    Peapod* Pod() const { return Peapod::Current(); }
    PeapodTransitionAnim* Anim() const { return Pod() ? Pod()->anim.get() : nullptr; }
    PeapodHintGiver* Hints() const { return Pod()->_hangmanSetter->_hintGiver.get(); }
    std::vector<Pea*> Peas() const { return Pod()->_hangmanSetter->GetActivePeas(); }
    Pea* RightPea() const {
        for (Pea* pea : Peas())
            if (pea->movement->interactable && Pod()->IsNextPea(*pea)) return pea;
        return nullptr;
    }
    // A pea that is wrong for the next slot and shows other letters than the right one.
    Pea* WrongPea() const {
        for (Pea* pea : Peas())
            if (pea->movement->interactable && pea->phoneme.grapheme != Pod()->GetNextGrapheme()) return pea;
        return nullptr;
    }
    Vector2 Screen(Vector3 world) const { return Camera::main()->WorldToScreenPoint(world).xy(); }
    void Tap(const Pea& pea) { platform->Tap(Screen(pea.transform().position())); }
    void DragToPod(const Pea& pea) {
        platform->Drag(Screen(pea.transform().position()), Screen(Pod()->transform().position()), 20);
    }

    std::filesystem::path contentRoot;
    std::shared_ptr<FakeAccount> account;
    std::shared_ptr<FakeLevelSessionBackend> backend;
    std::unique_ptr<HeadlessPlatform> platform;
    int hubReturns = 0;
};

} // namespace Quillane
