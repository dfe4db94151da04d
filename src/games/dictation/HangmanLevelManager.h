#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

#include <memory>

namespace Quillane {

class AudioClip;
class AudioSource;
class Peapod;
class QuestProgressJaugeView;
struct HangmanLevel;

// One dictation level: its words in order, the gauge, and the end of the activity.
class HangmanLevelManager : public Component {
public:
    Ref<AudioSource> _audioSource;
    Ref<QuestProgressJaugeView> _progressDisplay;
    Ref<Peapod> _peapod;
    std::shared_ptr<const AudioClip> _instruction;

    Event<> OnLevelStart;
    Event<> OnPhonemeSuccess;
    Event<> OnPhonemeError;
    Event<> OnCompleteWord;
    Event<> OnLevelFinish;

    static HangmanLevelManager* Singleton();

    // Moves to the next word; true when there is none (the level is over).
    bool NextWord();
    void PlayCompleteSound();
    void End();

    const std::shared_ptr<const HangmanLevel>& currentLevel() const { return _currentLevel; }
    std::uint32_t currentStepId() const { return _currentStepId; }
    bool ended() const { return _ended; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RefreshStep();

    std::shared_ptr<const AudioClip> _currentWordComplete;
    std::shared_ptr<const HangmanLevel> _currentLevel;
    std::uint32_t _currentStepId = 0;
    bool _ended = false;
};

} // namespace Quillane
