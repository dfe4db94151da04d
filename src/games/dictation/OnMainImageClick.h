#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace Quillane {

class Camera;
class Peapod;

// A tap on the word's picture says the word again.
class OnMainImageClick : public Component {
public:
    Ref<Peapod> peapod;
    Ref<Camera> mainCamera;
    Event<> onClick;
    float radius = 1.3f;

protected:
    void Update() override;

private:
    bool _lastPressing = false;
};

} // namespace Quillane
