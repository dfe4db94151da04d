/*
 * Switches the won piece's icon between hidden at rest and shown with a bump.
 */
#include "rewards/DownIcon.h"

#include "games/framework/SquashBump.h"
#include "platform/core/GameObject.h"
#include "ui/PositionAndScaleTween.h"

namespace Quillane {

void DownIcon::Reset() {
    // Undoes the docking flight, which may leave the icon at another place and scale.
    if (PositionAndScaleTween* tween = downObjectPositionTween.get())
        tween->TeleportToTarget(downObjectPosition);
    if (SquashBump* bump = downObject.get()) bump->StopBumps();
    gameObject().SetActive(false);
}

void DownIcon::Show() {
    gameObject().SetActive(true);
    if (SquashBump* bump = downObject.get()) bump->Bump();
}

} // namespace Quillane
