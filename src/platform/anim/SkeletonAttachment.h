#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace Quillane {

// A picture a slot can show, placed relative to the slot's bone.
struct SkeletonAttachment {
    std::string name;
    Sprite sprite;
    Vector2 position;
    float rotation = 0;
    Vector2 scale{1, 1};
};

} // namespace Quillane
