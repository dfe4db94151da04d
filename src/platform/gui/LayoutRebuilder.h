#pragma once

namespace Quillane {

class RectTransform;

// Runs the layout of a GUI branch: size fitters from the leaves up, then layout groups from the
// top down. Canvases do it before each draw and raycast; call it to read positions at once.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

} // namespace Quillane
