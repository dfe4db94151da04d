/*
 * Gives layout groups the shared arithmetic for choosing children, finding where content starts
 * and writing a child's place. A group collects its children, asks for the start offset on an
 * axis, then sets each child along that axis. Distances run from the top-left corner here and are
 * turned into y-up anchored positions only when written.
 */
#include "platform/gui/LayoutGroup.h"

#include "platform/gui/LayoutUtility.h"
#include "platform/gui/RectTransform.h"

namespace Quillane {

RectTransform& LayoutGroup::rectTransform() const {
    return static_cast<RectTransform&>(transform());
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> children;
    auto& self = transform();
    for (int i = 0; i < self.childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(&self.GetChild(i));
            child && LayoutUtility::TakesPart(*child))
            children.push_back(child);
    return children;
}

float LayoutGroup::ownSize(int axis) const {
    Vector2 size = rectTransform().size();
    return axis == 0 ? size.x : size.y;
}

float LayoutGroup::alignmentOnAxis(int axis) const {
    return axis == 0 ? AnchorColumn(_childAlignment) : AnchorRow(_childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    // Width 200 with 10 of padding on both sides and content of 100 leaves 80; an alignment of 0.5
    // starts the content at 10 + 40 = 50.
    float surplus = ownSize(axis) - (requiredSpaceWithoutPadding + paddingAlong(axis));
    return (axis == 0 ? _padding.left : _padding.top) + surplus * alignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    Vector2 corner{0, 1};
    if (child.anchorMin() != corner || child.anchorMax() != corner) child.SetAnchors(corner, corner);
    Vector2 sizeDelta = child.sizeDelta();
    if (size >= 0) (axis == 0 ? sizeDelta.x : sizeDelta.y) = size;
    if (sizeDelta != child.sizeDelta()) child.SetSizeDelta(sizeDelta);
    // With both anchors on one point the size delta is the whole size, so the pivot's distance
    // from the edge follows from it. At position 10, height 40 and pivot 0.5, y becomes -10 - 20 =
    // -30.
    float own = axis == 0 ? sizeDelta.x : sizeDelta.y;
    Vector2 anchored = child.anchoredPosition();
    if (axis == 0)
        anchored.x = position + own * child.pivot().x;
    else
        anchored.y = -position - own * (1 - child.pivot().y);
    if (anchored != child.anchoredPosition()) child.SetAnchoredPosition(anchored);
}

} // namespace Quillane
