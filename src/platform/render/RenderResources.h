#pragma once

namespace Quillane {

// Teaches Resources to load the render module's assets from the content tree:
// Texture (".png", ".svg" at its own size), SvgImage (".svg") and Sprite (".svg" drawn at the size
// it covers on screen, else ".png"; 100 pixels per unit, centred pivot).
class RenderResources {
public:
    // Safe to call more than once; the render system calls it when it starts.
    static void RegisterLoaders();
};

} // namespace Quillane
