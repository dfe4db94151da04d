#pragma once

#include "platform/headless/HeadlessPlatform.h"

#include <filesystem>

namespace Quillane {

// The headless platform whose run plays a journey file (`quillane --headless --script FILE`) rather
// than a number of frames; its exit code is the journey's.
class JourneyPlatform final : public IPlatform {
public:
    JourneyPlatform(Engine& engine, HeadlessPlatform::Options options, std::filesystem::path script);

    Engine& engine() override { return _platform.engine(); }
    IRenderer& renderer() override { return _platform.renderer(); }
    RenderSystem& renderSystem() override { return _platform.renderSystem(); }
    int Run() override;
    bool Screenshot(const std::filesystem::path& path) override { return _platform.Screenshot(path); }

private:
    HeadlessPlatform _platform;
    std::filesystem::path _script;
};

} // namespace Quillane
