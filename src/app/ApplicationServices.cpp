#include "app/ApplicationServices.h"

#include "app/ApplicationQuitter.h"
#include "app/LowMemoryTrigger.h"
#include "platform/core/GameObject.h"

namespace Quillane {

void StartApplicationServices() {
    GameObject& object = GameObject::Create("Application");
    GameObject::DontDestroyOnLoad(object);
    object.AddComponent<LowMemoryTrigger>();
    object.AddComponent<ApplicationQuitter>();
}

} // namespace Quillane
