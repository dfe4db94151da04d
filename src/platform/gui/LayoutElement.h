/*
 * Holds hand-set sizes per axis (0 width, 1 height) that LayoutUtility reads through
 * ILayoutElement, while the ignore flag takes the object out of its parent's layout.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/gui/ILayoutElement.h"

namespace Quillane {

// Sizes set by hand for layout groups, over what the object's graphics ask (negative: not set).
class LayoutElement : public Component, public ILayoutElement {
public:
    bool ignoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { _ignoreLayout = ignore; }
    void SetMinSize(float width, float height) { _min[0] = width, _min[1] = height; }
    void SetPreferredSize(float width, float height) { _preferred[0] = width, _preferred[1] = height; }
    void SetFlexibleSize(float width, float height) { _flexible[0] = width, _flexible[1] = height; }

    float minSize(int axis) override { return _min[axis]; }
    float preferredSize(int axis) override { return _preferred[axis]; }
    float flexibleSize(int axis) override { return _flexible[axis]; }
    // LayoutUtility lets the higher priority win outright, so a size set here replaces a larger
    // one from a component of priority 0.
    int layoutPriority() override { return 1; }

private:
    bool _ignoreLayout = false;
    // A negative entry is skipped on its own, so a width can be set while the height is still left
    // to other components.
    float _min[2] = {-1, -1};
    float _preferred[2] = {-1, -1};
    float _flexible[2] = {-1, -1};
};

} // namespace Quillane
