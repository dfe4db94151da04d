#pragma once

#include "platform/core/Component.h"

#include <string_view>

namespace Quillane {

// Direct scene loads for animation and button events.
class ChangeSceneEvents : public Component {
public:
    void ChangeScene(std::string_view sceneName);
};

} // namespace Quillane
