#pragma once

#include "platform/core/Component.h"
#include "platform/render/RenderContext.h"

namespace Quillane {

// A component drawn in screen space after every camera has drawn the world (the user interface's
// canvases derive from it). Active, enabled layers draw in increasing sortingOrder, then creation
// order; a layer draws its own children (a nested layer may draw nothing of its own).
class Camera;

class ScreenLayer : public Component {
public:
    virtual int sortingOrder() const = 0;
    // A layer drawn by a camera that has a target texture goes into that target, after the camera's
    // world (a video card); nullptr or any other camera: over the screen.
    virtual Camera* targetCamera() const { return nullptr; }
    virtual void DrawScreen(RenderContext& context) = 0;
};

} // namespace Quillane
