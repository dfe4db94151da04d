/*
 * Eases the gauge's bar towards a target kept between 0 and 1.
 */
#include "games/framework/QuestProgressJaugeView.h"

#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Quillane {

void QuestProgressJaugeView::SetFillValue(float value) {
    _target = Mathf::Clamp01(value);
}

void QuestProgressJaugeView::Update() {
    // Clamping the step prevents overshoot: at speed 4, a 0.1 s frame covers 40% of the gap and
    // one of 0.25 s or more reaches the target.
    _shown = Mathf::Lerp(_shown, _target, Mathf::Clamp01(Time::deltaTime() * fillSpeed));
    if (Transform* bar = fill.get()) {
        Vector3 scale = bar->localScale();
        scale.x = _shown;
        bar->SetLocalScale(scale);
    }
}

} // namespace Quillane
