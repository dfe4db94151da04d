#pragma once

#include "platform/core/Component.h"

#include <string>

namespace Quillane {

// A button of its object that loads a scene, through the loading screen or directly.
class LoadSceneButton : public Component {
public:
    std::string sceneToLoad;
    bool usesLoadingScreen = true;

protected:
    void Start() override;
};

} // namespace Quillane
