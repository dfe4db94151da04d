/*
 * Turns a tap on the fruit, or a drop on the avatar, into a meal. Click and Drop both end in Feed,
 * which hides the shadow, asks the back canvas for a random item and schedules the regrowth.
 * Update then fades the shadow by the fruit's distance from its start and grows it back while
 * scaling is set.
 */
#include "hub/HubEatButton.h"

#include "hub/HubBackCanvas.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/gui/Image.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"

namespace Quillane {

void HubEatButton::Start() {
    // Both rest values are read once here: the position is where a dropped fruit returns, the
    // scale is what the shadow grows back to.
    initialPosition = transform().localPosition();
    if (const Image* picture = shadow.get()) initialScale = picture->transform().localScale();
}

bool HubEatButton::IsOnAvatar(Vector3 guiPosition) const {
    const Collider2D* collider = avatarCollider.get();
    const Camera* camera = Camera::main();
    // A missing or disabled collider, or no main camera, counts as a miss.
    if (!collider || !camera || !collider->isActiveAndEnabled()) return false;
    return collider->OverlapPoint(camera->ScreenToWorldPoint({guiPosition.x, guiPosition.y, 10}).xy());
}

void HubEatButton::Update() {
    DraggableUIButton::Update();
    Image* picture = shadow.get();
    if (!picture) return;
    const float away = Vector3::Distance(transform().localPosition(), initialPosition);
    Color color = shadowColor;
    // At 50 units from the start the alpha is 0.6 * (1 - 0.25) = 0.45; from 200 units on it is 0.
    color.a = baseAlpha * (1 - Mathf::Clamp01(away / ShadowFadeDistance));
    picture->SetColor(color);
    if (scaling) {
        // Progress rises by 5 per second, so full size takes 0.2 s: at 60 frames a second, about
        // 12 frames. The clamp keeps a long frame from overshooting the original scale.
        scaleProgress = Mathf::Clamp01(scaleProgress + RegrowSpeed * Time::deltaTime());
        picture->transform().SetLocalScale(initialScale * scaleProgress);
        if (scaleProgress >= 1) scaling = false;
    }
}

void HubEatButton::Click() {
    DraggableUIButton::Click();
    Feed();
}

void HubEatButton::Drop(Vector3 position) {
    // The fruit goes home whether or not it hit; the test below uses the position passed in, so
    // this reset does not affect it.
    transform().SetLocalPosition(initialPosition);
    DraggableUIButton::Drop(position);
    if (IsOnAvatar(position)) Feed();
}

void HubEatButton::Feed() {
    if (Image* picture = shadow.get()) picture->transform().SetLocalScale(Vector3::zero);
    scaling = false;
    scaleProgress = 0;
    if (HubBackCanvas* canvas = HubBackCanvas::Singleton()) canvas->EatRandomItem();
    Invoke(RegrowDelay, [this] { scaling = true; });
}

} // namespace Quillane
