/*
 * Runs a restartable countdown that ends in a direct scene load.
 */
#include "app/ChangeSceneTimer.h"

#include "platform/core/SceneManager.h"

namespace Quillane {

void ChangeSceneTimer::OnEnable() {
    if (startTimerOnEnable) StartTimer();
}

void ChangeSceneTimer::StartTimer() {
    // Cancels the pending wait first, so a restart leaves one load scheduled.
    _timer.Stop();
    _timer = Invoke(duration, [this] { SceneManager::LoadScene(scene); });
}

} // namespace Quillane
