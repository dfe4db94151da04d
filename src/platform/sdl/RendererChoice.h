#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/SdlRenderer.h"

namespace Quillane {

// Which SDL renderer a window gets. A GPU renderer where there is a real GPU; where the only
// OpenGL would run on the CPU (Mesa's llvmpipe without a GPU), SDL's own software renderer, which
// draws the same pictures for a fraction of the time and without loading OpenGL at all.
class RendererChoice {
public:
    enum class Preference { Auto, Software, Gpu };

    // What is known of the machine before any renderer is made.
    struct Machine {
        std::string videoDriver;      // SDL's ("x11", "wayland", "offscreen", "windows", "cocoa"...)
        bool linuxDesktop = false;    // Linux outside Android: a GPU shows as a DRM render node
        bool hasRenderNode = false;   // /dev/dri/renderD* exists
        bool softwareGlAsked = false; // LIBGL_ALWAYS_SOFTWARE is set
        static Machine Probe();       // this machine, once SDL's video is started
    };

    struct Decision {
        SdlRenderer::Backend backend;
        std::string reason; // for the log
    };

    // "auto", "software" or "gpu"; nullopt for anything else.
    static std::optional<Preference> Parse(std::string_view text);
    static Decision Decide(Preference preference, const Machine& machine);
    // Whether an OpenGL renderer string (GL_RENDERER) names a rasterizer running on the CPU.
    static bool IsCpuOpenGl(std::string_view glRenderer);
};

} // namespace Quillane
