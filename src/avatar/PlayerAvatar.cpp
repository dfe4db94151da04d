/*
 * Gives the rest of the game one place to reach the avatar. Animation and voice calls go through
 * WithAnim to the handler and touch settings go to the physics; when that component is absent the
 * call is dropped, and the caller is not told. A single Ref shared by the whole program remembers
 * the current avatar, which OnEnable replaces.
 */
#include "avatar/PlayerAvatar.h"

#include "avatar/AvatarPhysics.h"
#include "platform/core/GameObject.h"

namespace Quillane {

namespace {
// A Ref rather than a plain pointer, so Current gives null once the avatar is gone.
Ref<PlayerAvatar> current;
}

PlayerAvatar* PlayerAvatar::Current() {
    return current.get();
}

void PlayerAvatar::OnEnable() {
    PlayerAvatar* previous = current.get();
    // Enabling the current avatar again must not destroy it.
    if (previous == this) return;
    // Replaced before the old avatar is destroyed, so code that asks for Current meanwhile gets
    // the new one. The whole object of the old avatar goes, not just this component.
    current = Ref<PlayerAvatar>(*this);
    if (previous) GameObject::Destroy(*previous);
}

void PlayerAvatar::PlayAnimation(std::string_view state) {
    // Capturing by reference is fine here because WithAnim calls the lambda before it returns and
    // does not keep it.
    WithAnim([&](AvatarAnimHandler& h) { h.PlayAnimation(state); });
}
void PlayerAvatar::PlayAnimationInstantly(std::string_view state) {
    WithAnim([&](AvatarAnimHandler& h) { h.PlayAnimationInstantly(state); });
}
void PlayerAvatar::PlayAnimationWithSound(std::string_view state, AvatarAnimHandler::Clip clip, float delay) {
    WithAnim([&](AvatarAnimHandler& h) { h.PlayAnimationWithSound(state, std::move(clip), delay); });
}
void PlayerAvatar::PlayAnimationWithSound(std::string_view state, const AvatarAnimHandler::Clips& clips,
                                          float delay) {
    WithAnim([&](AvatarAnimHandler& h) { h.PlayAnimationWithSound(state, clips, delay); });
}
void PlayerAvatar::SayWithAnimation(const AvatarAnimHandler::Clips& lines) {
    WithAnim([&](AvatarAnimHandler& h) { h.SayWithAnimation(lines); });
}
void PlayerAvatar::InterruptAnimationQueue() {
    WithAnim([](AvatarAnimHandler& h) { h.InterruptAnimationQueue(); });
}
void PlayerAvatar::PlayCheerAnimation() {
    WithAnim([](AvatarAnimHandler& h) { h.PlayCheerAnimation(); });
}
void PlayerAvatar::PlayWinAnimation() {
    WithAnim([](AvatarAnimHandler& h) { h.PlayWinAnimation(); });
}
void PlayerAvatar::PlayLoseAnimation() {
    WithAnim([](AvatarAnimHandler& h) { h.PlayLoseAnimation(); });
}
void PlayerAvatar::StartFloating() {
    WithAnim([](AvatarAnimHandler& h) { h.StartFloating(); });
}
void PlayerAvatar::StopFloating() {
    WithAnim([](AvatarAnimHandler& h) { h.StopFloating(); });
}
void PlayerAvatar::Tickle() {
    WithAnim([](AvatarAnimHandler& h) { h.Tickle(); });
}

void PlayerAvatar::SetEnablesPhysics(bool enable) {
    if (AvatarPhysics* p = physics.get()) p->SetEnablesPhysics(enable);
}
void PlayerAvatar::SetIsDraggable(bool draggable) {
    if (AvatarPhysics* p = physics.get()) p->SetIsDraggable(draggable);
}
void PlayerAvatar::SetClickAction(std::function<void()> action) {
    // Without physics the action is discarded, not kept for later.
    if (AvatarPhysics* p = physics.get()) p->SetClickAction(std::move(action));
}

} // namespace Quillane
