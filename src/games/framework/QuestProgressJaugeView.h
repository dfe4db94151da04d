#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

class Transform;

// The activity's progress gauge: the shown fill eases towards the target set by FillValue.
class QuestProgressJaugeView : public Component {
public:
    float fillSpeed = 4;
    // Its x scale is the shown fill (scaled from its left edge, which sits at its local origin).
    Ref<Transform> fill;

    void SetFillValue(float value);
    float FillValue() const { return _target; }
    float shownFill() const { return _shown; }

protected:
    void Update() override;

private:
    float _target = 0;
    float _shown = 0;
};

} // namespace Quillane
