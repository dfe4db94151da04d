#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

class SpriteRenderer;

// The picture of a fish, swimming gently up and down in place.
class DecodageFish : public Component {
public:
    Ref<SpriteRenderer> picture;
    float bobHeight = 0.08f; // world units
    float bobSpeed = 2.2f;   // radians per second
    float phase = 0;

protected:
    void Update() override;

private:
    float _time = 0;
};

} // namespace Quillane
