#pragma once

#include "platform/core/Component.h"

namespace Quillane {

// Deactivates its own object (for animation and button events).
class Disable : public Component {
public:
    void Execute();
};

} // namespace Quillane
