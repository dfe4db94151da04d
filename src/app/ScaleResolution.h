#pragma once

#include "platform/core/Component.h"

namespace Quillane {

// At start, scales its object to the screen: (width ÷ 300, height ÷ 300, 1).
class ScaleResolution : public Component {
protected:
    void Start() override;
};

} // namespace Quillane
