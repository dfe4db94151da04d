/*
 * Runs the memory game: deals pairs of equal cards, judges each two turned cards, and moves
 * through the rounds to the end of the session. A tap turns a card and leads to CheckCards, which
 * ends in FoundPair or DifferentCards. Both close canPress until their delayed work is over, so no
 * third card can join a pair. After a found pair, the crunch ends reported by the cards reopen the
 * taps and decide whether the round is complete.
 */
#include "games/memory/MemoryGameManager.h"

#include "avatar/PlayerAvatar.h"
#include "games/framework/GraphemeCase.h"
#include "games/framework/MiniGameBehaviour.h"
#include "games/framework/QuestProgressJaugeView.h"
#include "games/framework/SquashBump.h"
#include "games/framework/WorldButton.h"
#include "games/memory/MemoryCard.h"
#include "games/memory/MemoryCaterpillar.h"
#include "games/memory/MemoryGamePanel.h"
#include "platform/core/Log.h"
#include "progression/LevelData.h"
#include "progression/LevelSession.h"
#include "progression/MemoryData.h"
#include "progression/Random.h"

#include <algorithm>
#include <numeric>

namespace Quillane {

namespace {

// Counts pairs, not cards: later rounds aim for six cards.
constexpr int LaterRoundsPairs = 3;

} // namespace

// Two cards that differ in both ways give "textError=a!=b|fontError=X!=Y"; with a single
// difference only that part is written.
std::string MemoryGameManager::MistakeText(const MemoryCard& first, const MemoryCard& second) {
    std::string text;
    if (first.text() != second.text()) text = "textError=" + first.text() + "!=" + second.text();
    if (!(first.typeface() == second.typeface())) {
        if (!text.empty()) text += "|";
        text += "fontError=" + first.typeface().name + "!=" + second.typeface().name;
    }
    return text;
}

void MemoryGameManager::Start() {
    const std::int32_t id = MiniGameBehaviour::CurrentLevelId();
    _currentLevel = LevelData::GetLevelData<MemoryData>(ELevelType::Memory, id);
    MemoryGamePanel* panel = _panel.get();
    // Two cards and one answer are the least that make a pair; SetUpRound relies on this check and
    // does not repeat it.
    if (!_currentLevel || _currentLevel->Answers.empty() || !panel || panel->size() < 2) {
        _ended = true;
        MiniGameBehaviour::LeaveUnplayableLevel(!_currentLevel ? "its record is missing or unreadable"
                                                               : "it has no answers or the scene no cards");
        return;
    }
    for (std::size_t i = 0; i < panel->size(); ++i) {
        Ref<MemoryGameManager> self(*this);
        // Subscribed once for the whole game, not per round, or each crunch would be counted
        // several times.
        panel->card(i).AnimationEnded.Subscribe([self] {
            if (self) self->OnCardAnimationEnded();
        });
    }
    // The first round is not counted here: a level with two steps plays three rounds.
    _repetitionsLeft = static_cast<int>(_currentLevel->Steps.size());
    _currentStepId = 0;
    SetUpRound();
}

void MemoryGameManager::SetUpRound() {
    MemoryGamePanel& panel = *_panel;
    const auto& answers = _currentLevel->Answers;
    // A round needs one answer and two cards per pair: a level or a scene short of them plays fewer pairs.
    const int pairs =
        std::min({_cardsNumber, static_cast<int>(answers.size()), static_cast<int>(panel.size() / 2)});
    if (pairs < _cardsNumber)
        Log::Warning("Memory level {}: round {} plays {} pairs instead of {} ({} answers, {} cards)",
                     _currentLevel->AssetName(), _currentStepId, pairs, _cardsNumber, answers.size(),
                     panel.size());
    // The reduced number is kept because ShownCards, and so the end of the round, is worked out
    // from it.
    _cardsNumber = pairs;
    _memoryCardsCompleted.assign(panel.size(), false);
    panel.ShowCards(static_cast<std::size_t>(2 * pairs));

    std::vector<std::size_t> indices(answers.size());
    std::iota(indices.begin(), indices.end(), std::size_t{0});
    // Shuffling indices picks different answer entries for the pairs and leaves the level's own
    // list in order.
    indices = Random::Shuffled(std::move(indices));
    struct Face {
        std::string text;
        MemoryTypeface typeface;
    };
    std::vector<Face> faces;
    for (int k = 0; k < pairs; ++k) {
        const AnswerData& answer = answers[indices[static_cast<std::size_t>(k)]];
        // Only UpperCase answers are put in capitals; HandLowerCase ones are lower case in the
        // hand font, and the rest lower case in the normal font.
        const Face face{answer.Type == EAnswerType::UpperCase ? ToCapitals(answer.Text)
                                                              : ToLowerCase(answer.Text),
                        answer.Type == EAnswerType::HandLowerCase ? m_handFont : m_normalFont};
        // Both cards of a pair get the same text and typeface, which is all CheckCards compares.
        // If two answers look alike, any two of their cards match.
        faces.push_back(face);
        faces.push_back(face);
    }
    faces = Random::Shuffled(std::move(faces));
    // There are never more faces than cards, since pairs is at most half the panel.
    for (std::size_t i = 0; i < faces.size(); ++i) {
        MemoryCard& card = panel.card(i);
        card.SetFace(faces[i].text, faces[i].typeface);
        if (WorldButton* button = card._button.get()) {
            Ref<MemoryGameManager> self(*this);
            button->onClick = [self, i] {
                if (self) self->OnCardTapped(i);
            };
        }
    }
    if (QuestProgressJaugeView* gauge = m_progressDisplay.get())
        gauge->SetFillValue(static_cast<float>(_currentStepId) /
                            static_cast<float>(_currentLevel->Steps.size() + 1));
    MoveCaterpillar();
}

void MemoryGameManager::OnCardTapped(std::size_t index) {
    MemoryCard& card = _panel->card(index);
    // A card already face up ignores the tap, so it cannot be paired with itself.
    if (!canPress || card.m_isFlipped) return;
    card.Turn();
    CheckCards();
}

void MemoryGameManager::CheckCards() {
    if (!canPress) return;
    std::vector<MemoryCard*> waiting;
    for (std::size_t i = 0; i < _panel->size(); ++i) {
        MemoryCard& card = _panel->card(i);
        // Found cards stay turned, so the completed flags are what keeps them out of the next
        // comparison.
        if (card.m_isFlipped && !card.m_isInvisible && !_memoryCardsCompleted[i]) waiting.push_back(&card);
    }
    // One waiting card means the player still has to turn the second.
    if (waiting.size() % 2 == 1 || waiting.empty()) return;
    MemoryCard& first = *waiting[0];
    MemoryCard& second = *waiting[1];
    if (first.text() == second.text() && first.typeface() == second.typeface())
        FoundPair(first, second);
    else
        DifferentCards(first, second);
}

void MemoryGameManager::FoundPair(MemoryCard& first, MemoryCard& second) {
    for (MemoryCard* card : {&first, &second}) {
        if (WorldButton* button = card->_button.get()) button->RemoveAllListeners();
        // The flags go by panel index, so the card is looked up by its address.
        for (std::size_t i = 0; i < _panel->size(); ++i)
            if (&_panel->card(i) == card) _memoryCardsCompleted[i] = true;
        if (SquashBump* bump = card->m_squashBump.get()) bump->StartBumpLoop(5, bump->duration);
    }
    canPress = false;
    if (PlayerAvatar* mascot = PlayerAvatar::Current()) mascot->PlayWinAnimation();
    Ref<MemoryCard> a(first), b(second);
    Ref<MemoryGameManager> self(*this);
    Invoke(_crunchCardDelay, [self, a, b] {
        if (!self) return;
        // Raised before the crunches start, so that both end signals find the count ready.
        self->_cardAnimationCount += 2;
        if (a) a->Crunch();
        if (b) b->Crunch();
        self->MoveCaterpillar();
        if (MemoryCaterpillar* caterpillar = self->m_carterpillar.get()) caterpillar->Chew();
    });
}

void MemoryGameManager::DifferentCards(MemoryCard& first, MemoryCard& second) {
    if (PlayerAvatar* mascot = PlayerAvatar::Current()) mascot->PlayLoseAnimation();
    canPress = false;
    Ref<MemoryCard> a(first), b(second);
    Ref<MemoryGameManager> self(*this);
    // The delay leaves both cards readable before they turn back; taps reopen at the same moment.
    Invoke(_delay, [self, a, b] {
        if (a) a->TurnBack();
        if (b) b->TurnBack();
        if (self) self->canPress = true;
    });
    if (LevelSession* session = LevelSession::Instance())
        session->CreateMistake(_currentStepId, MistakeText(first, second));
}

void MemoryGameManager::OnCardAnimationEnded() {
    // Signals that no found pair is waiting for are ignored, so the count cannot go below zero.
    if (_cardAnimationCount <= 0) return;
    // The first of the two ends only lowers the count from 2 to 1; the second goes on.
    if (--_cardAnimationCount > 0) return;
    canPress = true;
    // Found cards stay turned, so the two counts meet once every pair dealt has been found.
    if (TurnedCards() == ShownCards()) EndRound();
}

void MemoryGameManager::EndRound() {
    if (_repetitionsLeft > 0) {
        --_repetitionsLeft;
        // Restored each time, because SetUpRound may have lowered it.
        _cardsNumber = LaterRoundsPairs;
        ++_currentStepId;
        StopAllTasks();
        for (std::size_t i = 0; i < _panel->size(); ++i) {
            MemoryCard& card = _panel->card(i);
            // Must come before SetUpRound: a card left turned would count as waiting once the
            // completed flags are cleared, and would enlarge the caterpillar from the start.
            card.TurnBack();
            if (WorldButton* button = card._button.get()) button->RemoveAllListeners();
        }
        canPress = true;
        SetUpRound();
        return;
    }
    if (QuestProgressJaugeView* gauge = m_progressDisplay.get()) gauge->SetFillValue(1);
    _ended = true;
    MiniGameBehaviour::EndSession(false, -1);
}

std::size_t MemoryGameManager::ShownCards() const {
    return static_cast<std::size_t>(2 * _cardsNumber);
}

std::size_t MemoryGameManager::TurnedCards() const {
    std::size_t turned = 0;
    for (std::size_t i = 0; i < _panel->size(); ++i)
        if (_panel->card(i).m_isFlipped && !_panel->card(i).m_isInvisible) ++turned;
    return turned;
}

void MemoryGameManager::MoveCaterpillar() {
    MemoryCaterpillar* caterpillar = m_carterpillar.get();
    // Also keeps the division below from having zero cards under it.
    if (!caterpillar || _cardsNumber <= 0) return;
    // With 2 of 6 cards turned and scales from 0.5 to 1, the target is 0.5 + 0.5 / 3, about 0.67.
    const float share = static_cast<float>(TurnedCards()) / static_cast<float>(ShownCards());
    caterpillar->MoveToScale(m_carterpillarStartScale +
                             (m_carterpillarEndScale - m_carterpillarStartScale) * share);
}

} // namespace Quillane
