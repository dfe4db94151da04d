/*
 * Drives the NotConnectedPopup of its own object from a reachability test, resting after a success
 * but testing again on the next frame after a failure.
 */
#include "alerts/ConnectionChecker.h"

#include "alerts/NotConnectedPopup.h"
#include "backend/BackendConfig.h"
#include "platform/core/Time.h"
#include "platform/io/HttpReachability.h"

#include <memory>

namespace Quillane {

void ConnectionChecker::Awake() {
    // A test assigned before Awake is kept.
    if (isReachable) return;
    // Shared ownership keeps the probe alive inside the function and lets copies of it use the
    // same probe.
    auto probe = std::make_shared<HttpReachability>([] { return BackendConfig::BaseUrl(); });
    isReachable = [probe] { return probe->IsReachable(); };
}

void ConnectionChecker::Wait(float duration) {
    isWaiting = true;
    isWaitingTimer = 0;
    isWaitingTimerDuration = duration;
}

void ConnectionChecker::Update() {
    if (isWaiting) {
        isWaitingTimer += Time::deltaTime();
        if (isWaitingTimer < isWaitingTimerDuration) return;
        isWaiting = false;
    }
    NotConnectedPopup* popup = GetComponent<NotConnectedPopup>();
    if (isNeeded && !isNeeded()) {
        if (popup) popup->Hide();
        return;
    }
    // An unset isReachable counts as reachable.
    if (!isReachable || isReachable()) {
        if (popup) popup->Hide();
        Wait(NotConnectedPopup::_waitingDuration);
    } else if (popup) {
        popup->Show();
    }
}

} // namespace Quillane
