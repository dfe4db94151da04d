/*
 * Keeps a fresh capture in renderToTexture even when no canvas or image can show it; otherwise the
 * scene image takes it, tinted white so its colours stay unchanged.
 */
#include "rewards/ScreenCapturer.h"

#include "platform/gui/RawImage.h"
#include "platform/render/Capture.h"
#include "rewards/RewardsCanvas.h"

namespace Quillane {

void ScreenCapturer::CaptureScreen() {
    renderToTexture = Capture::ScreenToTexture();
    RewardsCanvas* canvas = rewardsCanvas.get();
    RawImage* image = canvas ? canvas->sceneImage.get() : nullptr;
    if (!image || !renderToTexture) return;
    image->SetTexture(renderToTexture);
    image->SetColor(Color::White);
}

} // namespace Quillane
