#pragma once

#include "platform/core/Component.h"

namespace Quillane {

// Placed in a scene with a way out of its own (the burrow's back button): at start the overlay's
// button, when there is an overlay, is hidden.
class HideOverlayCloseButton : public Component {
protected:
    void Start() override;
};

} // namespace Quillane
