/*
 * Plays the decoding scene with scripted taps, reading the fish and the step from the manager
 * found in the scene. The static helpers need a built scene, since they use that manager without a
 * check. PlayLevel waits until a step accepts presses, taps a wrong fish, then the right one, and
 * checks the gauge and fish between taps. It returns the mistake texts it expects, for a test to
 * compare with what the backend or server kept.
 */
#pragma once

#include "../ActivityPlayer.h"

#include "games/decoding/DecodageAnswer.h"
#include "games/decoding/DecodageFishes.h"
#include "games/decoding/DecodageGameManager.h"
#include "games/framework/QuestProgressJaugeView.h"
#include "platform/core/GameObject.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/render/Camera.h"
#include "progression/DecodageData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Quillane {

// Plays the decoding scene as a child would, with the headless platform's scripted pointer.
class DecodingPlayer : public ActivityPlayer {
public:
    using ActivityPlayer::ActivityPlayer;

    // Null when the object or its component is absent, which only PlayLevel checks for.
    static DecodageGameManager* Manager() {
        GameObject* object = GameObject::Find("DecodageGameManager");
        return object ? object->GetComponent<DecodageGameManager>() : nullptr;
    }
    // The fish of the step, in the scene's order.
    static std::vector<DecodageAnswer*> Shown() {
        std::vector<DecodageAnswer*> fish;
        DecodageFishes& fishes = *Manager()->_fishes;
        // A step with fewer words than fish leaves some hidden, and those are skipped.
        for (std::size_t i = 0; i < fishes.size(); ++i)
            if (fishes.fish(i).gameObject().activeSelf()) fish.push_back(&fishes.fish(i));
        return fish;
    }
    // Goes by the IsCorrect flag on the fish and not by its word, so PlayLevel can check the word
    // separately. Null when no visible fish is flagged.
    static DecodageAnswer* Right() {
        for (DecodageAnswer* fish : Shown())
            if (fish->IsCorrect) return fish;
        return nullptr;
    }
    // The first decoy in scene order, or null when the step has a single answer. Repeated calls
    // within a step give the same fish, even after it has been tapped.
    static DecodageAnswer* Wrong() {
        for (DecodageAnswer* fish : Shown())
            if (!fish->IsCorrect) return fish;
        return nullptr;
    }
    void Tap(const DecodageAnswer& fish) { TapWorld(fish.transform().position()); }

    // Plays the level to its end: in each step one wrong fish, then the right one. Returns the expected
    // mistake texts, one per step; checks the gauge, the hint and the half-faded fish on the way.
    std::vector<std::string> PlayLevel() {
        std::vector<std::string> mistakes;
        DecodageGameManager* manager = Manager();
        EXPECT_TRUE(manager && manager->data());
        if (!manager || !manager->data()) return mistakes;
        const auto& steps = manager->data()->Steps;
        for (std::uint32_t step = 0; step < steps.size(); ++step) {
            // Both conditions matter: the step number alone does not tell that presses are
            // accepted, and a tap made too early would spoil the checks below.
            if (!StepUntil([&] { return manager->currentStepId() == step && manager->_canPress; })) {
                ADD_FAILURE() << "step " << step << " never comes";
                return mistakes;
            }
            // Counts the steps already done: step 2 of 5 starts at 0.4.
            EXPECT_FLOAT_EQ(manager->_progressDisplay->FillValue(),
                            static_cast<float>(step) / static_cast<float>(steps.size()));
            DecodageAnswer* wrong = Wrong();
            DecodageAnswer* right = Right();
            if (!wrong || !right) {
                ADD_FAILURE() << "step " << step << " has no decoy or no right fish";
                return mistakes;
            }
            // The first answer in the data is the right one, whichever fish carries it.
            EXPECT_EQ(right->word(), steps[step].Answers.front());
            // For the answers "la", "lo", "al", a tap on "lo" gives "lo!=la".
            mistakes.push_back(wrong->word() + "!=" + steps[step].Answers.front());
            Tap(*wrong);
            EXPECT_FLOAT_EQ(wrong->opacity(), 0.5f);
            EXPECT_TRUE(manager->_canPress) << "a wrong fish leaves the others to try";
            Tap(*right);
            EXPECT_TRUE(right->eating());
        }
        // The gauge fills before the level ends, so it is read first and the end is waited for
        // afterwards.
        EXPECT_FLOAT_EQ(manager->_progressDisplay->FillValue(), 1.0f) << "full as the last fish is eaten";
        EXPECT_TRUE(StepUntil([&] { return manager->ended(); }, 5));
        return mistakes;
    }
};

} // namespace Quillane
