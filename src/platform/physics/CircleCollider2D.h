#pragma once

#include "platform/physics/Collider2D.h"

namespace Quillane {

// A circle of radius (local units) around the offset; under a non-uniform scale the larger axis
// scale sets its world radius.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    std::vector<ColliderShape> LocalShapes() const override;

private:
    float _radius = 0.5f;
};

} // namespace Quillane
