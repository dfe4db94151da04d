/*
 * Reports the application start, then opens Home: at once without a player, otherwise when the
 * player raises its end event.
 */
#include "app/SplashScreen.h"

#include "app/Analytics.h"
#include "app/SceneLabel.h"
#include "app/SplashScreenVideoPlayer.h"
#include "platform/core/SceneManager.h"

namespace Quillane {

void SplashScreen::Awake() {
    Analytics::Instance().TrackEvent("application.start");
}

void SplashScreen::Start() {
    if (!videoPlayer) {
        SceneManager::LoadScene(SceneLabel::Home);
        return;
    }
    _videoEnded = videoPlayer->loopPointReached.Subscribe([] { SceneManager::LoadScene(SceneLabel::Home); });
}

void SplashScreen::OnDestroy() {
    // The player may be gone before this component, so the reference is checked first.
    if (auto* player = videoPlayer.get()) player->loopPointReached.Unsubscribe(_videoEnded);
}

} // namespace Quillane
