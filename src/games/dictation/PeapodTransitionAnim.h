#pragma once

#include "games/dictation/PeapodTransitionAnimationEnd.h"
#include "games/dictation/PeapodTransitionAnimationStart.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <memory>
#include <vector>

namespace Quillane {

class AudioClip;
class HangmanLevelManager;
class PeapodEndWordDisplay;
class Peapod;
class PodFrameAnim;
class PodShake;
class SpriteRenderer;
class SquashBump;

// The timed sequences between the phases of a dictation level: the pod growing in, the peas popping
// out, the written word and the cheer, the pod closing and reopening at the next word's length, and
// the level's closing. One sequence runs at a time.
class PeapodTransitionAnim : public Component {
public:
    static constexpr float _startDelay1 = 0.5f, _startDelay2 = 0.25f;
    static constexpr float _peaDelay1 = 0.5f, _peaDelay2 = 0.025f, _peaDelay3 = 1;
    static constexpr float _instructionDelay = 0.2f;
    static constexpr float _delay1 = 0.1f, _delay2 = 1, _delay3 = 0.25f, _delay4 = 1, _delay5 = 1,
                           _delay6 = 0.2f, _delay7 = 0.05f, _delay8 = 0.5f, _delay9 = 0.2f, _delay10 = 1.25f;
    static constexpr float _levelDelay1 = 0.8f, _levelDelay2 = 1;

    Ref<SquashBump> squashBump;
    Ref<PodShake> shakeAnim;
    PeapodTransitionAnimationStart _start;
    PeapodTransitionAnimationEnd _end;
    Ref<SpriteRenderer> closedMiddle;
    std::vector<Ref<PodFrameAnim>> anims;
    Ref<Peapod> peapod;
    Ref<PeapodEndWordDisplay> endWordDisplay;
    Ref<SpriteRenderer> openedLeft;
    Ref<SpriteRenderer> openedRight;
    Ref<HangmanLevelManager> levelManager;
    std::shared_ptr<const AudioClip> _batucada;

    void PlayStartAnim();
    void StartTransitionAnim();
    void PreparePositions();
    void StretchMiddle();

    // Which sequence runs (for tests and benchmarks).
    enum class Phase {
        Idle,
        Opening,
        PeasAppearing,
        Instruction,
        Playing,
        EndOfWord,
        Reopening,
        Closing,
        Done
    };
    Phase phase() const { return _phase; }

protected:
    void Awake() override;

private:
    Task StartSequence();
    Task TransitionSequence();
    Task PeasAppearance();
    Task Instruction();
    Task LevelClosing();
    void StartSequenceTask(Task task);
    void ShowWordPicture(bool shown);
    void ShowView(bool shown);
    void ForEachAnim(void (PodFrameAnim::*action)());

    Vector3 _containerScale = Vector3::one;
    Vector3 _peaScale = Vector3::one;
    TaskHandle _sequence;
    Phase _phase = Phase::Idle;
};

} // namespace Quillane
