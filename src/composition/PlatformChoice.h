#pragma once

#include "platform/sdl/IPlatform.h"
#include "platform/sdl/RendererChoice.h"

#include <filesystem>
#include <memory>

namespace Quillane {

class Engine;

// Which platform a run opens: a window, or the headless screen on a virtual clock.
struct PlatformChoice {
    bool headless = false;
    int width = 1280;
    int height = 800;
    std::filesystem::path contentDir;
    // Headless: the frames Run() plays before it returns.
    int frames = 1;
    // Headless: a journey file Run() plays instead of the frames (docs/journeys.md).
    std::filesystem::path script;
    // Window: open on the whole display.
    bool fullscreen = false;
    // Window: which renderer.
    RendererChoice::Preference renderer = RendererChoice::Preference::Auto;
};

std::unique_ptr<IPlatform> OpenPlatform(Engine& engine, const PlatformChoice& choice);

} // namespace Quillane
