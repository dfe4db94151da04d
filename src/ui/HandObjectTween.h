#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

// Two objects held in a character's hands that pop in and vanish during the last quarter of a tween.
class HandObjectTween : public Component {
public:
    Ref<GameObject> handObjectLeft;
    Ref<GameObject> handObjectRight;
    float speed = 1.0f; // per second
    float tween = 1.0f;
    bool IsVisible = false;

protected:
    void Start() override;
    void Update() override;

private:
    void SetScale(float scale);
};

} // namespace Quillane
