#pragma once

#include "platform/core/Component.h"

#include <vector>

namespace Quillane {

// A sound card that plays nothing, for runs without one (headless journeys, tests): every frame it
// takes the frame's time worth of sound from the shared mixer, so clips advance on the virtual clock
// as they would through speakers.
class VirtualAudioOutput : public Component {
public:
    // On a persistent object of the current engine (once).
    static VirtualAudioOutput& Open();

protected:
    void Update() override;

private:
    double _pending = 0; // frames owed, fractions included
    std::vector<float> _scratch;
};

} // namespace Quillane
