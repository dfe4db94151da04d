/*
 * Recomputes the scale at Start and on each Update, so the object follows a change of screen size.
 */
#include "app/FullScreenScaler.h"

#include "platform/core/Screen.h"
#include "platform/core/Transform.h"

namespace Quillane {

float FullScreenScaler::ScaleFor(float baseScale, float ratio, int screenWidth, int screenHeight) {
    if (screenHeight <= 0 || ratio <= 0.0f) return baseScale;
    const float screenRatio = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    // With base 1 and ratio 1.6, a 2000x1000 screen gives 2 / 1.6 = 1.25; a 1500x1000 screen keeps
    // 1.
    return screenRatio > ratio ? baseScale * screenRatio / ratio : baseScale;
}

void FullScreenScaler::Apply() {
    const float scale = ScaleFor(m_baseScale, m_ratio, Screen::width(), Screen::height());
    transform().SetLocalScale({scale, scale, scale});
}

} // namespace Quillane
