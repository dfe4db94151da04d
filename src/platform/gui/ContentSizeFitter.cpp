/*
 * Sets an object's width and then its height to the minimum or preferred size LayoutUtility
 * reports, leaving unconstrained axes alone.
 */
#include "platform/gui/ContentSizeFitter.h"

#include "platform/gui/LayoutUtility.h"
#include "platform/gui/RectTransform.h"

namespace Quillane {

void ContentSizeFitter::SetLayout() {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    if (!rect) return;
    for (int axis = 0; axis < 2; ++axis) {
        if (_fit[axis] == FitMode::Unconstrained) continue;
        // Queried inside the loop, so the height is worked out after the new width has been
        // applied.
        float size = _fit[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                    : LayoutUtility::GetPreferredSize(*rect, axis);
        auto which = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
        float current = axis == 0 ? rect->size().x : rect->size().y;
        if (current != size) rect->SetSizeWithCurrentAnchors(which, size);
    }
}

} // namespace Quillane
