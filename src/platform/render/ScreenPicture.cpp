#include "platform/render/ScreenPicture.h"

#include "platform/core/Log.h"
#include "platform/render/Capture.h"

namespace Quillane {

namespace {

Texture& Kept() {
    static Texture picture;
    return picture;
}

} // namespace

bool ScreenPicture::CaptureScreen() {
    Texture shot = Capture::ScreenToTexture();
    if (!shot) {
        Log::Warning("ScreenPicture: the screen could not be read");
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

const Texture& ScreenPicture::Picture() {
    return Kept();
}

void ScreenPicture::Forget() {
    Kept() = Texture{};
}

} // namespace Quillane
