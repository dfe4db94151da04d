#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace Quillane {

class AlphabeticPrincipleFlower;
class Animator;

// The flowers of a round and their animator: "fadeOut" takes them away (and signals its end, FadedOut),
// "FadeIn" brings them back for the next round.
class AlphabeticPrincipleFlowers : public Component {
public:
    static constexpr const char* _fadeOutTriggerName = "fadeOut";
    static constexpr const char* FadeOutState = "FadeOut";
    static constexpr const char* FadeInState = "FadeIn";

    Ref<Animator> _animator;
    std::vector<Ref<AlphabeticPrincipleFlower>> _flowers;
    Event<> FadedOut;

    // Every flower takes a look none of the others wears and that it did not wear (logged, and as close
    // as it can, when the flowers have too few looks).
    void Reskin();
    // Writes the graphemes on the first flowers, in capitals or as written; the other flowers hide.
    void Deal(const std::vector<std::string>& graphemes, bool capitals);
    void FadeOut();
    void FadeIn();
    std::size_t size() const { return _flowers.size(); }
    AlphabeticPrincipleFlower& flower(std::size_t i) const { return *_flowers[i]; }

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<int> _excludedIds;
    bool _fadedWithoutAnimator = false;
};

} // namespace Quillane
