#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/gui/EventHandlers.h"

namespace Quillane {

class RectTransform;

// Moves its content inside a viewport (its own rectangle when none is given) as the pointer drags
// it, horizontally and/or vertically. After a release the content glides on and slows down
// (inertia). Clamped stops the content at the viewport's edges, Elastic lets it go past and pulls it
// back, Unrestricted lets it go anywhere.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const { return _content.get(); }
    void SetContent(RectTransform* content) { _content = content; }
    RectTransform* viewport() const { return _viewport.get(); }
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    bool horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    MovementType movementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    float elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    // The share of the speed kept after one second.
    float decelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = Mathf::Clamp01(rate); }

    Vector2 velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }
    // 0 at the left/bottom end, 1 at the right/top end.
    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 position);

    Event<Vector2> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
    };
    RectTransform& viewRect() const;
    // The content's bounds in the viewport's local units, grown to the viewport's size when smaller.
    Bounds ContentBounds() const;
    Bounds ViewBounds() const;
    // How far the content must move so that moving it by delta leaves no gap at the edges.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    static float RubberDelta(float overStretching, float viewSize);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;

    Vector2 _velocity;
    bool _dragging = false;
    Vector2 _pointerStartLocal;
    Vector2 _contentStartPosition;
    Vector2 _previousPosition;
    bool _hasPrevious = false;
};

} // namespace Quillane
