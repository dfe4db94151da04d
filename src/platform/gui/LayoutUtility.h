#pragma once

namespace Quillane {

class RectTransform;

// The sizes an object asks for, from its ILayoutElement components (the highest priority with an
// opinion wins, the largest among equals); 0 when none has one. Axis 0 across, 1 up.
class LayoutUtility {
public:
    static float GetMinSize(RectTransform& rect, int axis);
    // Never less than the minimum.
    static float GetPreferredSize(RectTransform& rect, int axis);
    static float GetFlexibleSize(RectTransform& rect, int axis);
    // Inactive objects and those whose LayoutElement says ignoreLayout are left out of layouts.
    static bool TakesPart(RectTransform& rect);
};

} // namespace Quillane
