/*
 * Checks how the drawing backend is chosen, how a CPU OpenGL driver is told from a GPU, and how a
 * window is fitted to a display. The functions under test are static and work from plain values,
 * so machines and displays are written as literals and no SDL window is opened.
 */
#include <gtest/gtest.h>

#include "platform/sdl/RendererChoice.h"
#include "platform/sdl/SdlWindow.h"

using namespace Quillane;

namespace {

using Backend = SdlRenderer::Backend;
using Preference = RendererChoice::Preference;

struct ChoiceCase {
    const char* name;
    Preference preference;
    RendererChoice::Machine machine;
    Backend expected;
};

class Choice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(Choice, PicksTheGpuOnlyWhereThereIsOne) {
    const RendererChoice::Decision decision =
        RendererChoice::Decide(GetParam().preference, GetParam().machine);
    EXPECT_EQ(decision.backend, GetParam().expected);
    EXPECT_FALSE(decision.reason.empty()) << "the log says why";
}

const RendererChoice::Machine linuxWithGpu{"x11", true, true, false};
const RendererChoice::Machine linuxWithoutGpu{"x11", true, false, false};

// An explicit preference overrides the machine: Gpu gives Accelerated on the machine without a
// GPU, and Software gives Software on the one with it. The two Linux machines differ only in their
// third value, which alone flips the Auto result.
INSTANTIATE_TEST_SUITE_P(
    Cases, Choice,
    testing::Values(
        ChoiceCase{"LinuxWithARenderNode", Preference::Auto, linuxWithGpu, Backend::Accelerated},
        ChoiceCase{"LinuxWithoutOne", Preference::Auto, linuxWithoutGpu, Backend::Software},
        ChoiceCase{"SoftwareGlAsked", Preference::Auto, {"wayland", true, true, true}, Backend::Software},
        ChoiceCase{"Offscreen", Preference::Auto, {"offscreen", true, true, false}, Backend::Software},
        ChoiceCase{"OtherSystems", Preference::Auto, {"windows", false, false, false}, Backend::Accelerated},
        ChoiceCase{"GpuAskedFor", Preference::Gpu, linuxWithoutGpu, Backend::Accelerated},
        ChoiceCase{"SoftwareAskedFor", Preference::Software, linuxWithGpu, Backend::Software}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RendererChoice, ParsesTheOptionsWordsOnly) {
    EXPECT_EQ(RendererChoice::Parse("auto"), Preference::Auto);
    EXPECT_EQ(RendererChoice::Parse("software"), Preference::Software);
    EXPECT_EQ(RendererChoice::Parse("gpu"), Preference::Gpu);
    // Matching is case-sensitive, and an empty word is rejected rather than read as Auto.
    EXPECT_EQ(RendererChoice::Parse("GPU"), std::nullopt);
    EXPECT_EQ(RendererChoice::Parse(""), std::nullopt);
}

TEST(RendererChoice, TellsCpuOpenGlFromAGpu) {
    for (const char* cpu : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer", "SWRAST"})
        EXPECT_TRUE(RendererChoice::IsCpuOpenGl(cpu)) << cpu;
    // The AMD name contains "LLVM" just as the llvmpipe one does, so that word alone must not mark
    // a CPU driver. An empty name counts as not CPU.
    for (const char* gpu :
         {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "AMD Radeon RX 6600 (navi23, LLVM 15.0.6)",
          "NVIDIA GeForce GTX 1060/PCIe/SSE2", ""})
        EXPECT_FALSE(RendererChoice::IsCpuOpenGl(gpu)) << gpu;
}

struct FitCase {
    int width, height, usableWidth, usableHeight;
    int expectedWidth, expectedHeight;
};

TEST(SdlWindowFit, ShrinksToTheDisplayInItsProportions) {
    // The smaller of the two ratios scales both sides, and never above 1. For 1366x728 the ratios
    // are 1.067 and 0.91, so 1280x800 becomes 1164.8x728, cut down to 1164x728. A usable size of
    // 0x0 leaves the window as it was.
    for (const FitCase& c :
         {FitCase{1280, 800, 1920, 1050, 1280, 800}, FitCase{1280, 800, 1280, 800, 1280, 800},
          FitCase{1280, 800, 1024, 738, 1024, 640}, FitCase{1280, 800, 1366, 728, 1164, 728},
          FitCase{1280, 800, 800, 1240, 800, 500}, FitCase{1280, 800, 0, 0, 1280, 800}}) {
        const auto [w, h] = SdlWindow::FitSize(c.width, c.height, c.usableWidth, c.usableHeight);
        EXPECT_EQ(w, c.expectedWidth) << c.usableWidth << "x" << c.usableHeight;
        EXPECT_EQ(h, c.expectedHeight) << c.usableWidth << "x" << c.usableHeight;
    }
}

} // namespace
