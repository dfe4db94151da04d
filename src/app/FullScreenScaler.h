#pragma once

#include "platform/core/Component.h"

namespace Quillane {

// Grows its object uniformly on screens wider than `m_ratio`, so a backdrop keeps covering them.
class FullScreenScaler : public Component {
public:
    float m_baseScale = 1.0f;
    float m_ratio = 1.0f;

    // The uniform scale for a screen of that size.
    static float ScaleFor(float baseScale, float ratio, int screenWidth, int screenHeight);

protected:
    void Start() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply();
};

} // namespace Quillane
