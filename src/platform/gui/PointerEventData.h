#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Quillane {

class GameObject;

// The pointer as the event system hands it to handlers. Positions are screen pixels, y up.
struct PointerEventData {
    Vector2 position;
    Vector2 delta;                   // since the last frame
    Vector2 pressPosition;           // where the press began
    Ref<GameObject> pointerEnter;    // what the pointer is over
    Ref<GameObject> pointerPress;    // what took the press (a down handler), if any
    Ref<GameObject> rawPointerPress; // what was hit at the press
    Ref<GameObject> pointerDrag;     // what takes the drag, if any
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0;
    // Set by a handler to stop the event going further.
    bool used = false;
};

} // namespace Quillane
