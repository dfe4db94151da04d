/*
 * Fits a textured quad to the camera's view each frame and scrolls its texture by the camera's x
 * movement. The movement is measured against the x kept from the previous update, so the first one
 * only records it.
 */
#include "hub/Parallax.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/QuadRenderer.h"

#include <algorithm>
#include <cmath>

namespace Quillane {

float Parallax::TilingX(float aspect, int textureWidth, int textureHeight) {
    const float shape = textureHeight > 0 ? std::round(static_cast<float>(textureWidth) / textureHeight) : 1;
    return aspect / std::max(1.0f, shape); // a picture taller than wide counts as square
}

void Parallax::LateUpdate() {
    const Camera* view = camera.get();
    QuadRenderer* quad = GetComponent<QuadRenderer>();
    if (!view || !quad) return;
    const float height = 2 * view->orthographicSize();
    const float width = view->aspect() * height;
    const Vector3 cameraPosition = view->transform().position();
    // A child of the camera: it follows the camera's x within the frame whatever runs first.
    if (transform().parent() != &view->transform()) transform().SetParent(&view->transform(), false);
    transform().SetLocalPosition({0, 0, transform().localPosition().z});
    transform().SetLocalScale({width, height, 1});
    const float tiling = TilingX(view->aspect(), quad->texture().width(), quad->texture().height());
    Vector2 offset = quad->textureOffset();
    if (_lastCameraX && tiling > 0) {
        const float dx = cameraPosition.x - *_lastCameraX;
        // One repeat is width / tiling units wide. With a width of 20 and a tiling of 2 that is
        // 10, so a camera move of 2 at multiplier 0.5 adds 0.1. Whole repeats are dropped, which
        // keeps the offset small.
        offset.x = std::fmod(offset.x + OffsetMultiplier * dx / (width / tiling), 1.0f);
    }
    _lastCameraX = cameraPosition.x;
    quad->SetTextureScale({tiling, 1});
    quad->SetTextureOffset(offset);
}

} // namespace Quillane
