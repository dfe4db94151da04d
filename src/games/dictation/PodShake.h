#pragma once

#include "platform/core/Component.h"

namespace Quillane {

// A short wobble of the pod as it gets ready for the next word.
class PodShake : public Component {
public:
    float duration = 0.5f;
    float angle = 6; // degrees

    void Play();
    bool playing() const { return _playing; }

protected:
    void Update() override;

private:
    bool _playing = false;
    float _elapsed = 0;
};

} // namespace Quillane
