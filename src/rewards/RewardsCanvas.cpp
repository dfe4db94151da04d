/*
 * Hides the frozen picture by colour alone, leaving its object active; an unset image is ignored.
 */
#include "rewards/RewardsCanvas.h"

#include "platform/gui/RawImage.h"

namespace Quillane {

void RewardsCanvas::HideSceneImage() {
    if (RawImage* image = sceneImage.get()) image->SetColor({1, 1, 1, 0});
}

} // namespace Quillane
