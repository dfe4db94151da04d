#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Quillane {

class ReadStoryManager;

// Turns the page when the pointer is dragged across the screen and let go: to the left the next page,
// to the right the one before. A move no longer than m_swipeMinDistance, or one as tall as it is wide,
// turns nothing.
class ReadAloudSwipe : public Component {
public:
    enum class Direction { None, Previous, Next };

    float m_swipeMinDistance = 100; // screen units
    Ref<ReadStoryManager> _manager;

    // What a drag from press to release asks for.
    Direction DirectionOf(Vector2 press, Vector2 release) const;

protected:
    void Update() override;

private:
    Vector2 _press;
    bool _pressed = false;
};

} // namespace Quillane
