/*
 * Turns taps near the mascot into the activity's click action, and answers wins and losses with a
 * bump and a random voice line. Update detects the tap and calls Click, which also bumps. The
 * animation and the sound are independent, so either still works when the other's component is
 * missing.
 */
#include "games/framework/ActivityMascot.h"

#include "games/framework/SoundManager.h"
#include "games/framework/SquashBump.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/render/Camera.h"

namespace Quillane {

namespace {
// Shared by the whole program: each mascot that awakes replaces the previous one.
Ref<ActivityMascot> current;
}

ActivityMascot* ActivityMascot::Current() {
    return current.get();
}

void ActivityMascot::Awake() {
    current = Ref<ActivityMascot>(*this);
}

void ActivityMascot::Click() {
    if (SquashBump* b = bump.get()) b->Bump();
    if (_clickAction) _clickAction();
}

void ActivityMascot::PlayWin() {
    if (SquashBump* b = bump.get()) b->StartBumpLoop(3, 0.25f);
    AudioSource* source = audioSource.get();
    if (auto clip = SoundManager::Instance().GetRandomGoodMessage(); source && clip)
        source->PlayOneShot(clip);
}

void ActivityMascot::PlayLose() {
    if (SquashBump* b = bump.get()) b->ReverseBump();
    AudioSource* source = audioSource.get();
    if (auto clip = SoundManager::Instance().GetRandomBadMessage(); source && clip) source->PlayOneShot(clip);
}

void ActivityMascot::Update() {
    Camera* camera = mainCamera ? mainCamera.get() : Camera::main();
    if (!camera) return;
    if (!Input::GetMouseButtonDown(0)) return;
    const Vector3 pointer =
        camera->ScreenToWorldPoint({Input::mousePosition().x, Input::mousePosition().y, 10});
    // Compared in the plane only, so the depth of 10 given to the camera does not affect the
    // distance.
    if (Vector2::Distance(pointer.xy(), transform().position().xy()) < radius) Click();
}

} // namespace Quillane
