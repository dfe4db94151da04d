/*
 * Describes a rectangle as one polygon of four corners.
 */
#include "platform/physics/BoxCollider2D.h"

namespace Quillane {

void BoxCollider2D::SetSize(Vector2 size) {
    _size = size;
    MarkShapeChanged();
}

std::vector<ColliderShape> BoxCollider2D::LocalShapes() const {
    // Size 2x4 at offset (1, 0) gives (0, -2), (2, -2), (2, 2), (0, 2), counter-clockwise.
    const Vector2 h = _size / 2;
    const Vector2 c = offset();
    return {ColliderShape{
        {c + Vector2{-h.x, -h.y}, c + Vector2{h.x, -h.y}, c + Vector2{h.x, h.y}, c + Vector2{-h.x, h.y}}}};
}

} // namespace Quillane
