/*
 * Turns a new press into a tap on the decoration beneath it and sees an eaten carrot off. Update
 * hands the press to Press, which taps the decoration's BackGroundFeedBack, where the hits are
 * counted. When the count reaches maxHitCount, Eat stops the wobble and adds a CarrotEaten, whose
 * task shrinks and destroys the object over later frames.
 */
#include "burrow/InteractibleCarroteTerrier.h"

#include "avatar/AvatarAnimHandler.h"
#include "avatar/PlayerAvatar.h"
#include "burrow/BackGroundFeedBack.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Task.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "progression/Random.h"

namespace Quillane {

namespace {

// Shrinks the eaten carrot to nothing, then takes it away.
class CarrotEaten : public Component {
public:
    void Begin(float shrinkSeconds, float destroySeconds) { StartTask(Run(shrinkSeconds, destroySeconds)); }

private:
    Task Run(float shrinkSeconds, float destroySeconds) {
        const Vector3 from = transform().localScale();
        float t = 0;
        while (t < shrinkSeconds) {
            co_await WaitFrames{1};
            t += Time::deltaTime();
            // Scaled from the starting size, not the last one: a quarter of the way through leaves
            // 0.75 of it. The clamp stops a long last frame from turning the scale negative.
            transform().SetLocalScale(from * (1 - Mathf::Clamp01(t / shrinkSeconds)));
        }
        // destroySeconds counts from the start, so with 1 and 2 the wait here is one more second.
        co_await WaitSeconds{destroySeconds - shrinkSeconds};
        GameObject::Destroy(gameObject());
    }
};

} // namespace

void InteractibleCarroteTerrier::Update() {
    if (Input::GetMouseButtonDown(0)) Press(Input::mousePosition());
}

void InteractibleCarroteTerrier::Press(Vector2 screenPoint) {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Vector3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    for (Collider2D* collider : Physics2D::OverlapPointAll({world.x, world.y}, layer)) {
        if (!collider->enabled()) continue;
        BackGroundFeedBack* feedback = collider->GetComponent<BackGroundFeedBack>();
        // Colliders without a feedback are passed over; the first decoration found takes the press
        // alone.
        if (!feedback) continue;
        feedback->OnTap();
        // OnTap has already counted this tap, so with a maximum of 5 the fifth tap eats the
        // carrot.
        if (feedback->eatable && feedback->hitCount >= maxHitCount) Eat(*feedback);
        return;
    }
}

void InteractibleCarroteTerrier::Eat(BackGroundFeedBack& carrot) {
    // Every collider goes off: hitCount stays at the maximum, so one left on would let another
    // press run Eat again.
    for (Collider2D* collider : carrot.gameObject().GetComponents<Collider2D>())
        collider->SetEnabled(false);
    carrot.SetEnabled(false); // the wobble stops: the shrinking owns the scale now
    carrot.gameObject().AddComponent<CarrotEaten>().Begin(ShrinkSeconds, DestroySeconds);
    if (PlayerAvatar* avatar = PlayerAvatar::Current()) {
        avatar->InterruptAnimationQueue();
        const AvatarAnimHandler::Clip clip =
            eatGoodSounds.empty() ? nullptr
                                  : eatGoodSounds[static_cast<std::size_t>(
                                        Random::Range(0, static_cast<int>(eatGoodSounds.size())))];
        avatar->PlayAnimationWithSound(AvatarAnimHandler::Yummy, clip, 0);
    }
}

} // namespace Quillane
