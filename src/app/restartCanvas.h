#pragma once

#include "platform/core/Component.h"

namespace Quillane {

// Re-fits its canvas to the screen once the scene has started. The engine's canvases always draw in
// screen space over every camera, so tying them to the new scene's main camera needs nothing more.
class restartCanvas : public Component {
protected:
    void Start() override;
};

} // namespace Quillane
