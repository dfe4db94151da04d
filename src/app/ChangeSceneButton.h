#pragma once

#include "platform/core/Component.h"

#include <string>

namespace Quillane {

// A button of its object that loads sceneName directly; without a button it does nothing.
class ChangeSceneButton : public Component {
public:
    std::string sceneName;

protected:
    void Start() override;
};

} // namespace Quillane
