#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

class RewardParticles;

// The gift's confetti: a burst of coloured cards when the box opens.
class ConfettiParticles : public Component {
public:
    int confettisToEmit = 20;
    Ref<RewardParticles> particles;

    void Play();
};

} // namespace Quillane
