/*
 * Computes sizes, size deltas and on-screen corner counts for GUI rectangles. The sizing functions
 * write to the rectangle through its current anchors, except the parent fit, which sets the
 * anchors first. Both visibility tests rest on one corner count and answer false for an inactive
 * object.
 */
#include "ui/RectTransformExtensions.h"

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"

namespace Quillane::RectTransformExtensions {

void HeightControlsWidth(RectTransform& rect, float aspect) {
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rect.rect().height * aspect);
}

void WidthControlsHeight(RectTransform& rect, float aspect) {
    if (aspect <= 0.0f) return;
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect.rect().width / aspect);
}

void FitInParent(RectTransform& rect, float aspect, bool envelope) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetAnchoredPosition({0, 0});
    const Vector2 parent = GetParentSize(rect);
    // With the anchors on the parent's corners, a size delta is the difference from the parent's
    // size. For a 200 by 100 parent and aspect 1, 100 < 200 holds: fitting sets the width delta to
    // -100, giving 100 by 100, while enveloping sets the height delta to 100, giving 200 by 200.
    if ((parent.y * aspect < parent.x) != envelope) {
        rect.SetSizeDelta({parent.y * aspect - parent.x, 0});
    } else if (aspect > 0.0f) {
        rect.SetSizeDelta({0, parent.x / aspect - parent.y});
    }
}

Vector2 GetParentSize(const RectTransform& rect) {
    const RectTransform* parent = rect.parentRect();
    return parent ? parent->size() : Vector2{};
}

float GetSizeDeltaToProduceSize(const RectTransform& rect, float size, RectTransform::Axis axis) {
    // Without a parent rectangle the size is 0, so the requested size comes back unchanged.
    const Vector2 parent = GetParentSize(rect);
    if (axis == RectTransform::Axis::Horizontal)
        return size - parent.x * (rect.anchorMax().x - rect.anchorMin().x);
    return size - parent.y * (rect.anchorMax().y - rect.anchorMin().y);
}

int CountCornersVisibleFrom(RectTransform& rect, const Camera* camera) {
    const Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    int visible = 0;
    for (Vector2 corner : rect.GetWorldCorners()) {
        const Vector2 point = camera ? camera->WorldToScreenPoint(Vector3(corner)).xy() : corner;
        if (screen.Contains(point)) ++visible;
    }
    return visible;
}

bool IsFullyVisibleFrom(RectTransform& rect, const Camera* camera) {
    return rect.gameObject().activeInHierarchy() && CountCornersVisibleFrom(rect, camera) == 4;
}

bool IsVisibleFrom(RectTransform& rect, const Camera* camera) {
    return rect.gameObject().activeInHierarchy() && CountCornersVisibleFrom(rect, camera) >= 1;
}

} // namespace Quillane::RectTransformExtensions
