#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/media/VideoDecoder.h"
#include "platform/render/Texture.h"

#include <filesystem>
#include <memory>

namespace Quillane {

class RawImage;

// Plays the splash video into a RawImage at its own pace (unscaled time), then raises loopPointReached
// once. A missing or broken video is logged and counts as a video that ended at once.
class SplashScreenVideoPlayer : public Component {
public:
    std::filesystem::path videoFile; // empty: "Video/splash.mp4" under the content root
    Ref<RawImage> target;
    Event<> loopPointReached;

    bool hasEnded() const { return _ended; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Finish();

    std::unique_ptr<VideoDecoder> _decoder;
    std::vector<std::uint8_t> _pending; // the next frame to show
    std::vector<std::uint8_t> _shown;
    double _pendingTime = 0.0;
    bool _hasPending = false;
    double _time = 0.0;
    double _endTime = 0.0; // when the frame shown last has had its time on screen
    double _previousTime = 0.0;
    Texture _texture;
    bool _ended = false;
};

} // namespace Quillane
