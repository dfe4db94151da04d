/*
 * Recomputes the object's x from the main camera at each update, so it follows a resized view.
 */
#include "games/framework/LeftEdgeAnchor.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace Quillane {

void LeftEdgeAnchor::Update() {
    Camera* camera = Camera::main();
    if (!camera) return;
    Vector3 position = transform().position();
    // Viewport x 0 is the left edge of the view.
    position.x = camera->ViewportToWorldPoint({0, 0.5f, 10}).x + margin;
    transform().SetPosition(position);
}

} // namespace Quillane
