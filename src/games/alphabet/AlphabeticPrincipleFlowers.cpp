/*
 * Dresses, labels and fades a group of flowers between rounds. Reskin picks the looks and Deal
 * writes the graphemes, both working by index in _flowers. FadeOut ends in the FadedOut event,
 * raised either by the animator's finished state or, when nothing can animate, by the next Update.
 * Listeners can therefore wait for FadedOut in both cases.
 */
#include "games/alphabet/AlphabeticPrincipleFlowers.h"

#include "games/alphabet/AlphabeticPrincipleFlower.h"
#include "games/framework/GraphemeCase.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "progression/Random.h"

#include <algorithm>

namespace Quillane {

void AlphabeticPrincipleFlowers::Awake() {
    if (Animator* animator = _animator.get()) {
        // The callback holds a Ref and tests it, since the animator may signal after this
        // component is gone.
        Ref<AlphabeticPrincipleFlowers> self(*this);
        animator->onStateFinished.Subscribe([self](const std::string& state) {
            if (self && state == FadeOutState) self->FadedOut.Invoke();
        });
    }
}

void AlphabeticPrincipleFlowers::Reskin() {
    // -1 matches no look, so flowers not served yet exclude nothing. With five looks and three
    // flowers, the last one loses at most three (its own and two taken) and still has two to draw
    // from.
    _excludedIds.assign(_flowers.size(), -1);
    for (std::size_t i = 0; i < _flowers.size(); ++i) {
        AlphabeticPrincipleFlower& flower = *_flowers[i];
        const int looks = static_cast<int>(flower.looks());
        if (looks == 0) continue;
        const auto taken = [&](int look) {
            return look == flower.currentLook() ||
                   std::find(_excludedIds.begin(), _excludedIds.end(), look) != _excludedIds.end();
        };
        std::vector<int> free;
        for (int look = 0; look < looks; ++look)
            if (!taken(look)) free.push_back(look);
        if (free.empty()) {
            // Too few looks for the rule: a look another flower wears rather than none.
            Log::Warning("Alphabetic principle: {} looks for {} flowers, a look is worn twice", looks,
                         _flowers.size());
            // The present look is let in only when it is the sole one, so the draw below has at
            // least one candidate.
            for (int look = 0; look < looks; ++look)
                if (look != flower.currentLook() || looks == 1) free.push_back(look);
        }
        const int look = free[static_cast<std::size_t>(Random::Range(0, static_cast<int>(free.size())))];
        flower.ShowLook(look);
        _excludedIds[i] = look;
    }
}

void AlphabeticPrincipleFlowers::Deal(const std::vector<std::string>& graphemes, bool capitals) {
    for (std::size_t i = 0; i < _flowers.size(); ++i) {
        AlphabeticPrincipleFlower& flower = *_flowers[i];
        const bool shown = i < graphemes.size();
        flower.gameObject().SetActive(shown);
        if (shown) flower.SetText(capitals ? ToCapitals(graphemes[i]) : graphemes[i]);
    }
}

void AlphabeticPrincipleFlowers::FadeOut() {
    Animator* animator = _animator.get();
    if (animator && animator->controller())
        animator->SetTrigger(_fadeOutTriggerName);
    else
        _fadedWithoutAnimator = true; // the round must still end
}

void AlphabeticPrincipleFlowers::FadeIn() {
    if (Animator* animator = _animator.get(); animator && animator->controller()) animator->Play(FadeInState);
}

void AlphabeticPrincipleFlowers::Update() {
    if (!_fadedWithoutAnimator) return;
    // Cleared before the event, so that a FadeOut called by a listener is kept for the following
    // Update.
    _fadedWithoutAnimator = false;
    FadedOut.Invoke();
}

} // namespace Quillane
