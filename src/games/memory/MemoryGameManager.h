#pragma once

#include "games/memory/MemoryTypeface.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quillane {

class MemoryCard;
class MemoryCaterpillar;
class MemoryGamePanel;
class QuestProgressJaugeView;
struct MemoryData;

// One memory level: rounds of face-down pairs (two pairs, then three), the check of two turned cards
// (same text in the same typeface), the mistakes, the caterpillar and the end.
class MemoryGameManager : public Component {
public:
    static constexpr float _delay = 1;           // two different cards wait this long before turning back
    static constexpr float _crunchCardDelay = 1; // a found pair waits this long before it is eaten

    Ref<QuestProgressJaugeView> m_progressDisplay;
    Ref<MemoryCaterpillar> m_carterpillar;
    Ref<MemoryGamePanel> _panel;
    MemoryTypeface m_normalFont{"Andika", "Andika"};
    MemoryTypeface m_handFont{"Écolier", "Ecolier"};
    float m_carterpillarStartScale = 0.5f;
    float m_carterpillarEndScale = 1.0f;
    bool canPress = true;

    // The mistake text of two different cards: "textError=…", "fontError=…" or both joined by "|".
    static std::string MistakeText(const MemoryCard& first, const MemoryCard& second);

    const std::shared_ptr<const MemoryData>& currentLevel() const { return _currentLevel; }
    std::uint32_t currentStepId() const { return _currentStepId; }
    int cardsNumber() const { return _cardsNumber; }
    bool ended() const { return _ended; }

protected:
    void Start() override;

private:
    void SetUpRound();
    void OnCardTapped(std::size_t index);
    void CheckCards();
    void FoundPair(MemoryCard& first, MemoryCard& second);
    void DifferentCards(MemoryCard& first, MemoryCard& second);
    void OnCardAnimationEnded();
    void EndRound();
    std::size_t ShownCards() const;
    std::size_t TurnedCards() const;
    void MoveCaterpillar();

    std::vector<bool> _memoryCardsCompleted;
    std::shared_ptr<const MemoryData> _currentLevel;
    int _cardsNumber = 2;
    int _repetitionsLeft = 0;
    std::uint32_t _currentStepId = 0;
    int _cardAnimationCount = 0;
    bool _ended = false;
};

} // namespace Quillane
