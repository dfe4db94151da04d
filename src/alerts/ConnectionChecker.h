#pragma once

#include "platform/core/Component.h"

#include <functional>

namespace Quillane {

class NotConnectedPopup;

// Watches the network every frame: shows the popup beside it while the backend's host cannot be
// reached, hides it once it can and then rests for the popup's waiting duration.
class ConnectionChecker : public Component {
public:
    void Wait(float duration);

    bool isWaiting = false;
    float isWaitingTimer = 0;
    float isWaitingTimerDuration = 0;
    // The platform's answer; by default a probe of the backend's base URL that never blocks a frame.
    std::function<bool()> isReachable;
    // Whether the screen shown needs the network (unset: always); while it does not, the popup stays
    // hidden and nothing is checked.
    std::function<bool()> isNeeded;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Quillane
