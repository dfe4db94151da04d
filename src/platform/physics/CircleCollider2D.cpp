/*
 * Describes a circle as one piece with a center and a radius.
 */
#include "platform/physics/CircleCollider2D.h"

namespace Quillane {

void CircleCollider2D::SetRadius(float radius) {
    _radius = radius;
    MarkShapeChanged();
}

std::vector<ColliderShape> CircleCollider2D::LocalShapes() const {
    // A piece with radius 0 would count as a polygon, here one without points.
    if (_radius <= 0) return {};
    return {ColliderShape{{}, offset(), _radius}};
}

} // namespace Quillane
