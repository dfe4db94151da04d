/*
 * Turns three animated numbers into face sprites. The registered setters let animations write the
 * numbers by name, and the late update rounds each one and gives the matching sprite to its
 * renderer. Both eyes draw from the same sprite list.
 */
#include "avatar/AvatarFaceAnim.h"

#include "platform/anim/AnimationRegistries.h"
#include "platform/render/SpriteRenderer.h"

#include <cmath>

namespace Quillane {

namespace {

// An index outside the list shows nothing new: the renderer keeps its picture.
void Show(SpriteRenderer* renderer, const std::vector<Sprite>& sprites, float index) {
    if (!renderer) return;
    // Rounds to the nearest index, with halves going away from zero: 1.4 gives 1, 1.5 gives 2, and
    // -0.5 gives -1, which the range test rejects.
    const long i = std::lround(index);
    if (i < 0 || static_cast<std::size_t>(i) >= sprites.size()) return;
    renderer->SetSprite(sprites[static_cast<std::size_t>(i)]);
}

} // namespace

void AvatarFaceAnim::RegisterAnimatedFloats() {
    AnimatedFloatRegistry::Register<AvatarFaceAnim>("leftEye",
                                                    [](AvatarFaceAnim& f, float v) { f.leftEye = v; });
    AnimatedFloatRegistry::Register<AvatarFaceAnim>("rightEye",
                                                    [](AvatarFaceAnim& f, float v) { f.rightEye = v; });
    AnimatedFloatRegistry::Register<AvatarFaceAnim>("mouth", [](AvatarFaceAnim& f, float v) { f.mouth = v; });
}

void AvatarFaceAnim::LateUpdate() {
    Show(leftEyeSpriteRenderer.get(), eyeSprites, leftEye);
    Show(rightEyeSpriteRenderer.get(), eyeSprites, rightEye);
    Show(mouthSpriteRenderer.get(), mouthSprites, mouth);
}

} // namespace Quillane
