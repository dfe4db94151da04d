#pragma once

#include "platform/render/IRenderer.h"
#include "platform/render/TextRenderer.h"

namespace Quillane {

// What drawing code gets during the render stage of a frame.
struct RenderContext {
    IRenderer& renderer;
    TextRenderer& text;
};

} // namespace Quillane
