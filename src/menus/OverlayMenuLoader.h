#pragma once

#include "platform/core/Component.h"

namespace Quillane {

// Placed in a scene that shows the overlay menu: at wake-up the overlay is shown with its button, or,
// before it exists, the scene "OverlayMenu" is loaded on top.
class OverlayMenuLoader : public Component {
protected:
    void Awake() override;
};

} // namespace Quillane
