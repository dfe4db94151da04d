#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace Quillane {

// Objects an animation shows and hides at its moments, by their index in the list.
class ObjectsAnimationEvents : public Component {
public:
    std::vector<Ref<GameObject>> objects;

    // An index outside the list, or an object gone, changes nothing.
    void EnableObject(int index) { SetActive(index, true); }
    void DisableObject(int index) { SetActive(index, false); }

private:
    void SetActive(int index, bool active);
};

} // namespace Quillane
