/*
 * Reads drawn pixels back from a renderer, as a Texture or as a PNG file. The functions taking a
 * renderer do the work. The Screen ones look up the running RenderSystem's renderer and hand over
 * to them, or give an empty Texture or false when there is none.
 */
#include "platform/render/Capture.h"

#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"

namespace Quillane {

Texture Capture::ToTexture(IRenderer& renderer) {
    return renderer.ReadPixels();
}

bool Capture::ToPng(IRenderer& renderer, const std::filesystem::path& path) {
    const Texture frame = ToTexture(renderer);
    return frame && frame.SavePng(path);
}

Texture Capture::RenderTargetToTexture(IRenderer& renderer, const Texture& target) {
    if (!target.isRenderTarget()) {
        Log::Error("Capture: texture {} is not a render target", target.id());
        return {};
    }
    // ReadPixels copies whichever output is bound, so the target has to be bound first. The empty
    // Texture then returns to the screen, whatever was bound before the call.
    renderer.SetRenderTarget(target);
    Texture pixels = renderer.ReadPixels();
    renderer.SetRenderTarget(Texture{});
    return pixels;
}

namespace {

IRenderer* CurrentRenderer() {
    RenderSystem* system = RenderSystem::TryCurrent();
    if (system == nullptr) Log::Error("Capture: no renderer is running");
    return system != nullptr ? &system->renderer() : nullptr;
}

} // namespace

Texture Capture::ScreenToTexture() {
    IRenderer* renderer = CurrentRenderer();
    return renderer != nullptr ? ToTexture(*renderer) : Texture{};
}

bool Capture::ScreenToPng(const std::filesystem::path& path) {
    IRenderer* renderer = CurrentRenderer();
    return renderer != nullptr && ToPng(*renderer, path);
}

} // namespace Quillane
