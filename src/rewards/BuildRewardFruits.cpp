/*
 * Builds the fruit row of the reward overlay: one RewardsFruits on the root object and, under a
 * filling container, a fixed pool of hidden slots. Each slot carries its own picture, bump, tween
 * and audio source, wired to its view, while the clip and the picture collection are shared by the
 * pool. The caller links the manager and the added consumables afterwards.
 */
#include "app/ShellUi.h"
#include "games/framework/SquashBump.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/io/Resources.h"
#include "rewards/LevelEndSceneParts.h"
#include "rewards/RewardFruitView.h"
#include "rewards/RewardsFruits.h"
#include "ui/PositionAndScaleTween.h"

#include <string>

namespace Quillane {

RewardsFruits& BuildRewardFruits(Transform& parent, GameObject& root, const LevelEndLayout& layout,
                                 std::shared_ptr<const FruitsCollection> collection) {
    const LevelEndFruitsLayout& row = layout.fruits;
    RectTransform& container = ShellUi::CreateFill(parent, "Fruits");
    RewardsFruits& fruits = root.AddComponent<RewardsFruits>();
    fruits.fruitsContainer = container.gameObject();
    fruits.fruitsSpacing = row.spacing;
    const auto sound = Resources::Load<AudioClip>(row.sound);
    // A negative slot count gives an empty row.
    for (int i = 0; i < std::max(0, row.slots); ++i) {
        const std::string name = "Fruit " + std::to_string(i + 1);
        // Slots all start at x = 0; the spacing is only handed on to RewardsFruits.
        RectTransform& slot = RewardRect(container, name.c_str(), {0, row.y}, {row.size, row.size});
        GameObject& object = slot.gameObject();
        RewardFruitView& view = object.AddComponent<RewardFruitView>();
        Image& image = object.AddComponent<Image>();
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);
        view.spriteRenderer = image;
        view.bump = object.AddComponent<SquashBump>();
        view.tweener = object.AddComponent<PositionAndScaleTween>();
        view.audio = object.AddComponent<AudioSource>();
        view.sound = sound;
        view.collection = collection;
        view.defaultPosition = slot.localPosition();
        // FruitsDocker skips inactive slots, so one left hidden costs no docking delay.
        object.SetActive(false);
        fruits.fruits.push_back(view);
    }
    return fruits;
}

} // namespace Quillane
