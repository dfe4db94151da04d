/*
 * Picks between SDL's software and accelerated renderers. Probe gathers facts about the machine,
 * and Decide turns them and the parsed preference into a backend with a reason, without querying
 * the system itself, so it can be run on any made-up Machine. IsCpuOpenGl is a separate check on a
 * renderer name that OpenGL has reported.
 */
#include "platform/sdl/RendererChoice.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Quillane {

namespace {

bool HasRenderNode() {
    std::error_code error;
    // With the error_code overload a missing or unreadable directory gives an empty range instead
    // of throwing, so the answer is false. A name such as renderD128 counts, card0 does not.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return false;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

RendererChoice::Machine RendererChoice::Machine::Probe() {
    Machine machine;
    const char* driver = SDL_GetCurrentVideoDriver();
    machine.videoDriver = driver != nullptr ? driver : "";
#if defined(__linux__) && !defined(__ANDROID__)
    machine.linuxDesktop = true;
    machine.hasRenderNode = HasRenderNode();
#endif
    const char* softwareGl = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    // Unset, empty and "0" mean no; any other value, even "false", counts as yes.
    machine.softwareGlAsked =
        softwareGl != nullptr && *softwareGl != '\0' && std::string_view(softwareGl) != "0";
    return machine;
}

// Matching is exact, so "GPU" gives nullopt.
std::optional<RendererChoice::Preference> RendererChoice::Parse(std::string_view text) {
    if (text == "auto") return Preference::Auto;
    if (text == "software") return Preference::Software;
    if (text == "gpu") return Preference::Gpu;
    return std::nullopt;
}

// The order matters: an explicit preference beats every probed fact, and the render node is
// consulted only on desktop Linux, since elsewhere its absence says nothing.
RendererChoice::Decision RendererChoice::Decide(Preference preference, const Machine& machine) {
    using Backend = SdlRenderer::Backend;
    if (preference == Preference::Software) return {Backend::Software, "asked for"};
    if (preference == Preference::Gpu) return {Backend::Accelerated, "asked for"};
    if (machine.videoDriver == "offscreen" || machine.videoDriver == "dummy")
        return {Backend::Software, "no display"};
    if (machine.softwareGlAsked) return {Backend::Software, "LIBGL_ALWAYS_SOFTWARE is set"};
    if (machine.linuxDesktop && !machine.hasRenderNode)
        return {Backend::Software, "no GPU render node in /dev/dri: OpenGL would run on the CPU"};
    return {Backend::Accelerated, "a GPU is present"};
}

bool RendererChoice::IsCpuOpenGl(std::string_view glRenderer) {
    const std::string name = Lower(glRenderer);
    // Entries must be lower case, as they are searched for inside the lowered name.
    constexpr std::array<std::string_view, 5> cpu{"llvmpipe", "softpipe", "swrast", "software rasterizer",
                                                  "microsoft basic render"};
    return std::any_of(cpu.begin(), cpu.end(), [&](std::string_view n) { return name.find(n) != name.npos; });
}

} // namespace Quillane
