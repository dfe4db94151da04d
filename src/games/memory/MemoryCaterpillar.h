#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

class SquashBump;

// The caterpillar that eats the pairs found: it grows to each new scale over m_animationDuration.
class MemoryCaterpillar : public Component {
public:
    float m_animationDuration = 1;
    Ref<SquashBump> bump; // it chews while a pair is eaten

    void MoveToScale(float scale);
    void Chew();
    float targetScale() const { return _targetScale; }

protected:
    void Update() override;

private:
    float _timer = 0;
    float _startScale = 0;
    float _targetScale = 0;
    bool _moving = false;
};

} // namespace Quillane
