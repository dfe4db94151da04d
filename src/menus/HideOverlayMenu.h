#pragma once

#include "platform/core/Component.h"

namespace Quillane {

// Placed in a scene that has no overlay menu: at start the overlay, when there is one, is hidden.
class HideOverlayMenu : public Component {
protected:
    void Start() override;
};

} // namespace Quillane
