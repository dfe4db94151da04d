/*
 * Applies one active state to the listed objects, skipping empty references.
 */
#include "app/ActivationOnAwakeSetter.h"

namespace Quillane {

void ActivationOnAwakeSetter::Awake() {
    for (const auto& object : objects)
        if (object) object->SetActive(activates);
}

} // namespace Quillane
