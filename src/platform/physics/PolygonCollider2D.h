#pragma once

#include "platform/physics/Collider2D.h"

namespace Quillane {

// A simple polygon (local points, either winding, convex or not) moved by the offset. A unit square
// at first.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return _points; }
    void SetPoints(std::vector<Vector2> points);

protected:
    std::vector<ColliderShape> LocalShapes() const override;

private:
    std::vector<Vector2> _points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

} // namespace Quillane
