/*
 * Reads the window or screen measurements from whichever Engine is current at each call.
 */
#include "platform/core/Screen.h"

#include "platform/core/Engine.h"

namespace Quillane {

int Screen::width() {
    return Engine::Current().screenWidth();
}
int Screen::height() {
    return Engine::Current().screenHeight();
}
float Screen::dpi() {
    return Engine::Current().screenDpi();
}

} // namespace Quillane
