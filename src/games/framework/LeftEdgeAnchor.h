#pragma once

#include "platform/core/Component.h"

namespace Quillane {

// Keeps its object `margin` world units from the left edge of the main camera's view, whatever the
// screen's shape (16:10 or 4:3); its height stays.
class LeftEdgeAnchor : public Component {
public:
    float margin = 1;

protected:
    void Update() override;
};

} // namespace Quillane
