/*
 * Turns the run's choices into one platform object, owned by the caller. Headless choices are
 * tested first, and whatever falls through opens a window.
 */
#include "composition/PlatformChoice.h"

#include "composition/JourneyPlatform.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlPlatform.h"

namespace Quillane {

std::unique_ptr<IPlatform> OpenPlatform(Engine& engine, const PlatformChoice& choice) {
    const HeadlessPlatform::Options headless{choice.width, choice.height, choice.contentDir, choice.frames,
                                             false};
    // A script counts only together with headless: a windowed run ignores both script and frames.
    // With headless set and an empty script, the plain headless platform plays the frames instead.
    if (choice.headless && !choice.script.empty())
        return std::make_unique<JourneyPlatform>(engine, headless, choice.script);
    if (choice.headless) return std::make_unique<HeadlessPlatform>(engine, headless);
    SdlPlatform::Options options;
    options.window.width = choice.width;
    options.window.height = choice.height;
    options.window.fullscreen = choice.fullscreen;
    options.window.renderer = choice.renderer;
    options.contentDir = choice.contentDir;
    return std::make_unique<SdlPlatform>(engine, options);
}

} // namespace Quillane
