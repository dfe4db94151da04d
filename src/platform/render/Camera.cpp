/*
 * Finds the cameras in the scene and converts points between world, viewport and screen space.
 * World and screen points meet in viewport space, so each full conversion chains two steps. Both
 * steps depend on the pixel size, which comes from the target texture if one is set, else from the
 * screen. View instead takes its output size from the caller and yields the placement for drawing.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"

namespace Quillane {

Camera* Camera::main() {
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    GameObject::VisitAll(false, [&](GameObject& object) {
        if (Camera* camera = object.GetComponent<Camera>(); camera != nullptr && camera->enabled()) {
            if (first == nullptr) first = camera;
            if (object.CompareTag(MainCameraTag)) tagged = camera;
        }
        // True once a tagged camera is found, which ends the search; until then the first enabled
        // one is kept as the fallback.
        return tagged != nullptr;
    });
    return tagged != nullptr ? tagged : first;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    GameObject::VisitAll(false, [&](GameObject& object) {
        for (Camera* camera : object.GetComponents<Camera>())
            if (camera->enabled()) cameras.push_back(camera);
        return false;
    });
    // The stable sort keeps cameras of equal depth in the order they were visited.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    return cameras;
}

void Camera::SetOrthographicSize(float size) {
    // Written as a negation so that NaN is refused too. The size is later a divisor, so zero must
    // not get in.
    if (!(size > 0)) {
        Log::Error("Camera: orthographic size {} must be positive", size);
        return;
    }
    _orthographicSize = size;
}

void Camera::SetTargetTexture(Texture target) {
    // An empty texture passes and returns the camera to the screen; a refused one leaves the
    // current target in place.
    if (target && !target.isRenderTarget()) {
        Log::Error("Camera: texture {} is not a render target", target.id());
        return;
    }
    _targetTexture = std::move(target);
}

int Camera::OutputWidth() const {
    return _targetTexture ? _targetTexture.width() : Screen::width();
}
int Camera::OutputHeight() const {
    return _targetTexture ? _targetTexture.height() : Screen::height();
}

int Camera::pixelWidth() const {
    // Adding 0.5 rounds to the nearest pixel. The minimum of 1 keeps aspect and
    // ScreenToViewportPoint from dividing by zero when the viewport is tiny.
    return std::max(1, static_cast<int>(OutputWidth() * _rect.width + 0.5f));
}
int Camera::pixelHeight() const {
    return std::max(1, static_cast<int>(OutputHeight() * _rect.height + 0.5f));
}
float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 eye = transform().position();
    const float height = 2 * _orthographicSize;
    // With size 5 and aspect 2 the view is 20 wide, so a point 5 right of the eye gives 5 / 20 +
    // 0.5 = 0.75.
    return {(world.x - eye.x) / (height * aspect()) + 0.5f, (world.y - eye.y) / height + 0.5f,
            world.z - eye.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 eye = transform().position();
    const float height = 2 * _orthographicSize;
    return {eye.x + (viewport.x - 0.5f) * height * aspect(), eye.y + (viewport.y - 0.5f) * height,
            eye.z + viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    // For a rect with x 0.5 and width 0.5 on 800 pixels, screen x 600 gives (600 - 400) / 400 =
    // 0.5.
    return {(screen.x - _rect.x * OutputWidth()) / pixelWidth(),
            (screen.y - _rect.y * OutputHeight()) / pixelHeight(), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {_rect.x * OutputWidth() + viewport.x * pixelWidth(),
            _rect.y * OutputHeight() + viewport.y * pixelHeight(), viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

CameraView Camera::View(int outputWidth, int outputHeight) const {
    // The rect counts y from the bottom, the result from the top. A rect with y 0 and height 0.25
    // on 800 pixels starts at 600 and is 200 high; at size 5 that is 20 pixels per unit.
    const Rect pixels{_rect.x * outputWidth, (1 - _rect.y - _rect.height) * outputHeight,
                      _rect.width * outputWidth, _rect.height * outputHeight};
    const Vector3 eye = transform().position();
    return CameraView{{eye.x, eye.y}, pixels.height / (2 * _orthographicSize), pixels};
}

} // namespace Quillane
