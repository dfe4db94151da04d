/*
 * Eases the caterpillar's uniform scale towards a target over a fixed time, and starts its chewing
 * bump.
 */
#include "games/memory/MemoryCaterpillar.h"

#include "games/framework/SquashBump.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Quillane {

void MemoryCaterpillar::MoveToScale(float scale) {
    // Starting from the present scale lets a new target interrupt a growth without a jump.
    _startScale = transform().localScale().x;
    _targetScale = scale;
    _timer = 0;
    _moving = true;
}

void MemoryCaterpillar::Chew() {
    if (SquashBump* b = bump.get()) b->StartBumpLoop(4, 0.25f);
}

void MemoryCaterpillar::Update() {
    if (!_moving) return;
    _timer += Time::deltaTime();
    // A duration of zero or less jumps straight to the target.
    const float t = m_animationDuration > 0 ? Mathf::Clamp01(_timer / m_animationDuration) : 1.0f;
    const float scale = Mathf::Lerp(_startScale, _targetScale, t);
    transform().SetLocalScale({scale, scale, scale});
    if (t >= 1) _moving = false;
}

} // namespace Quillane
