/*
 * Builds the gift part of the reward overlay: the box with its lid and the piece inside, the icon
 * it settles into, and the confetti. RewardGiftView is the hub that holds links to the icon, the
 * animator, the sounds and the confetti. At run time the animator's events reach
 * GiftAnimationEvents on the box, which passes them to the view. Icon, gift and confetti are
 * siblings under the same parent, so moving or hiding one leaves the others alone.
 */
#include "games/framework/SceneParts.h"
#include "games/framework/SquashBump.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/io/Resources.h"
#include "rewards/ConfettiParticles.h"
#include "rewards/DownIcon.h"
#include "rewards/GiftAnimationEvents.h"
#include "rewards/LevelEndSceneParts.h"
#include "rewards/RewardGiftView.h"
#include "rewards/RewardParticles.h"
#include "ui/PositionAndScaleTween.h"

namespace Quillane {

namespace {

constexpr const char* GiftAnimator = "GameData/Animations/Rewards/Gift";

// The badge and the costume piece over it form one object, so the bump and the tween put on the
// badge carry the piece along.
DownIcon& BuildDownIcon(Transform& parent, const LevelEndGiftLayout& gift) {
    RectTransform& rect = RewardRect(parent, "DownIcon", {gift.downPosition.x, gift.downPosition.y},
                                     {gift.downSize, gift.downSize});
    RewardPicture(rect, gift.downBadge);
    GameObject& object = rect.gameObject();
    DownIcon& icon = object.AddComponent<DownIcon>();
    icon.downObject = object.AddComponent<SquashBump>();
    icon.downObjectPositionTween = object.AddComponent<PositionAndScaleTween>();
    // Must match the place the rect was built at, with scale 1, since DownIcon::Reset teleports
    // back to it after a flight.
    icon.downObjectPosition = {{gift.downPosition.x, gift.downPosition.y, 0}, 1};
    // The piece takes 0.7 of the badge, so a size of 150 gives 105. Its picture stays without a
    // sprite here and is reached through unlockedObjectSpriteRenderer.
    RectTransform& piece = RewardRect(rect, "Piece", {0, 4}, {gift.downSize * 0.7f, gift.downSize * 0.7f});
    Image& picture = piece.gameObject().AddComponent<Image>();
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);
    icon.unlockedObjectSpriteRenderer = picture;
    return icon;
}

} // namespace

RewardGiftView& BuildRewardGift(Transform& parent, const LevelEndLayout& layout) {
    const LevelEndGiftLayout& gift = layout.gift;
    DownIcon& icon = BuildDownIcon(parent, gift);
    const Vector2 origin{gift.position.x, gift.position.y};
    RectTransform& rect = RewardRect(parent, "GiftView", origin, {gift.size, gift.size});
    GameObject& object = rect.gameObject();
    RewardGiftView& view = object.AddComponent<RewardGiftView>();
    view.origin = {origin.x, origin.y, 0};
    view.downIcon = icon;
    view.audio = object.AddComponent<AudioSource>();
    view.bumpSound = Resources::Load<AudioClip>(gift.bumpSound);
    view.chargeSound = Resources::Load<AudioClip>(gift.chargeSound);
    view.openSound = Resources::Load<AudioClip>(gift.openSound);

    // The box: its body, the piece that rises out of it, its lid. The animator moves the piece and the
    // lid from where their pivots rest, so the clips hold at any size of box.
    RectTransform& boxRoot = RewardRect(rect, "Gift", {}, {gift.size, gift.size});
    GameObject& box = boxRoot.gameObject();
    const Vector2 piece{gift.pieceSize, gift.pieceSize};
    // Offsets and sizes are shares of the gift's size: at 220 the pivot rests 17.6 above the
    // centre. The piece itself keeps its own size from the layout.
    RectTransform& piecePivot = RewardRect(boxRoot, "Piece Pivot", {0, gift.size * 0.08f}, piece);
    Image& inside = RewardRect(piecePivot, "Piece", {}, piece).gameObject().AddComponent<Image>();
    inside.SetPreserveAspect(true);
    inside.SetRaycastTarget(false);
    // At a size of 220 the body is 167.2 high with its centre 26.4 below the middle, so it ends at
    // -110, the bottom edge of the gift's square.
    RewardPicture(RewardRect(boxRoot, "Box", {0, -gift.size * 0.12f}, {gift.size, gift.size * 0.76f}),
                  gift.box);
    // At 220 the lid is 237.6 wide and 88 high, centred 66 up. It spans 22 to 110 and so overlaps
    // the top of the body, which reaches 57.2.
    const Vector2 lid{gift.size * 1.08f, gift.size * 0.4f};
    RewardPicture(RewardRect(RewardRect(boxRoot, "Lid Pivot", {0, gift.size * 0.3f}, lid), "Lid", {}, lid),
                  gift.lid);
    view.animObjectSpriteRenderer = inside;
    Animator& animator = box.AddComponent<Animator>();
    // Without the controller the box is still built, but its animator has nothing to play.
    if (auto controller = Resources::Load<AnimatorController>(GiftAnimator))
        animator.SetController(controller);
    view.activeGiftAnimator = animator;
    view.activeGiftBump = box.AddComponent<SquashBump>();
    // Sits on the animator's own object, while the view is on the parent rect, hence the link back
    // to it.
    GiftAnimationEvents& events = box.AddComponent<GiftAnimationEvents>();
    events.gift = view;
    view.animationEvents = events;

    // Placed at the parent's centre rather than at the gift's position, and not carried along when
    // the box moves.
    RewardParticles& burst = RewardRect(parent, "Confetti", {}, {gift.size, gift.size})
                                 .gameObject()
                                 .AddComponent<RewardParticles>();
    burst.shape = RewardParticles::Shape::Confetti;
    burst.colors = LayoutColors(layout.confettiColors);
    burst.minSpeed = 450;
    burst.maxSpeed = 900;
    burst.spread = 110;
    burst.lifetime = 1.6f;
    burst.size = 26;
    burst.maxSpin = 540;
    ConfettiParticles& confetti = burst.gameObject().AddComponent<ConfettiParticles>();
    confetti.particles = burst;
    view.confetti = confetti;
    return view;
}

} // namespace Quillane
