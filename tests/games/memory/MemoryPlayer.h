#pragma once

#include "../ActivityPlayer.h"

#include "games/framework/QuestProgressJaugeView.h"
#include "games/memory/MemoryCard.h"
#include "games/memory/MemoryGameManager.h"
#include "games/memory/MemoryGamePanel.h"
#include "platform/core/GameObject.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/render/Camera.h"
#include "progression/MemoryData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Quillane {

// Plays the memory scene as a child would, with the headless platform's scripted pointer.
class MemoryPlayer : public ActivityPlayer {
public:
    using ActivityPlayer::ActivityPlayer;

    static MemoryGameManager* Manager() {
        GameObject* object = GameObject::Find("MemoryGameManager");
        return object ? object->GetComponent<MemoryGameManager>() : nullptr;
    }
    static MemoryGamePanel& Panel() { return *Manager()->_panel; }
    // The cards of the round, in panel order.
    static std::vector<MemoryCard*> Shown() {
        std::vector<MemoryCard*> cards;
        for (std::size_t i = 0; i < Panel().size(); ++i)
            if (!Panel().card(i).m_isInvisible) cards.push_back(&Panel().card(i));
        return cards;
    }
    static std::vector<MemoryCard*> FaceDown() {
        std::vector<MemoryCard*> cards;
        for (MemoryCard* card : Shown())
            if (!card->m_isFlipped) cards.push_back(card);
        return cards;
    }
    static bool SameFace(const MemoryCard& a, const MemoryCard& b) {
        return a.text() == b.text() && a.typeface() == b.typeface();
    }
    void Tap(const MemoryCard& card) { TapWorld(card.transform().position()); }
    // Waits until the cards take taps again.
    bool WaitForTaps(double seconds = 10) {
        return StepUntil([] { return Manager() && (Manager()->ended() || Manager()->canPress); }, seconds);
    }

    // Plays the level to its end: in each round first two different cards (the first face-down card and
    // the first unlike it), then every pair. Returns the expected mistake texts with their rounds;
    // checks the gauge and the lock on the way.
    struct Mistake {
        std::string text;
        std::uint32_t step;
    };
    // The number of cards of each round played.
    std::vector<std::size_t> cardsPerRound;

    std::vector<Mistake> PlayLevel() {
        std::vector<Mistake> mistakes;
        MemoryGameManager* manager = Manager();
        EXPECT_TRUE(manager && manager->currentLevel());
        if (!manager || !manager->currentLevel()) return mistakes;
        const float rounds = static_cast<float>(manager->currentLevel()->Steps.size() + 1);
        while (!manager->ended()) {
            if (!WaitForTaps()) {
                ADD_FAILURE() << "the cards stay locked";
                return mistakes;
            }
            const std::uint32_t round = manager->currentStepId();
            cardsPerRound.push_back(Shown().size());
            EXPECT_FLOAT_EQ(manager->m_progressDisplay->FillValue(), static_cast<float>(round) / rounds);
            std::vector<MemoryCard*> down = FaceDown();
            MemoryCard* first = down.front();
            MemoryCard* other = nullptr;
            for (MemoryCard* card : down)
                if (!SameFace(*first, *card)) other = other ? other : card;
            if (!other) {
                ADD_FAILURE() << "a round of one face";
                return mistakes;
            }
            // The report names the two cards in panel order, whichever was turned first.
            mistakes.push_back({MemoryGameManager::MistakeText(*first, *other), round});
            Tap(*other);
            Tap(*first);
            EXPECT_FALSE(manager->canPress);
            if (!WaitForTaps() || first->m_isFlipped || other->m_isFlipped)
                ADD_FAILURE() << "not turned back";
            while (manager->currentStepId() == round && !manager->ended()) {
                down = FaceDown();
                MemoryCard* a = down.front();
                MemoryCard* b = nullptr;
                for (MemoryCard* card : down)
                    if (card != a && SameFace(*a, *card)) b = card;
                if (!b) {
                    ADD_FAILURE() << "no pair for " << a->text();
                    return mistakes;
                }
                Tap(*a);
                Tap(*b);
                EXPECT_FALSE(manager->canPress) << "locked while the pair is eaten";
                if (!StepUntil([&] {
                        return manager->ended() || manager->currentStepId() != round || manager->canPress;
                    })) {
                    ADD_FAILURE() << "the pair is never eaten";
                    return mistakes;
                }
            }
        }
        EXPECT_FLOAT_EQ(manager->m_progressDisplay->FillValue(), 1.0f);
        return mistakes;
    }
};

} // namespace Quillane
