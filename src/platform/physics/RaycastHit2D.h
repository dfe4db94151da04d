#pragma once

#include "platform/core/Math.h"

namespace Quillane {

class Collider2D;

// What a ray met first; no collider when it met nothing (explicit bool false).
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;

    explicit operator bool() const { return collider != nullptr; }
};

} // namespace Quillane
