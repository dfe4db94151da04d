#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace Quillane {

// At wake-up, activates or deactivates every object of its list.
class ActivationOnAwakeSetter : public Component {
public:
    std::vector<Ref<GameObject>> objects;
    bool activates = true;

protected:
    void Awake() override;
};

} // namespace Quillane
