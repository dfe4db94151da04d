#pragma once

#include "platform/core/Math.h"

namespace Quillane {

class GameObject;

// Finds what lies under a screen point outside the canvases (world sprites with colliders); the
// event system asks these after every canvas, in the order they were added.
class IEventRaycaster {
public:
    virtual ~IEventRaycaster() = default;
    virtual GameObject* Raycast(Vector2 screenPoint) = 0;
};

} // namespace Quillane
