#pragma once

#include "games/dictation/HangmanLevelManager.h"
#include "games/dictation/HangmanSetter.h"
#include "games/dictation/Pea.h"
#include "games/dictation/PeaMovement.h"
#include "games/dictation/Peapod.h"
#include "games/dictation/PeapodEndWordDisplay.h"
#include "games/dictation/PeapodHintGiver.h"
#include "games/dictation/PeapodSlot.h"
#include "games/dictation/PeapodTransitionAnim.h"
#include "games/framework/QuestProgressJaugeView.h"
#include "platform/core/GameObject.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "progression/HangmanLevel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Quillane {

// Plays the dictation scene as a child would, with the headless platform's scripted pointer.
class DictationPlayer {
public:
    explicit DictationPlayer(HeadlessPlatform& platform) : _platform(platform) {}

    // Runs between frames (the backend tests wait on the sockets there).
    std::function<void()> betweenFrames;

    // Steps frames of dt until the predicate holds; false when it did not within `seconds`.
    bool StepUntil(const std::function<bool()>& done, double seconds = 60, double dt = 1.0 / 30) {
        for (double t = 0; t < seconds; t += dt) {
            if (done()) return true;
            if (betweenFrames) betweenFrames();
            _platform.Step(dt);
        }
        return done();
    }
    bool WaitForPlay(double seconds = 30) {
        return StepUntil([this] { return Pod() && Pod()->playPhase() && RightPea(); }, seconds);
    }
    Peapod* Pod() const { return Peapod::Current(); }
    PeapodTransitionAnim* Anim() const { return Pod() ? Pod()->anim.get() : nullptr; }
    PeapodHintGiver* Hints() const { return Pod()->_hangmanSetter->_hintGiver.get(); }
    std::vector<Pea*> Peas() const { return Pod()->_hangmanSetter->GetActivePeas(); }
    Pea* RightPea() const {
        for (Pea* pea : Peas())
            if (pea->movement->interactable && Pod()->IsNextPea(*pea)) return pea;
        return nullptr;
    }
    // A pea that is wrong for the next slot and shows other letters than the right one.
    Pea* WrongPea() const {
        for (Pea* pea : Peas())
            if (pea->movement->interactable && pea->phoneme.grapheme != Pod()->GetNextGrapheme()) return pea;
        return nullptr;
    }
    bool OtherPeaMoving(const Pea& pea) const {
        for (Pea* other : Peas())
            if (other != &pea && other->movement->tweening()) return true;
        return false;
    }
    Vector2 Screen(Vector3 world) const { return Camera::main()->WorldToScreenPoint(world).xy(); }
    void Tap(const Pea& pea) { _platform.Tap(Screen(pea.transform().position())); }
    void DragToPod(const Pea& pea) {
        _platform.Drag(Screen(pea.transform().position()), Screen(Pod()->transform().position()), 20);
    }

    // Plays the level to its end: for each word one wrong pea, then the right ones, by taps and drags
    // in turn. Returns the mistake texts in order; checks what the child sees on the way.
    std::vector<std::string> PlayLevel() {
        std::vector<std::string> errors;
        HangmanLevelManager* manager = HangmanLevelManager::Singleton();
        EXPECT_TRUE(manager && manager->currentLevel());
        if (!manager || !manager->currentLevel()) return errors;
        const auto level = manager->currentLevel();
        const std::size_t words = level->words.size();
        for (std::size_t w = 0; w < words; ++w) {
            const HangmanWord& word = level->words[w];
            if (!WaitForPlay()) {
                ADD_FAILURE() << "no play phase for word " << w;
                return errors;
            }
            EXPECT_EQ(Pod()->Word()->completeWord, word.completeWord);
            EXPECT_FLOAT_EQ(manager->_progressDisplay->FillValue(),
                            static_cast<float>(w) / static_cast<float>(words));

            Pea* wrong = WrongPea();
            if (!wrong) {
                ADD_FAILURE() << "no decoy for " << word.completeWord;
                return errors;
            }
            const Vector3 home = wrong->movement->startPosition;
            errors.push_back(wrong->phoneme.grapheme + "!=" + Pod()->GetNextGrapheme());
            Tap(*wrong);
            EXPECT_EQ(Pod()->nextEmptySlotId(), 0);
            _platform.RunFrames(80); // home again, after its shake
            EXPECT_LT(Vector3::Distance(wrong->transform().position(), home), 0.01f);

            for (std::size_t slot = 0; slot < word.phonemes.size(); ++slot) {
                Pea* right = RightPea();
                if (!right) {
                    ADD_FAILURE() << "no right pea for " << word.completeWord << " slot " << slot;
                    return errors;
                }
                // A placed pea flies to its slot on top of the others and takes touches: let it land.
                EXPECT_TRUE(StepUntil([&] { return !OtherPeaMoving(*right); }, 5)) << word.completeWord;
                if (slot % 2 == 1)
                    DragToPod(*right);
                else
                    Tap(*right);
                _platform.RunFrames(2);
                EXPECT_EQ(Pod()->nextEmptySlotId(), static_cast<int>(slot + 1)) << word.completeWord;
                EXPECT_FALSE(right->background->color() == right->backgroundGrey) << "grey while playing";
            }
            EXPECT_FALSE(Pod()->playPhase());
            // The written word; silent letters grey only now.
            PeapodEndWordDisplay* display = Anim()->endWordDisplay.get();
            EXPECT_TRUE(StepUntil([&] { return display->gameObject().activeSelf(); }, 10));
            EXPECT_EQ(display->textMesh->text(), word.completeWord);
            for (std::size_t slot = 0; slot < word.phonemes.size(); ++slot) {
                Pea* placed = Pod()->slots()[slot]->pea.get();
                EXPECT_TRUE(placed);
                if (placed) {
                    EXPECT_EQ(placed->background->color() == placed->backgroundGrey,
                              word.phonemes[slot].silent)
                        << word.completeWord << " " << slot;
                }
            }
        }
        EXPECT_TRUE(StepUntil([&] { return manager->ended(); }, 30));
        return errors;
    }

private:
    HeadlessPlatform& _platform;
};

} // namespace Quillane
