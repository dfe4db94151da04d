#pragma once

#include "platform/core/Component.h"
#include "platform/gui/ILayoutElement.h"
#include "platform/gui/RectOffset.h"
#include "platform/gui/TextAnchor.h"

#include <vector>

namespace Quillane {

class RectTransform;

// Places the children of its object (those taking part in layout). Axis 0 runs left to right,
// axis 1 top to bottom; positions are measured from the padded top-left corner.
class LayoutGroup : public Component, public ILayoutElement {
public:
    RectOffset padding() const { return _padding; }
    void SetPadding(RectOffset padding) { _padding = padding; }
    TextAnchor childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }

    virtual void SetLayout() = 0;

protected:
    RectTransform& rectTransform() const;
    std::vector<RectTransform*> rectChildren() const;
    float ownSize(int axis) const;
    float paddingAlong(int axis) const { return axis == 0 ? _padding.horizontal() : _padding.vertical(); }
    // Where content of that size (without padding) starts on the axis, given the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float alignmentOnAxis(int axis) const;
    // Anchors the child to the top-left corner and places it (and sizes it when size >= 0).
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size = -1);

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

} // namespace Quillane
