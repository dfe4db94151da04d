#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

class Animator;

// The mascot crow: an authored event makes it flap its wings and fly off.
class FlyingQuillane : public Component {
public:
    static constexpr const char* FlapTrigger = "Flap Wings";
    Ref<Animator> animator;
    void StartToFly();
};

} // namespace Quillane
