#include "composition/PlatformChoice.h"

#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlPlatform.h"

namespace Quillane {

std::unique_ptr<IPlatform> OpenPlatform(Engine& engine, const PlatformChoice& choice) {
    if (choice.headless)
        return std::make_unique<HeadlessPlatform>(
            engine,
            HeadlessPlatform::Options{choice.width, choice.height, choice.contentDir, choice.frames, false});
    SdlPlatform::Options options;
    options.window.width = choice.width;
    options.window.height = choice.height;
    options.contentDir = choice.contentDir;
    return std::make_unique<SdlPlatform>(engine, options);
}

} // namespace Quillane
