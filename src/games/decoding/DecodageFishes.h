#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace Quillane {

class Animator;
class DecodageAnswer;

// The answer fish of the scene and the animator of their group ("FadeIn": they swim in).
class DecodageFishes : public Component {
public:
    static constexpr const char* _stateName = "FadeIn";

    Ref<Animator> _animator;
    std::vector<Ref<DecodageAnswer>> _fishes;

    // The group's "FadeIn" from its start.
    void PlayFadeIn();
    std::size_t size() const { return _fishes.size(); }
    DecodageAnswer& fish(std::size_t i) const { return *_fishes[i]; }
};

} // namespace Quillane
