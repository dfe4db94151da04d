/*
 * Polls the pointer each frame and turns a new press near the picture's centre into a click event
 * and the word's sound.
 */
#include "games/dictation/OnMainImageClick.h"

#include "games/dictation/Peapod.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/render/Camera.h"

namespace Quillane {

void OnMainImageClick::Update() {
    const bool pressing = Input::GetMouseButton(0);
    const bool pressed = pressing && !_lastPressing;
    // Stored before the early returns, so a button held down counts as one press, not one per
    // frame.
    _lastPressing = pressing;
    Camera* camera = mainCamera ? mainCamera.get() : Camera::main();
    if (!pressed || !camera || !gameObject().activeInHierarchy()) return;
    const Vector2 screen = Input::mousePosition();
    const Vector3 touch = camera->ScreenToWorldPoint({screen.x, screen.y, 10});
    if (Vector2::Distance(touch.xy(), transform().position().xy()) >= radius) return;
    onClick.Invoke();
    if (Peapod* pod = peapod.get()) pod->PlayImageSound();
}

} // namespace Quillane
