#pragma once

#include <filesystem>

#include "platform/render/IRenderer.h"

namespace Quillane {

// Grabs what a renderer has drawn so far this frame (call it after the frame is drawn, e.g. at the
// end of the frame, before the platform shows it).
class Capture {
public:
    static Texture ToTexture(IRenderer& renderer);
    // false (logged) when nothing could be read or the file cannot be written.
    static bool ToPng(IRenderer& renderer, const std::filesystem::path& path);
    // What a render target holds (a camera's target texture); the renderer draws on the screen after.
    static Texture RenderTargetToTexture(IRenderer& renderer, const Texture& target);

    // The same with the renderer of the current RenderSystem (an error logged when there is none).
    static Texture ScreenToTexture();
    static bool ScreenToPng(const std::filesystem::path& path);
};

} // namespace Quillane
