/*
 * Turns anchors, pivot, size delta and anchored position into a local position on the Transform,
 * and back into corners and bounds. Setters first take in a move made directly on the Transform,
 * then change their field, then write the result down the hierarchy. The last written position is
 * kept beside the anchored one, and the difference between it and the current local position is
 * how an outside move is noticed. Sizes are computed on demand up the parent chain, while
 * positions are only as fresh as the last write.
 */
#include "platform/gui/RectTransform.h"

#include <algorithm>

namespace Quillane {

namespace {

Vector2 Scale(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

float& Along(Vector2& v, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? v.x : v.y;
}

} // namespace

RectTransform* RectTransform::parentRect() const {
    return dynamic_cast<RectTransform*>(parent());
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
}

Vector2 RectTransform::size() const {
    // Without a parent rectangle the anchors contribute nothing and the size is the size delta
    // alone.
    Vector2 parentSize = parentRect() ? parentRect()->size() : Vector2{};
    return Scale(_anchorMax - _anchorMin, parentSize) + _sizeDelta;
}

Vector2 RectTransform::AnchorReference() const {
    auto* p = parentRect();
    if (!p) return {};
    Rect pr = p->rect();
    // When the anchors are apart, the pivot picks the point between them. For a parent 400 wide
    // with pivot 0.5, anchors 0 and 1 and an own pivot of 0.5 give -200 + 0.5 * 400 = 0.
    Vector2 anchor = _anchorMin + Scale(_anchorMax - _anchorMin, _pivot);
    return Vector2{pr.x, pr.y} + Scale(anchor, pr.size());
}

Vector2 RectTransform::anchoredPosition() const {
    // Before the first write there is no position to compare with, so the stored value stands.
    if (!_hasWritten) return _anchoredPosition;
    return _anchoredPosition + (localPosition().xy() - _written);
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Scale(_sizeDelta, _pivot);
}
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Scale(_sizeDelta, Vector2::one - _pivot);
}

// Must run before a field changes. Resetting the written position along with the anchored one
// keeps the same move from being added twice.
void RectTransform::AdoptTransformMove() {
    _anchoredPosition = anchoredPosition();
    _written = localPosition().xy();
}

void RectTransform::Changed() {
    ApplyToHierarchy();
}

void RectTransform::SetAnchorMin(Vector2 value) {
    AdoptTransformMove();
    _anchorMin = value;
    Changed();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    AdoptTransformMove();
    _anchorMax = value;
    Changed();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    AdoptTransformMove();
    _anchorMin = min;
    _anchorMax = max;
    Changed();
}

void RectTransform::SetPivot(Vector2 value) {
    AdoptTransformMove();
    _pivot = value;
    Changed();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    // The new value replaces any pending outside move; marking the current local position as
    // written makes the adoption in ApplyToTransform add zero.
    _anchoredPosition = value;
    _written = localPosition().xy();
    _hasWritten = true;
    // Children depend on this rectangle's size and pivot, not on its place, so they need no
    // rewrite here.
    ApplyToTransform();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    AdoptTransformMove();
    _sizeDelta = value;
    Changed();
}

void RectTransform::SetOffsetMin(Vector2 value) {
    AdoptTransformMove();
    // Moves the lower-left corner and leaves the upper-right one in place. With size delta 100,
    // pivot 0.5 and anchored position 0, setting -30 gives offset 20, size delta 80 and position
    // 10, so the corners are at -30 and 50.
    Vector2 offset = value - offsetMin();
    _sizeDelta -= offset;
    _anchoredPosition += Scale(offset, Vector2::one - _pivot);
    Changed();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    AdoptTransformMove();
    Vector2 offset = value - offsetMax();
    _sizeDelta += offset;
    _anchoredPosition += Scale(offset, _pivot);
    Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float value) {
    AdoptTransformMove();
    Vector2 parentSize = parentRect() ? parentRect()->size() : Vector2{};
    Vector2 anchorSpan = _anchorMax - _anchorMin;
    // The anchors already supply part of the size: for 300 in a parent of 400 with an anchor span
    // of 0.5, the delta is 300 - 200 = 100.
    Along(_sizeDelta, axis) = value - Along(parentSize, axis) * Along(anchorSpan, axis);
    Changed();
}

void RectTransform::Stretch() {
    AdoptTransformMove();
    _anchorMin = Vector2::zero;
    _anchorMax = Vector2::one;
    _sizeDelta = Vector2::zero;
    _anchoredPosition = Vector2::zero;
    Changed();
}

void RectTransform::ApplyToTransform() {
    AdoptTransformMove();
    Vector3 local = localPosition();
    Vector2 target = AnchorReference() + _anchoredPosition;
    // Depth isn't part of the layout and is carried over.
    SetLocalPosition({target.x, target.y, local.z});
    _written = target;
    _hasWritten = true;
}

// The parent is written before its children. A child that is not a RectTransform is skipped
// together with what lies below it.
void RectTransform::ApplyToHierarchy() {
    ApplyToTransform();
    for (int i = 0; i < childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(&GetChild(i))) child->ApplyToHierarchy();
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() {
    // Ancestors first, so a parent resized since the last layout pass is accounted for.
    std::vector<RectTransform*> chain;
    for (auto* t = this; t; t = t->parentRect())
        chain.push_back(t);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->ApplyToTransform();
    Rect r = rect();
    return {LocalToWorld(Vector2{r.xMin(), r.yMin()}), LocalToWorld(Vector2{r.xMin(), r.yMax()}),
            LocalToWorld(Vector2{r.xMax(), r.yMax()}), LocalToWorld(Vector2{r.xMax(), r.yMin()})};
}

Rect RectTransform::worldRect() {
    auto corners = GetWorldCorners();
    // Under rotation any corner can be the outermost, so all four are compared.
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (auto& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 RectTransform::WorldToLocal(Vector2 world) {
    return Transform::WorldToLocal(Vector3{world}).xy();
}
Vector2 RectTransform::LocalToWorld(Vector2 local) {
    return Transform::LocalToWorld(Vector3{local}).xy();
}

bool RectTransform::ContainsWorldPoint(Vector2 world) {
    // Called for its effect: it rewrites this transform and its ancestors, so the conversion below
    // uses current positions.
    GetWorldCorners();
    return rect().Contains(WorldToLocal(world));
}

} // namespace Quillane
