#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace Quillane {

class SplashScreenVideoPlayer;

// The first scene: reports the start, then opens "Home" when the splash video ends.
class SplashScreen : public Component {
public:
    Ref<SplashScreenVideoPlayer> videoPlayer;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Subscription _videoEnded = 0;
};

} // namespace Quillane
