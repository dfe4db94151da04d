/*
 * Computes what a row or column asks of its parent and places its children, one axis at a time.
 * ChildSizes gives one child's wishes, Totals combines them, and SetChildrenAlongAxis shares the
 * group's real size out using both. Along the main axis sizes add up; across it the largest child
 * decides.
 */
#include "platform/gui/HorizontalOrVerticalLayoutGroup.h"

#include "platform/gui/LayoutUtility.h"
#include "platform/gui/RectTransform.h"

#include <algorithm>

namespace Quillane {

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child,
                                                                                   int axis) const {
    Sizes sizes;
    if (_control[axis]) {
        sizes = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
                 LayoutUtility::GetFlexibleSize(child, axis)};
    } else {
        // A child the group does not size asks for exactly what it has, so short room never
        // shrinks its slot.
        float current = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
        sizes = {current, current, 0};
    }
    if (_forceExpand[axis]) sizes.flexible = std::max(sizes.flexible, 1.f);
    return sizes;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::Totals(int axis) const {
    float pad = paddingAlong(axis);
    Sizes total{pad, pad, 0};
    auto children = rectChildren();
    for (auto* child : children) {
        Sizes sizes = ChildSizes(*child, axis);
        if (AcrossMainAxis(axis)) {
            total.min = std::max(total.min, sizes.min + pad);
            total.preferred = std::max(total.preferred, sizes.preferred + pad);
            total.flexible = std::max(total.flexible, sizes.flexible);
        } else {
            total.min += sizes.min + _spacing;
            total.preferred += sizes.preferred + _spacing;
            total.flexible += sizes.flexible;
        }
    }
    // The loop added a gap after each child, one too many: padding 10, two children of 30 and
    // spacing 5 make 10 + 35 + 35 - 5 = 75.
    if (!AcrossMainAxis(axis) && !children.empty()) {
        total.min -= _spacing;
        total.preferred -= _spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    float size = ownSize(axis);
    float alignment = alignmentOnAxis(axis);
    auto children = rectChildren();
    auto current = [axis](RectTransform& child) {
        return axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
    };
    if (AcrossMainAxis(axis)) {
        float inner = size - paddingAlong(axis);
        for (auto* child : children) {
            Sizes sizes = ChildSizes(*child, axis);
            // With inner 100, min 20 and preferred 60, an inflexible child gets 60 and a flexible
            // one 100. The inner max keeps the upper bound from falling below the lower, which
            // std::clamp requires.
            float required = std::clamp(inner, sizes.min,
                                        std::max(sizes.min, sizes.flexible > 0 ? size : sizes.preferred));
            float start = GetStartOffset(axis, required);
            if (_control[axis])
                SetChildAlongAxis(*child, axis, start, required);
            else
                SetChildAlongAxis(*child, axis, start + (required - current(*child)) * alignment);
        }
        return;
    }
    Sizes total = Totals(axis);
    float position = axis == 0 ? padding().left : padding().top;
    float flexibleShare = 0;
    float surplus = size - total.preferred;
    if (surplus > 0) {
        // With no flexible child the surplus stays empty and the whole block is aligned in it;
        // this branch also avoids dividing by zero.
        if (total.flexible == 0)
            position = GetStartOffset(axis, total.preferred - paddingAlong(axis));
        else
            flexibleShare = surplus / total.flexible;
    }
    // Between the minimum and the preferred sizes when the room is short.
    float minToPreferred = 0;
    if (total.min != total.preferred)
        minToPreferred = Mathf::Clamp01((size - total.min) / (total.preferred - total.min));
    for (auto* child : children) {
        Sizes sizes = ChildSizes(*child, axis);
        // A surplus of 60 over flexible sizes 1 and 2 adds 20 and 40. With totals of 100 to 200
        // and a size of 150, each child lands halfway between its minimum and preferred sizes.
        float childSize =
            Mathf::Lerp(sizes.min, sizes.preferred, minToPreferred) + sizes.flexible * flexibleShare;
        if (_control[axis])
            SetChildAlongAxis(*child, axis, position, childSize);
        else
            SetChildAlongAxis(*child, axis, position + (childSize - current(*child)) * alignment);
        position += childSize + _spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    // Widths go first, so a child whose height depends on its width is asked for it after the new
    // width is set.
    SetChildrenAlongAxis(0);
    SetChildrenAlongAxis(1);
}

} // namespace Quillane
