#pragma once

#include "platform/core/Component.h"

namespace Quillane {

// Returns to "Home" a few seconds after it starts.
class BackToLevelSelection : public Component {
public:
    float sceondsToLoad = 3.0f;

protected:
    void Start() override;
};

} // namespace Quillane
