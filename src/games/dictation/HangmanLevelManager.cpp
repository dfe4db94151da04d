/*
 * Drives a level word by word. Start loads the record and shows the first word, NextWord moves the
 * index on, and both go through RefreshStep, which sets up the pod, the word's sound, the mascot
 * and the gauge. RefreshStep indexes the word list unchecked, so its callers first make sure that
 * the step exists. Start and End share _ended, which keeps the session from being closed twice.
 */
#include "games/dictation/HangmanLevelManager.h"

#include "avatar/PlayerAvatar.h"
#include "games/dictation/Peapod.h"
#include "games/dictation/PeapodTransitionAnim.h"
#include "games/framework/MiniGameBehaviour.h"
#include "games/framework/QuestProgressJaugeView.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/io/Resources.h"
#include "progression/HangmanLevel.h"
#include "progression/LevelData.h"

namespace Quillane {

namespace {
Ref<HangmanLevelManager> singleton;
}

HangmanLevelManager* HangmanLevelManager::Singleton() {
    return singleton.get();
}

void HangmanLevelManager::Awake() {
    singleton = Ref<HangmanLevelManager>(*this);
}

void HangmanLevelManager::OnDestroy() {
    // Cleared only if it still points here, so a manager destroyed after another one's Awake
    // leaves the newer one registered.
    if (singleton == this) singleton.reset();
}

void HangmanLevelManager::Start() {
    const std::int32_t id = MiniGameBehaviour::CurrentLevelId();
    _currentLevel = LevelData::GetLevelData<HangmanLevel>(ELevelType::Hangman, id);
    if (!_currentLevel || _currentLevel->words.empty()) {
        // Nothing to play: leave rather than wait on a pod that never fills.
        _ended = true;
        MiniGameBehaviour::LeaveUnplayableLevel(_currentLevel ? "it has no words"
                                                              : "its record is missing or unreadable");
        return;
    }
    OnLevelStart.Invoke();
    _currentStepId = 0;
    RefreshStep();
    if (Peapod* pod = _peapod.get())
        if (PeapodTransitionAnim* anim = pod->anim.get()) anim->PlayStartAnim();
}

void HangmanLevelManager::RefreshStep() {
    const auto& word = _currentLevel->words[_currentStepId];
    if (Peapod* pod = _peapod.get()) pod->SetWord(_currentStepId, &word);
    // A word without a sound resets the clip to null, so PlayCompleteSound stays silent instead of
    // repeating the previous word.
    _currentWordComplete =
        word.completeSound.empty() ? nullptr : Resources::Load<AudioClip>(word.completeSound);
    if (PlayerAvatar* mascot = PlayerAvatar::Current()) {
        Ref<HangmanLevelManager> self(*this);
        mascot->SetClickAction([self] {
            if (self) self->PlayCompleteSound();
        });
    }
    // Counts the words already done: with four words the steps show 0, 0.25, 0.5 and 0.75, and
    // NextWord sets the final 1.
    if (QuestProgressJaugeView* gauge = _progressDisplay.get())
        gauge->SetFillValue(static_cast<float>(_currentStepId) /
                            static_cast<float>(_currentLevel->words.size()));
}

bool HangmanLevelManager::NextWord() {
    ++_currentStepId;
    if (!_currentLevel || _currentStepId >= _currentLevel->words.size()) {
        // Full during the level's closing, so the child sees the level done.
        if (QuestProgressJaugeView* gauge = _progressDisplay.get()) gauge->SetFillValue(1);
        return true;
    }
    RefreshStep();
    return false;
}

void HangmanLevelManager::PlayCompleteSound() {
    AudioSource* source = _audioSource.get();
    if (!source || !_currentWordComplete) return;
    source->SetClip(_currentWordComplete);
    source->Play();
}

void HangmanLevelManager::End() {
    // Also true after Start gave up on an unplayable level, so OnLevelFinish is not raised for it.
    if (_ended) return;
    _ended = true;
    OnLevelFinish.Invoke();
    MiniGameBehaviour::EndSession(false, -1);
}

} // namespace Quillane
