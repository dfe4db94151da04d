#include "platform/render/Capture.h"

namespace Quillane {

Texture Capture::ToTexture(IRenderer& renderer) {
    return renderer.ReadPixels();
}

bool Capture::ToPng(IRenderer& renderer, const std::filesystem::path& path) {
    const Texture frame = ToTexture(renderer);
    return frame && frame.SavePng(path);
}

} // namespace Quillane
