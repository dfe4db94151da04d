#pragma once

#include "platform/physics/Collider2D.h"

namespace Quillane {

// A rectangle of size (local units) around the offset.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return _size; }
    void SetSize(Vector2 size);

protected:
    std::vector<ColliderShape> LocalShapes() const override;

private:
    Vector2 _size{1, 1};
};

} // namespace Quillane
