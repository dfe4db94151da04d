/*
 * Sends one analytics event, without parameters, when the application quits.
 */
#include "app/ApplicationQuitter.h"

#include "app/Analytics.h"

namespace Quillane {

void ApplicationQuitter::OnApplicationQuit() {
    Analytics::Instance().TrackEvent("application.quit.click");
}

} // namespace Quillane
