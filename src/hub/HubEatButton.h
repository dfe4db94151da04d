#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "ui/DraggableUIButton.h"

namespace Quillane {

class Collider2D;
class Image;

// The fruit the child drags onto the avatar to feed it (a tap feeds at once). Its shadow stays at the
// start, fading as the fruit goes away; after a meal it shrinks and, a second later, grows back.
class HubEatButton : public DraggableUIButton {
public:
    static constexpr float ShadowFadeDistance = 200; // parent units
    static constexpr float RegrowDelay = 1;          // seconds
    static constexpr float RegrowSpeed = 5;          // progress per second

    Ref<Image> shadow;
    Color shadowColor = Color::White;
    float baseAlpha = 0.6f;
    Vector3 initialPosition;
    Vector3 initialScale = Vector3::one;
    bool scaling = false;
    float scaleProgress = 1;
    // The avatar's collider: a drop feeds only inside it.
    Ref<Collider2D> avatarCollider;

    // Whether a drop at this world position of the GUI (screen pixels) lands on the avatar.
    bool IsOnAvatar(Vector3 guiPosition) const;

protected:
    void Start() override;
    void Update() override;
    void Click() override;
    void Drop(Vector3 position) override;

private:
    void Feed();
};

} // namespace Quillane
