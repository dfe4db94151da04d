#include "composition/Composition.h"

#include "app/ApplicationServices.h"
#include "backend/BackendServices.h"
#include "composition/SceneTable.h"
#include "platform/core/Installed.h"
#include "platform/media/V4l2CameraFactory.h"

namespace Quillane {

namespace {

// The implementations the subsystems call behind their interfaces.
void InstallImplementations() {
#ifdef __linux__
    Installed<ICameraFactory>::Install(std::make_shared<V4l2CameraFactory>());
#endif
}

} // namespace

void ComposeGame() {
    InstallImplementations();
    RegisterScenes();
    StartApplicationServices();
    StartBackendServices();
}

} // namespace Quillane
