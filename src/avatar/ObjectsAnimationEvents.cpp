/*
 * Switches objects on or off by their place in a list; an object that is gone keeps its entry, so
 * the other indices do not shift.
 */
#include "avatar/ObjectsAnimationEvents.h"

#include "platform/core/GameObject.h"

namespace Quillane {

void ObjectsAnimationEvents::SetActive(int index, bool active) {
    if (index < 0 || static_cast<std::size_t>(index) >= objects.size()) return;
    if (GameObject* object = objects[static_cast<std::size_t>(index)].get()) object->SetActive(active);
}

} // namespace Quillane
