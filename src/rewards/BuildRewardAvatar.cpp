/*
 * Assembles the avatar of the level-end screen and returns its view with the sounds, animators and
 * particles filled in. The outer object carries the view, its audio source and one animator, while
 * an inner body carries the picture and a second animator, so the two animations can run without
 * disturbing each other.
 */
#include "games/framework/SceneParts.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/io/Resources.h"
#include "rewards/LevelEndSceneParts.h"
#include "rewards/RewardAvatarView.h"
#include "rewards/RewardParticles.h"

namespace Quillane {

namespace {

std::shared_ptr<const AnimatorController> Controller(const char* path) {
    return Resources::Load<AnimatorController>(path);
}

} // namespace

RewardAvatarView& BuildRewardAvatar(Transform& parent, const LevelEndLayout& layout) {
    const LevelEndAvatarLayout& avatar = layout.avatar;
    // The height is 1.25 times the width, so a width of 400 gives 500.
    const Vector2 size{avatar.width, avatar.width * 1.25f};
    RectTransform& rect = RewardRect(parent, "Avatar", {avatar.position.x, avatar.position.y}, size);
    GameObject& object = rect.gameObject();
    RewardAvatarView& view = object.AddComponent<RewardAvatarView>();
    view.audio = object.AddComponent<AudioSource>();
    // Sounds that fail to load are skipped, so the view's list holds no null clips and may be
    // empty.
    for (const std::string& path : avatar.cheerSounds)
        if (auto clip = Resources::Load<AudioClip>(path)) view.cheerSounds.push_back(clip);
    // The view moves in and out; the avatar inside it cheers.
    RectTransform& body = RewardRect(rect, "Fenouil", {}, size);
    RewardPicture(body, avatar.picture);
    Animator& cheer = body.gameObject().AddComponent<Animator>();
    // The animator is handed to the view even when its controller is missing.
    if (auto controller = Controller("GameData/Animations/Rewards/Fenouil")) cheer.SetController(controller);
    view.miniScene = cheer;
    Animator& player = object.AddComponent<Animator>();
    if (auto controller = Controller("GameData/Animations/Rewards/Avatar")) player.SetController(controller);
    view.animationPlayer = player;
    // Attached to the outer rectangle, so the sparkles move with the view but not with the body's
    // cheer. They are centred a quarter of the height up, 125 for a height of 500.
    RewardParticles& sparkles =
        RewardRect(rect, "Sparkles", {0, size.y * 0.25f}, size).gameObject().AddComponent<RewardParticles>();
    sparkles.colors = LayoutColors(layout.sparkleColors);
    sparkles.size = 30;
    sparkles.minSpeed = 350;
    sparkles.maxSpeed = 650;
    sparkles.lifetime = 1.1f;
    view.particles = sparkles;
    return view;
}

} // namespace Quillane
