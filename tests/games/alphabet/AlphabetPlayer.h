/*
 * Drives the flower scene through scripted taps and collects what the tests later compare. The
 * static helpers look the manager up again at each call and read the current round from it and its
 * flowers, so they need a built scene with a running step. PlayLevel waits for a round, records
 * its deal in `rounds`, then taps a wrong flower before the right one. The mistake texts it
 * returns are built from the flowers themselves, so a test can set them against what the backend
 * received.
 */
#pragma once

#include "../ActivityPlayer.h"

#include "games/alphabet/AlphabeticPrincipleFlower.h"
#include "games/alphabet/AlphabeticPrincipleFlowers.h"
#include "games/alphabet/AlphabeticPrincipleGameManager.h"
#include "games/framework/GraphemeCase.h"
#include "games/framework/QuestProgressJaugeView.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillane {

// Plays the alphabetic principle scene as a child would, with the headless platform's scripted pointer.
class AlphabetPlayer : public ActivityPlayer {
public:
    using ActivityPlayer::ActivityPlayer;

    // Null when the object or its component is absent. WaitForRound accepts that and goes on
    // waiting, while the other helpers dereference the result at once.
    static AlphabeticPrincipleGameManager* Manager() {
        GameObject* object = GameObject::Find("AlphabeticPrincipleGameManager");
        return object ? object->GetComponent<AlphabeticPrincipleGameManager>() : nullptr;
    }
    static AlphabeticPrincipleFlowers& Flowers() { return *Manager()->_flowersContainer; }
    // Hidden flowers are left out, so a round dealt from a short pool gives a shorter list.
    static std::vector<AlphabeticPrincipleFlower*> Shown() {
        std::vector<AlphabeticPrincipleFlower*> flowers;
        for (std::size_t i = 0; i < Flowers().size(); ++i)
            if (Flowers().flower(i).gameObject().activeSelf()) flowers.push_back(&Flowers().flower(i));
        return flowers;
    }
    // The flower may show a capital, so its text is lowered first: "A" matches the step "a".
    // DisplayName is compared as it is and must already be in lower case.
    static bool IsRight(const AlphabeticPrincipleFlower& flower) {
        return ToLowerCase(flower.text()) == Manager()->currentStep()->DisplayName;
    }
    // The index counts hidden flowers too, so it can be passed to Flowers().flower() but not used
    // on the list from Shown(). It is -1 when no visible flower is right.
    static int RightPlace() {
        for (std::size_t i = 0; i < Flowers().size(); ++i)
            if (Flowers().flower(i).gameObject().activeSelf() && IsRight(Flowers().flower(i)))
                return static_cast<int>(i);
        return -1;
    }
    // Null when each visible flower carries the right grapheme, as with a pool that has no decoy.
    static AlphabeticPrincipleFlower* Wrong() {
        for (AlphabeticPrincipleFlower* flower : Shown())
            if (!IsRight(*flower)) return flower;
        return nullptr;
    }
    void Tap(const AlphabeticPrincipleFlower& flower) { TapWorld(flower.TextPosition()); }
    // Waits for the round's flowers, grown back to their full size.
    bool WaitForRound(std::uint32_t round) {
        // The end of the level also counts as success, otherwise waiting for a round after the
        // last one would time out. Callers that need a live round check ended() afterwards.
        return StepUntil([&] {
            AlphabeticPrincipleGameManager* manager = Manager();
            return manager &&
                   (manager->ended() || (manager->currentStepId() == round && !manager->roundWon() &&
                                         Flowers().transform().localScale().x > 0.99f));
        });
    }

    // What each round dealt: the step's grapheme, the right flower, the graphemes as shown.
    struct Round {
        std::string grapheme;
        int place = -1;
        std::vector<std::string> shown;
    };
    // Grows with each PlayLevel call and is not cleared, so use a new player for a second level.
    std::vector<Round> rounds;

    // Plays the level to its end: in each round one wrong flower, then the right one. Returns the
    // expected mistake texts, one per round; checks the gauge on the way.
    std::vector<std::string> PlayLevel() {
        std::vector<std::string> mistakes;
        AlphabeticPrincipleGameManager* manager = Manager();
        EXPECT_TRUE(manager && manager->data());
        // EXPECT_TRUE records the failure but carries on, so this return keeps the loop off a null
        // manager.
        if (!manager || !manager->data()) return mistakes;
        for (std::uint32_t round = 0; !manager->ended(); ++round) {
            if (!WaitForRound(round)) {
                ADD_FAILURE() << "round " << round << " never comes";
                return mistakes;
            }
            // After the ninth win the manager may not have ended yet. The loop then waits for
            // round 9, and the wait returns because of the end.
            if (manager->ended()) break;
            // Only finished rounds count: with a _stepsCount of 9, round 3 starts at 3/9.
            EXPECT_FLOAT_EQ(manager->_progressDisplay->FillValue(),
                            static_cast<float>(round) / static_cast<float>(manager->_stepsCount));
            // Copied before the taps, because the next deal changes the flowers' texts.
            Round dealt{manager->currentStep()->DisplayName, RightPlace(), {}};
            for (AlphabeticPrincipleFlower* flower : Shown())
                dealt.shown.push_back(flower->text());
            rounds.push_back(dealt);
            AlphabeticPrincipleFlower* wrong = Wrong();
            if (!wrong || dealt.place < 0) {
                ADD_FAILURE() << "round " << round << " has no decoy or no right flower";
                return mistakes;
            }
            // Both sides are in lower case even in a capitals round: tapping "O" when "a" is asked
            // gives "o!=a".
            mistakes.push_back(ToLowerCase(wrong->text()) + "!=" + dealt.grapheme);
            // The wrong flower has to come first, since the right one wins the round and a later
            // tap would report nothing.
            Tap(*wrong);
            Tap(Flowers().flower(static_cast<std::size_t>(dealt.place)));
            EXPECT_TRUE(manager->roundWon());
        }
        EXPECT_FLOAT_EQ(manager->_progressDisplay->FillValue(), 1.0f);
        return mistakes;
    }
};

} // namespace Quillane
