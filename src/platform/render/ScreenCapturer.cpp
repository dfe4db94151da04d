#include "platform/render/ScreenCapturer.h"

#include "platform/core/Log.h"
#include "platform/render/Capture.h"

namespace Quillane {

namespace {

Texture& Kept() {
    static Texture picture;
    return picture;
}

} // namespace

bool ScreenCapturer::CaptureScreen() {
    Texture shot = Capture::ScreenToTexture();
    if (!shot) {
        Log::Warning("ScreenCapturer: the screen could not be read");
        return false;
    }
    Texture& kept = Kept();
    // The same texture refilled while the screen keeps its size, so whoever shows it sees the new one.
    if (kept && kept.width() == shot.width() && kept.height() == shot.height())
        kept.UpdatePixels(shot.pixels());
    else
        kept = shot;
    return true;
}

const Texture& ScreenCapturer::Picture() {
    return Kept();
}

void ScreenCapturer::Forget() {
    Kept() = Texture{};
}

} // namespace Quillane
