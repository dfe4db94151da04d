#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <functional>

namespace Quillane {

// The little "no" shake of a refused pea, sideways along a curve.
class PeaRefuseAnim : public Component {
public:
    float duration = 1;
    float amplitude = 0.25f;
    // Offset along the shake (0..1 of the amplitude) over the shake's progress.
    std::function<float(float)> curve = DefaultCurve;

    static float DefaultCurve(float t);
    void Play();
    bool playing() const { return enabled(); }

protected:
    void Awake() override { SetEnabled(false); }
    void Update() override;

private:
    Vector3 _startPosition;
    Vector3 _endPosition;
    float _progress = 0;
};

} // namespace Quillane
