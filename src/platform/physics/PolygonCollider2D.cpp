/*
 * Stores a polygon's points and hands them out, shifted by the offset, as convex pieces.
 */
#include "platform/physics/PolygonCollider2D.h"

#include "platform/physics/ConvexPieces.h"

namespace Quillane {

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    _points = std::move(points);
    MarkShapeChanged();
}

std::vector<ColliderShape> PolygonCollider2D::LocalShapes() const {
    std::vector<Vector2> moved;
    moved.reserve(_points.size());
    for (Vector2 p : _points)
        moved.push_back(p + offset());
    // Box2D polygon shapes must be convex, so a concave outline has to become several shapes.
    std::vector<ColliderShape> shapes;
    for (auto& piece : ConvexPieces(std::move(moved)))
        shapes.push_back(ColliderShape{std::move(piece)});
    return shapes;
}

} // namespace Quillane
