#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "progression/AlphabeticPrincipleData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quillane {

class AlphabeticPrincipleAudio;
class AlphabeticPrincipleBee;
class AlphabeticPrincipleFlower;
class AlphabeticPrincipleFlowers;
class QuestProgressJaugeView;

// One alphabetic principle level: nine rounds, each a sound drawn among the level's steps and three
// flowers with its grapheme and two decoys (in capitals for the first five rounds); the right flower
// sends the bee, a wrong one is reported and the sound comes again later.
class AlphabeticPrincipleGameManager : public Component {
public:
    Ref<QuestProgressJaugeView> _progressDisplay;
    Ref<AlphabeticPrincipleFlowers> _flowersContainer;
    Ref<AlphabeticPrincipleBee> _bee;
    Ref<AlphabeticPrincipleAudio> _audio;
    int _stepsCount = 9;
    std::size_t _flowersInPlay = 3;

    void OnFlowerTapped(AlphabeticPrincipleFlower& flower);
    // The next round (counting it, or not for the first); the last one ends the activity.
    void NextRound(bool counting);

    const std::shared_ptr<const AlphabeticPrincipleData>& data() const { return _data; }
    const AlphabeticPrincipleData::StepData* currentStep() const { return _currentStep; }
    std::uint32_t currentStepId() const { return _currentStepId; }
    int lastPhonemePosition() const { return _lastPhonemePosition; }
    const std::vector<std::string>& displayPhonemes() const { return _displayPhonemes; }
    bool roundWon() const { return _roundWon; }
    bool ended() const { return _ended; }

protected:
    void Start() override;

private:
    void DealFlowers();
    std::size_t DrawStep() const;

    std::shared_ptr<const AlphabeticPrincipleData> _data;
    std::vector<std::string> _displayPhonemes;
    std::vector<std::string> _allPhonemes;
    int _lastPhonemePosition = -1;
    int _lastPhoneme = -1;
    const AlphabeticPrincipleData::StepData* _currentStep = nullptr;
    std::uint32_t _currentStepId = 0;
    bool _roundWon = false;
    bool _ended = false;
};

} // namespace Quillane
