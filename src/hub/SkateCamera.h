#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

class Camera;

// The hub's camera: follows the skater along the street, looking a little ahead of it once the child
// has first pressed.
class SkateCamera : public Component {
public:
    static constexpr float LookAhead = 0.1f; // of the visible width

    Ref<Transform> Target;
    float LerpFactor = 5;
    bool EnableOffset = false;

    void JumpTo(float x);
    // Where the camera heads for: the target's x plus the look-ahead on its facing side.
    float Goal() const;

protected:
    void LateUpdate() override;
};

} // namespace Quillane
