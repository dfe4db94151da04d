#pragma once

#include <filesystem>

namespace Quillane {

class Engine;
class IRenderer;
class RenderSystem;

// What runs the engine: a real window and clock (SdlPlatform) or an offscreen, scripted one
// (HeadlessPlatform). The composition root and test fixtures pick one; nothing else knows which.
class IPlatform {
public:
    virtual ~IPlatform() = default;

    virtual Engine& engine() = 0;
    virtual IRenderer& renderer() = 0;
    virtual RenderSystem& renderSystem() = 0;

    // Runs frames until the application quits (headless: also until its frame budget is spent);
    // returns the process exit code.
    virtual int Run() = 0;
    // Writes the last shown frame to a PNG file; false (logged) on failure.
    virtual bool Screenshot(const std::filesystem::path& path) = 0;
};

} // namespace Quillane
