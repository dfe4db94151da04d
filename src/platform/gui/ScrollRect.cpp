/*
 * Scrolls a content rectangle behind a view by dragging, inertia and a pull back to the edges.
 * Drag events place the content relative to where the press began, and LateUpdate moves it once
 * the pointer lets go. Both measure how far the content has left the view with CalculateOffset,
 * and both write through SetContentAnchoredPosition, which holds disabled axes still and reports
 * changes. Bounds are compared in the view's local units.
 */
#include "platform/gui/ScrollRect.h"

#include "platform/core/Time.h"
#include "platform/gui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Quillane {

namespace {

float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

} // namespace

RectTransform& ScrollRect::viewRect() const {
    return _viewport ? *_viewport.get() : static_cast<RectTransform&>(transform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    Rect r = viewRect().rect();
    return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    auto* content = _content.get();
    // Without content the bounds equal the view's, so there is nothing to correct and no room to
    // scroll.
    if (!content) return ViewBounds();
    auto& view = viewRect();
    auto corners = content->GetWorldCorners();
    Vector2 min = view.WorldToLocal(corners[0]), max = min;
    for (auto& corner : corners) {
        Vector2 p = view.WorldToLocal(corner);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    // Content smaller than the view behaves as if it were the view's size, around its pivot.
    Bounds viewBounds = ViewBounds();
    Vector2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float size = Axis(max, axis) - Axis(min, axis);
        float viewSize = Axis(viewBounds.max, axis) - Axis(viewBounds.min, axis);
        if (size < viewSize) {
            // With a view of 100, content of 60 and a vertical pivot of 1, all 40 are added below,
            // so a short list rests against the top.
            float grow = viewSize - size;
            Axis(min, axis) -= grow * Axis(pivot, axis);
            Axis(max, axis) += grow * (1 - Axis(pivot, axis));
        }
    }
    return {min, max};
}

// Returns the correction that would bring the content back over the view if it were first moved by
// delta. With a view of 0..100 and content of -50..150, a delta of 70 puts the low edge at 20 and
// gives -20. ContentBounds is at least as large as the view, so an axis can't have a gap at both
// ends.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted) return offset;
    Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    const bool enabled[2] = {_horizontal, _vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        float min = Axis(content.min, axis) + Axis(delta, axis);
        float max = Axis(content.max, axis) + Axis(delta, axis);
        if (min > Axis(view.min, axis))
            Axis(offset, axis) = Axis(view.min, axis) - min;
        else if (max < Axis(view.max, axis))
            Axis(offset, axis) = Axis(view.max, axis) - max;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    auto* content = _content.get();
    if (!content) return;
    Vector2 current = content->anchoredPosition();
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    // Listeners are told only of a real change, and after the write, so the value they get matches
    // the new place.
    if (position != current) {
        content->SetAnchoredPosition(position);
        onValueChanged.Invoke(normalizedPosition());
    }
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float sign = overStretching < 0 ? -1.f : 1.f;
    // The result grows ever more slowly and stays below the view size. In a view of 100, an
    // overshoot of 20 shows as about 9.9 and one of 100 as about 35.5.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A press stops content that is still gliding, even if no drag follows.
    _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !_content) return;
    // From the press, so the content stays under the finger once the drag threshold is passed.
    _pointerStartLocal = viewRect().WorldToLocal(eventData.pressPosition);
    _contentStartPosition = _content->anchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || !isActiveAndEnabled() || !_content) return;
    Vector2 pointerDelta = viewRect().WorldToLocal(eventData.position) - _pointerStartLocal;
    // Computed from the start of the drag rather than added up per event, so resistance from an
    // earlier event doesn't build up.
    Vector2 position = _contentStartPosition + pointerDelta;
    Vector2 offset = CalculateOffset(position - _content->anchoredPosition());
    // This puts the content at the edge; the elastic case below then lets it pass by the reduced
    // amount. The offset points back into the view, hence the subtraction.
    position += offset;
    if (_movementType == MovementType::Elastic) {
        Bounds view = ViewBounds();
        for (int axis = 0; axis < 2; ++axis)
            if (Axis(offset, axis) != 0)
                Axis(position, axis) -=
                    RubberDelta(Axis(offset, axis), Axis(view.max, axis) - Axis(view.min, axis));
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // The velocity is kept, and LateUpdate carries the content on with it.
    _dragging = false;
}

void ScrollRect::LateUpdate() {
    auto* content = _content.get();
    if (!content) return;
    // Unscaled time keeps scrolling alive while game time is slowed or stopped.
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (!_dragging && (offset != Vector2{} || _velocity != Vector2{})) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = Axis(_velocity, axis);
            if (_movementType == MovementType::Elastic && Axis(offset, axis) != 0) {
                // Back to the edge within about elasticity seconds.
                float target = Axis(position, axis) + Axis(offset, axis);
                // The share of the remaining distance to cover this frame. With elasticity 0.1 and
                // a frame of 0.02 it is 0.2, so 50 units become 40.
                float step = dt > 0 && _elasticity > 0 ? std::min(1.f, dt / _elasticity) : 1;
                Axis(position, axis) = Mathf::Lerp(Axis(position, axis), target, step);
                // Moving by a share of the rest would not quite arrive, so the last half unit is
                // closed at once.
                if (std::fabs(Axis(position, axis) - target) < 0.5f) Axis(position, axis) = target;
                speed = 0;
            } else if (_inertia) {
                // The rate is the part of the speed left after one second, whatever the frame
                // rate: at 0.25, half a second halves it.
                speed *= std::pow(_decelerationRate, dt);
                if (std::fabs(speed) < 1) speed = 0;
                Axis(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        if (_movementType == MovementType::Clamped) {
            // Tests the place about to be written, so the content stops at the edge in this same
            // frame and loses its speed on the axis that hit.
            Vector2 clamp = CalculateOffset(position - content->anchoredPosition());
            position += clamp;
            if (clamp.x != 0) _velocity.x = 0;
            if (clamp.y != 0) _velocity.y = 0;
        }
        SetContentAnchoredPosition(position);
    }
    if (_dragging && _inertia && dt > 0) {
        Vector2 position = content->anchoredPosition();
        // Without a previous position the speed counts as zero, rather than as a jump from an
        // unset point.
        Vector2 speed = (position - (_hasPrevious ? _previousPosition : position)) / dt;
        // Blending evens out jerky pointer movement; a frame of 0.02 takes one fifth of the new
        // speed.
        _velocity = Vector2::Lerp(_velocity, speed, std::min(1.f, dt * 10));
    }
    _previousPosition = content->anchoredPosition();
    _hasPrevious = true;
}

Vector2 ScrollRect::normalizedPosition() {
    Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        float room = (Axis(content.max, axis) - Axis(content.min, axis)) -
                     (Axis(view.max, axis) - Axis(view.min, axis));
        // Zero is the left or bottom end and one the right or top. With a view of 0..100 and
        // content of -50..250 the room is 200 and the result 50 / 200 = 0.25. Content that only
        // just fills the view has no room, and the check avoids dividing by zero.
        Axis(result, axis) = room <= 0 ? 0 : (Axis(view.min, axis) - Axis(content.min, axis)) / room;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    auto* content = _content.get();
    if (!content) return;
    Bounds view = ViewBounds();
    Bounds bounds = ContentBounds();
    Vector2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float room =
            (Axis(bounds.max, axis) - Axis(bounds.min, axis)) - (Axis(view.max, axis) - Axis(view.min, axis));
        // The inverse of normalizedPosition: 0.25 of a room of 200 puts the content's low edge at
        // -50. The value isn't limited to 0..1, so one outside it places the content past an edge.
        float wantedMin = Axis(view.min, axis) - Axis(value, axis) * room;
        Axis(position, axis) += wantedMin - Axis(bounds.min, axis);
    }
    SetContentAnchoredPosition(position);
}

} // namespace Quillane
