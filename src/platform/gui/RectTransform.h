#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

#include <array>

namespace Quillane {

// The Transform of a GUI object: a rectangle laid out in its parent's rectangle. GUI units are
// canvas units, x right and y up as the anchors read ((0, 0) is the parent's bottom-left corner);
// the world of a screen canvas is the screen in pixels with the origin at the bottom-left.
// The local position is the pivot's place in the parent (so rotation and scale apply around the
// pivot); a move made through SetLocalPosition is taken into the anchored position.
// Make GUI objects with GameObject::CreateWithTransform<RectTransform>(name).
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return _anchorMin; }
    Vector2 anchorMax() const { return _anchorMax; }
    Vector2 pivot() const { return _pivot; }
    Vector2 anchoredPosition() const;
    Vector2 sizeDelta() const { return _sizeDelta; }
    // The lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;

    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetSizeDelta(Vector2 value);
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Sets the size on one axis whatever the anchors are.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Fills the parent: anchors at its corners, no offsets.
    void Stretch();

    // The rectangle in local units, relative to the pivot.
    Rect rect() const;
    Vector2 size() const;
    // The parent's RectTransform, or null at the top of a GUI tree.
    RectTransform* parentRect() const;

    // Corners in canvas world units (screen pixels, y up): bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> GetWorldCorners();
    // The axis-aligned bounds of the world corners.
    Rect worldRect();
    // A world point (screen pixels, y up) in local units relative to the pivot.
    using Transform::LocalToWorld;
    using Transform::WorldToLocal;
    Vector2 WorldToLocal(Vector2 world);
    Vector2 LocalToWorld(Vector2 local);
    bool ContainsWorldPoint(Vector2 world);

    // Writes the layout into the Transform; called by setters, by canvases before drawing and by
    // parents whose rectangle changed.
    void ApplyToTransform();
    void ApplyToHierarchy();

private:
    // The pivot's place in the parent's local units, given the anchors.
    Vector2 AnchorReference() const;
    // Catches up with a move made on the Transform since the last write.
    void AdoptTransformMove();
    void Changed();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{0, 0};
    Vector2 _sizeDelta{100, 100};
    Vector2 _written{0, 0};
    bool _hasWritten = false;
    // The parent seen last and what it is as a RectTransform: sizes ask for it up the whole chain.
    mutable Ref<Transform> _parentSeen;
    mutable RectTransform* _parentRect = nullptr;
};

} // namespace Quillane
