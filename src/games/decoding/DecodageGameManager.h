#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Quillane {

class AudioClip;
class AudioSource;
class DecodageAnswer;
class DecodageFishes;
class QuestProgressJaugeView;
struct DecodageData;
struct DecodingStepData;

// One decoding level: each step plays its recording and deals its words to fish of different colours;
// the right fish is eaten, a wrong one fades to half, is reported and the right one bumps as a hint.
class DecodageGameManager : public Component {
public:
    Ref<AudioSource> _instructionSound;
    Ref<QuestProgressJaugeView> _progressDisplay;
    Ref<DecodageFishes> _fishes;
    bool _canPress = true;

    // What a tap on a fish does.
    void OnAnswer(DecodageAnswer& answer);
    // The step's recording, again.
    void PlayStepSound();

    const std::shared_ptr<const DecodageData>& data() const { return _data; }
    std::uint32_t currentStepId() const { return _currentStepId; }
    const DecodingStepData* currentStep() const { return _currentStep; }
    bool ended() const { return _ended; }

protected:
    void Start() override;

private:
    void SetUpStep();
    void NextStep();

    std::shared_ptr<const DecodageData> _data;
    const DecodingStepData* _currentStep = nullptr;
    std::shared_ptr<const AudioClip> _stepSound;
    std::uint32_t _currentStepId = 0;
    bool _ended = false;
};

} // namespace Quillane
