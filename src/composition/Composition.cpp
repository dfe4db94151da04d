#include "composition/Composition.h"

#include "app/ApplicationServices.h"
#include "backend/BackendServices.h"
#include "composition/SceneTable.h"

namespace Quillane {

void ComposeGame() {
    RegisterScenes();
    StartApplicationServices();
    StartBackendServices();
}

} // namespace Quillane
