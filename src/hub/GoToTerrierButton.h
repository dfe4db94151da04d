#pragma once

#include "platform/core/Component.h"

namespace Quillane {

// The burrow's door in the hub: straight to the burrow.
class GoToTerrierButton : public Component {
public:
    void OnTap();
};

} // namespace Quillane
