#include "app/SplashScreenVideoPlayer.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/gui/RawImage.h"
#include "platform/io/Resources.h"
#include "platform/render/Camera.h"
#include "ui/ParentFitter.h"

namespace Quillane {

void SplashScreenVideoPlayer::Awake() {
    if (videoFile.empty()) videoFile = Resources::root() / "Video" / "splash.mp4";
    std::string error;
    _decoder = VideoDecoder::Open(videoFile, error);
    if (!_decoder) {
        Log::Error("Splash video unreadable, skipping it: {}", error);
        return;
    }
    // The picture keeps the video's proportions; the camera's cream fills the rest of the screen.
    if (auto* fitter = target ? target->GetComponent<ParentFitter>() : nullptr)
        fitter->aspect = static_cast<float>(_decoder->width()) / static_cast<float>(_decoder->height());
    _hasPending = _decoder->NextFrame(_pending, _pendingTime);
    if (!_hasPending) Log::Error("Splash video {} has no frame, skipping it", videoFile.string());
}

void SplashScreenVideoPlayer::Finish() {
    _ended = true;
    _decoder.reset();
    loopPointReached.Invoke();
}

void SplashScreenVideoPlayer::Update() {
    if (_ended) return;
    _time += Time::unscaledDeltaTime();
    bool shown = false;
    // Frames whose time has come: the latest is shown, the others are skipped on a slow frame.
    while (_hasPending && _pendingTime <= _time) {
        std::swap(_pending, _shown);
        const double shownTime = _pendingTime;
        shown = true;
        // The picture keeps the video's proportions; the camera's cream fills the rest of the screen.
        if (auto* fitter = target ? target->GetComponent<ParentFitter>() : nullptr)
            fitter->aspect = static_cast<float>(_decoder->width()) / static_cast<float>(_decoder->height());
        _hasPending = _decoder->NextFrame(_pending, _pendingTime);
        _endTime =
            _hasPending ? _pendingTime : shownTime + (shownTime > 0.0 ? shownTime - _previousTime : 0.0);
        _previousTime = shownTime;
    }
    if (shown) {
        if (_texture) {
            _texture.UpdatePixels(_shown);
        } else {
            _texture = Texture::FromPixels(_decoder->width(), _decoder->height(), _shown);
            // The bands around a video of another shape than the screen take its own edge colour.
            if (Camera* camera = Camera::main()) camera->SetBackgroundColor(_texture.GetPixel(0, 0));
        }
        if (target) target->SetTexture(_texture);
    }
    if (!_hasPending && _time >= _endTime) Finish();
}

} // namespace Quillane
