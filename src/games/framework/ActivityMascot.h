#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <functional>

namespace Quillane {

class AudioSource;
class Camera;
class SquashBump;

// Fenouil in an activity scene: tapping him runs the activity's click action (repeat the word or the
// instruction); he cheers with a praise and sighs with a disappointed line. Stands in for the hub's
// avatar character in activity scenes.
class ActivityMascot : public Component {
public:
    Ref<AudioSource> audioSource;
    Ref<SquashBump> bump;
    Ref<Camera> mainCamera;
    float radius = 1.2f; // tap radius around the mascot, world units

    static ActivityMascot* Current();

    void SetClickAction(std::function<void()> action) { _clickAction = std::move(action); }
    void Click();
    // The win animation with a random praise; the lose one with a random disappointed line.
    void PlayWin();
    void PlayLose();

protected:
    void Awake() override;
    void Update() override;

private:
    std::function<void()> _clickAction;
};

} // namespace Quillane
