#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/PositionAndScaleData.h"

namespace Quillane {

class Image;
class PositionAndScaleTween;
class SquashBump;

// The costume piece won, shown small where the opened gift settles, then flown to the burrow.
class DownIcon : public Component {
public:
    Ref<SquashBump> downObject;
    Ref<PositionAndScaleTween> downObjectPositionTween;
    Ref<Image> unlockedObjectSpriteRenderer;
    PositionAndScaleData downObjectPosition; // its rest placement, where the opened gift settles

    // Back to the rest placement, hidden.
    void Reset();
    // Shown at its place with a bump.
    void Show();
};

} // namespace Quillane
