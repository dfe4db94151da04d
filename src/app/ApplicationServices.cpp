#include "app/ApplicationServices.h"

#include "app/ApplicationQuitter.h"
#include "app/LowMemoryTrigger.h"
#include "platform/core/GameObject.h"
#include "platform/gui/EventSystem.h"

namespace Quillane {

void StartApplicationServices() {
    GameObject& object = GameObject::Create("Application");
    GameObject::DontDestroyOnLoad(object);
    object.AddComponent<LowMemoryTrigger>();
    object.AddComponent<ApplicationQuitter>();
    // One pointer and keyboard dispatcher for every scene's canvases.
    object.AddComponent<EventSystem>();
}

} // namespace Quillane
