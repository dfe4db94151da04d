#pragma once

#include "avatar/AvatarAnimHandler.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <functional>
#include <string_view>

namespace Quillane {

class Animator;
class AvatarPhysics;
class AvatarSkin;

// The child's avatar in the loaded scene (hub, burrow, activities). The last one enabled is Current;
// a different avatar that was Current before is destroyed. Animations and voices go to its handler,
// touch settings to its physics.
class PlayerAvatar : public Component {
public:
    Ref<AvatarPhysics> physics;
    Ref<AvatarSkin> skin;
    Ref<AvatarAnimHandler> anim;
    Ref<Animator> animator;

    static PlayerAvatar* Current();
    static bool Exists() { return Current() != nullptr; }

    void PlayAnimation(std::string_view state);
    void PlayAnimationInstantly(std::string_view state);
    void PlayAnimationWithSound(std::string_view state, AvatarAnimHandler::Clip clip, float delay);
    void PlayAnimationWithSound(std::string_view state, const AvatarAnimHandler::Clips& clips, float delay);
    void SayWithAnimation(const AvatarAnimHandler::Clips& lines);
    void InterruptAnimationQueue();
    void PlayCheerAnimation();
    void PlayWinAnimation();
    void PlayLoseAnimation();
    void StartFloating();
    void StopFloating();
    void Tickle();

    void SetEnablesPhysics(bool enable);
    void SetIsDraggable(bool draggable);
    // Replaces the tickle a click on the avatar gives.
    void SetClickAction(std::function<void()> action);

protected:
    void OnEnable() override;

private:
    template <class F> void WithAnim(F&& f) {
        if (AvatarAnimHandler* handler = anim.get()) f(*handler);
    }
};

} // namespace Quillane
