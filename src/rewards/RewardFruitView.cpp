/*
 * Runs one slot of the fruit row from hidden, through its pop-in, to its flight away. Init has to
 * come before a new presentation, SetItem picks the picture, Show reveals the slot and Dock sends
 * it off, hiding it on arrival. The pitch is static, so the slots share it and the order of Show
 * calls makes the scale rise.
 */
#include "rewards/RewardFruitView.h"

#include "app/ContentPicture.h"
#include "app/ShellUi.h"
#include "games/framework/SquashBump.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "rewards/FruitData.h"
#include "ui/PositionAndScaleTween.h"

namespace Quillane {

void RewardFruitView::Init() {
    // A flight still running would go on moving the slot after it is put back.
    if (PositionAndScaleTween* tween = tweener.get()) tween->StopTween();
    transform().SetLocalPosition(defaultPosition);
    gameObject().SetActive(false);
    s_pitch = StartPitch;
}

void RewardFruitView::SetItem(EConsumableType type) {
    const FruitData* fruit = collection ? collection->Find(type) : nullptr;
    if (!fruit) return;
    Image* image = spriteRenderer.get();
    if (!image) return;
    const Vector2 size = image->rectTransform().size() * ShellUi::PixelDensity();
    if (Texture picture =
            LoadContentPicture(fruit->sprite, static_cast<int>(size.x), static_cast<int>(size.y)))
        image->SetSprite(std::move(picture));
}

void RewardFruitView::Show() {
    gameObject().SetActive(true);
    // Raised before playing: after Init the first fruit sounds at 0.9 + 0.1 = 1.0, the second at
    // 1.1.
    s_pitch += PitchStep;
    if (AudioSource* source = audio.get(); source && sound) {
        source->SetPitch(s_pitch);
        source->PlayOneShot(sound);
    }
    if (SquashBump* squash = bump.get()) squash->AppearWithBump();
}

void RewardFruitView::Dock(const PositionAndScaleData& target) {
    PositionAndScaleTween* tween = tweener.get();
    if (!tween) return;
    Ref<GameObject> self(gameObject());
    // The callback runs later, so it tests its Ref before touching the object.
    tween->OnNextReachTarget = [self] {
        if (self) self->SetActive(false);
    };
    tween->StartTweenToTarget(target);
}

} // namespace Quillane
