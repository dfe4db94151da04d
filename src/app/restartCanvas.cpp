/*
 * Updates the layout of the canvas on its own object at start, if there is one.
 */
#include "app/restartCanvas.h"

#include "platform/gui/Canvas.h"

namespace Quillane {

void restartCanvas::Start() {
    if (auto* canvas = GetComponent<Canvas>()) canvas->UpdateLayout();
}

} // namespace Quillane
