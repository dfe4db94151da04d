/*
 * Builds the star row: a container that tweens and bumps as a whole, and in it one view per star
 * with its own bump, sound source and sparkles. The RewardsStars component sits on the root
 * object, not on the row, and gets the views from left to right. The caller links the manager, the
 * gift and the unlocked costume pieces afterwards.
 */
#include "games/framework/SceneParts.h"
#include "games/framework/SquashBump.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/io/Resources.h"
#include "rewards/LevelEndSceneParts.h"
#include "rewards/RewardParticles.h"
#include "rewards/RewardStarView.h"
#include "rewards/RewardsStars.h"
#include "ui/PositionAndScaleTween.h"

#include <string>

namespace Quillane {

RewardsStars& BuildRewardStars(Transform& parent, GameObject& root, const LevelEndLayout& layout) {
    const LevelEndStarsLayout& star = layout.stars;
    const int slots = std::max(0, star.slots);
    // Three slots spaced by 150 give a row 450 wide.
    RectTransform& row =
        RewardRect(parent, "Stars", {}, {star.spacing * static_cast<float>(slots), star.size});
    RewardsStars& stars = root.AddComponent<RewardsStars>();
    stars.starsContainer = row.gameObject().AddComponent<PositionAndScaleTween>();
    stars.starsSquashBump = row.gameObject().AddComponent<SquashBump>();
    const auto sound = Resources::Load<AudioClip>(star.sound);
    const std::vector<Color> sparkles = LayoutColors(layout.sparkleColors);
    for (int s = 0; s < slots; ++s) {
        const std::string name = "Star " + std::to_string(s + 1);
        // Centres the stars on the row: three at a spacing of 150 stand at -150, 0 and 150, two at
        // -75 and 75.
        const float x = star.spacing * (static_cast<float>(s) - static_cast<float>(slots - 1) / 2);
        RectTransform& place = RewardRect(row, name.c_str(), {x, 0}, {star.size, star.size});
        Image& image = RewardPicture(place, star.offPicture);
        GameObject& object = place.gameObject();
        RewardStarView& view = object.AddComponent<RewardStarView>();
        // The order matters: the lit sprite comes first, then the unlit one, reused from the
        // picture just made.
        view.sprites = {Sprite::Create(RewardTexture(star.onPicture, {star.size, star.size})),
                        image.sprite()};
        view.spriteRenderer = image;
        view.squashBump = object.AddComponent<SquashBump>();
        view.audio = object.AddComponent<AudioSource>();
        view.sound = sound;
        // A star of size 120 rests at 96. The sparkles are its children and shrink with it.
        place.SetLocalScale({0.8f, 0.8f, 0.8f});
        RewardParticles& burst = RewardRect(place, "Sparkles", {}, {star.size, star.size})
                                     .gameObject()
                                     .AddComponent<RewardParticles>();
        burst.colors = sparkles;
        view.particles = burst;
        stars.stars.push_back(view);
    }
    return stars;
}

} // namespace Quillane
