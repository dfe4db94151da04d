#pragma once

#include "platform/core/Component.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Sortable.h"

namespace Quillane {

struct CameraView;

// Base of the components drawn in the world by the cameras (sprites, world text, lines, particles).
// The render pass draws the active and enabled ones of every camera, sorted by sorting layer, then
// sorting order, then farther z first, then creation order.
class Renderer : public Component, public Sortable {
public:
    virtual void Draw(RenderContext& context, const CameraView& view) = 0;
};

} // namespace Quillane
