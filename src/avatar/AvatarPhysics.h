#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/ContactPoint2D.h"
#include "platform/physics/ICollisionHandler2D.h"

#include <functional>
#include <optional>
#include <vector>

namespace Quillane {

class AvatarAnimHandler;
class Camera;
class Collider2D;
class ParticleSystem;
class Rigidbody2D;

// The avatar under the finger: a short press on it is a click (it laughs, or runs the scene's click
// action), a longer or farther one lifts it (it floats) until it is dropped, falls and lands with a
// puff, or a splash on the "Water" layer. A body thrown too fast is put back at defaultPosition.
class AvatarPhysics : public Component, public ICollisionHandler2D {
public:
    static constexpr const char* WaterLayer = "Water";
    static constexpr float PressDepth = 10;

    Ref<AvatarAnimHandler> anim;
    Ref<ParticleSystem> waterSplash;
    Ref<ParticleSystem> puff;
    bool enablePhysics = true;
    bool detectTouch = true;
    bool tickleOnClick = true;
    bool draggable = true;
    int puffParticlesCount = 3;
    float distanceThreshold = 0.75f;      // units
    float pressDurationThreshold = 0.25f; // seconds
    int splashParticlesCount = 5;
    float maxVelocityMagnitude = 30;
    float maxMagnitude = 5;
    float maxYNormal = 0.65f;
    // Where a drop may leave the avatar (world); none: anywhere.
    std::optional<Rect> dropArea;

    Event<> OnStartDrag;
    // Replaces the tickle on a click when set.
    std::function<void()> OnClick;
    Event<> OnFirstClick;
    Event<Vector3> OnDrop;

    Vector3 defaultPosition{0, -2, 0};
    std::vector<ContactPoint2D> contactBuffer = std::vector<ContactPoint2D>(16);
    bool clicked = false; // the first click happened
    double startPressTime = 0;
    bool lastFramePressing = false;
    bool pressing = false;
    bool dragged = false;
    Vector3 touchPosition;
    Vector3 startPosition;
    Ref<Camera> mainCamera;
    Vector3 dragOffset;
    Ref<Rigidbody2D> Rb2D;
    Ref<Collider2D> Coll;

    void SetEnablesPhysics(bool enable) { enablePhysics = enable; }
    void SetIsDraggable(bool isDraggable) { draggable = isDraggable; }
    void SetClickAction(std::function<void()> action) { OnClick = std::move(action); }

    void OnCollisionEnter2D(const Collision2D& collision) override;

protected:
    void Start() override;
    void Update() override;

private:
    void ReadPress();
    bool OnAvatar(Vector3 point) const;
    void StartDrag();
    void FollowPress();
    void EndDrag();
    void Click();
    void Drop(Vector3 position);
    void SetKinematic(bool kinematic);
    void Land(const ContactPoint2D& contact, float speed);

    bool _pressStarted = false;
    bool _released = false;
    bool _tapOnAvatar = false; // a press that began on the avatar without lifting it
    bool _floatingStarted = false;
};

} // namespace Quillane
