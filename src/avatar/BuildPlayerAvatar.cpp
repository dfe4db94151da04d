/*
 * Assembles the avatar from its components and connects them through their public references. The
 * order matters: the mixer and dresser are attached to the setter before SetAvatarSkin runs, and
 * that call gives the skeleton its slots before the face looks for them and before the body's
 * controller is set. Sounds, body, collider and touch handling follow, and PlayerAvatar comes last
 * to tie the parts together. Resources that fail to load are passed over or replaced by empty
 * ones, so the avatar is still built.
 */
#include "avatar/BuildPlayerAvatar.h"

#include "avatar/AvatarAnimHandler.h"
#include "avatar/AvatarFaceAnim.h"
#include "avatar/AvatarPhysics.h"
#include "avatar/AvatarSetter.h"
#include "avatar/AvatarSkin.h"
#include "avatar/AvatarSkinMixer.h"
#include "avatar/PlayerAvatar.h"
#include "avatar/QuillaneEyes.h"
#include "avatar/RegisterAvatarAnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/Skeleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/io/Resources.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingGroup.h"

namespace Quillane {

namespace {

constexpr const char* BodyController = "GameData/Animations/Avatar/Avatar";
constexpr const char* EyesController = "GameData/Animations/Avatar/Eyes";
constexpr const char* FacePictures = "Avatars/Face/";

// Paths that do not load are dropped, so the result holds no null clips but may be shorter than
// the list of paths.
std::vector<std::shared_ptr<const AudioClip>> Clips(const std::vector<std::string>& paths) {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (const std::string& path : paths)
        if (auto clip = Resources::Load<AudioClip>(path)) clips.push_back(std::move(clip));
    return clips;
}

// Unlike Clips, this keeps a place for a picture that does not load, so the others keep their
// index: "eyeHappy" stays at 2 even when "eyeClosed" is missing.
std::vector<Sprite> Pictures(std::initializer_list<const char*> names) {
    std::vector<Sprite> sprites;
    for (const char* name : names) {
        auto sprite = Resources::Load<Sprite>(std::string(FacePictures) + name);
        sprites.push_back(sprite ? *sprite : Sprite{});
    }
    return sprites;
}

Animator& AddAnimator(GameObject& object, const char* controller) {
    Animator& animator = object.AddComponent<Animator>();
    // Without the controller the animator is still added and returned, so callers can refer to it
    // either way.
    if (auto loaded = Resources::Load<AnimatorController>(controller)) animator.SetController(loaded);
    return animator;
}

ParticleSystem& AddParticles(GameObject& parent, const char* name, Color color, float speed, float size,
                             float gravity) {
    GameObject& object = GameObject::Create(name, parent.scene());
    object.transform().SetParent(&parent.transform(), false);
    auto& particles = object.AddComponent<ParticleSystem>();
    // Does not start, loop or emit by itself; whoever holds the reference decides when the
    // particles appear.
    particles.playOnAwake = false;
    particles.looping = false;
    particles.rateOverTime = 0;
    particles.startLifetime = 0.7f;
    particles.startSpeed = speed;
    particles.startSize = size;
    particles.startColor = color;
    // The same colour with zero alpha, so particles fade out without changing hue. They also grow:
    // a puff starting at 0.45 ends at 0.81.
    particles.endColor = Color{color.r, color.g, color.b, 0};
    particles.endSizeMultiplier = 1.8f;
    particles.gravityModifier = gravity;
    particles.shapeRadius = 0.35f;
    particles.SetSortingOrder(1000); // over the avatar's own pieces
    return particles;
}

// The slot names are fixed, so a character's skeleton has to use them for its face to be animated.
// The renderers found belong to the current slot objects and go stale when the skeleton gets new
// data.
void FindFaceSlots(AvatarFaceAnim& face, const Skeleton& skeleton) {
    face.leftEyeSpriteRenderer = skeleton.FindSlotRenderer("leftEye");
    face.rightEyeSpriteRenderer = skeleton.FindSlotRenderer("rightEye");
    face.mouthSpriteRenderer = skeleton.FindSlotRenderer("mouth");
}

// Eyes blink by their own animator; the body's clips move the mouth. Another character brings new
// slot objects, which the face finds again.
void AddFace(GameObject& avatar, Skeleton& skeleton, AvatarSetter& setter) {
    GameObject& face = GameObject::Create("Face", avatar.scene());
    face.transform().SetParent(&avatar.transform(), false);
    auto& anim = face.AddComponent<AvatarFaceAnim>();
    anim.eyeSprites = Pictures({"eyeOpen", "eyeClosed", "eyeHappy"});
    anim.mouthSprites = Pictures({"mouthSmile", "mouthOpen", "mouthTalk", "mouthSad"});
    FindFaceSlots(anim, skeleton);
    // The first character was built before this subscription, hence the direct call above. The
    // handler holds Refs, so it does nothing once the face or the skeleton is gone.
    setter.OnCharacterChanged.Subscribe([face = Ref<AvatarFaceAnim>(anim), shown = Ref<Skeleton>(skeleton)] {
        if (face && shown) FindFaceSlots(*face, *shown);
    });
    auto& eyes = face.AddComponent<QuillaneEyes>();
    eyes.animator = AddAnimator(face, EyesController);
}

// The mixer and the dresser, reading the costume lists.
AvatarSkin& AddSkin(GameObject& object, Skeleton& skeleton, AvatarSetter& setter) {
    auto& mixer = object.AddComponent<AvatarSkinMixer>();
    mixer.skeletonMecanim = skeleton;
    auto& skin = object.AddComponent<AvatarSkin>();
    skin.skinMixer = mixer;
    skin.setter = setter;
    skin.skeleton = skeleton;
    skin.skinSetList = Resources::Load<SkinSetList>(SkinSetList::ResourcePath);
    // The default set comes from the same list, so without a list there is no costume at all and
    // the character's own default skin shows.
    if (skin.skinSetList) skin.defaultSkinSet = FindSkinSet(skin.skinSetList->Sets(), ESkinSetType::Default);
    // SetAvatarSkin silently skips a mixer or dresser that is not set, so both must be in place
    // before its first call.
    setter.avatarSkinMixer = mixer;
    setter.avatarSkin = skin;
    return skin;
}

} // namespace

PlayerAvatar& BuildPlayerAvatar(Scene& scene, const PlayerAvatarSettings& settings) {
    RegisterAvatarAnimationEvents();
    GameObject& object = GameObject::Create("PlayerAvatar", scene);
    object.transform().SetPosition({settings.x, settings.y, settings.z});
    object.transform().SetLocalScale({settings.scale, settings.scale, 1});

    auto& skeleton = object.AddComponent<Skeleton>();
    Animator& animator = object.AddComponent<Animator>();
    auto& setter = object.AddComponent<AvatarSetter>();
    setter.skeletonMecanim = animator;
    setter.skeletonRenderer = skeleton;
    AvatarSkin& skin = AddSkin(object, skeleton, setter);
    // The setter's Start runs this again; with the same character and data it only dresses the
    // avatar anew, and the slot objects found by the face remain.
    setter.SetAvatarSkin(); // the character's bones and slots, for the face and the clips to find
    // The group is looked up, not added here; without one the sorting order has no effect.
    if (auto* group = object.GetComponent<SortingGroup>()) group->SetSortingOrder(settings.sortingOrder);
    AddFace(object, skeleton, setter);
    // The body does not use AddAnimator, which would set the controller at once, before
    // SetAvatarSkin had built the bones.
    if (auto controller = Resources::Load<AnimatorController>(BodyController))
        animator.SetController(controller);

    auto& anim = object.AddComponent<AvatarAnimHandler>();
    anim.animator = animator;
    anim.audioSource = object.AddComponent<AudioSource>();
    auto cheers = std::make_shared<CheerSoundsCollection>();
    cheers->_cheerSounds = Clips(settings.cheerSounds);
    anim.cheerSoundsCollection = cheers;
    anim.laughSounds = Clips(settings.laughSounds);
    anim.miamSound = settings.miamSound.empty() ? nullptr : Resources::Load<AudioClip>(settings.miamSound);

    auto& body = object.AddComponent<Rigidbody2D>();
    // Keeps the avatar upright when it falls or bumps into something.
    body.SetFreezeRotation(true);
    auto& collider = object.AddComponent<BoxCollider2D>();
    // With the offset below, the box spans -0.65 to 0.65 across and -1.005 to 1.545 in height, in
    // the object's local units.
    collider.SetSize({1.3f, 2.55f});
    collider.SetOffset({0, 0.27f});

    auto& physics = object.AddComponent<AvatarPhysics>();
    physics.anim = anim;
    physics.Rb2D = body;
    physics.Coll = collider;
    physics.enablePhysics = settings.enablePhysics;
    physics.draggable = settings.draggable;
    physics.tickleOnClick = settings.tickleOnClick;
    physics.defaultPosition = {settings.x, settings.y, settings.z};
    // Both sizes must be positive; a width of 5 with a height of 0 leaves dropArea at its default.
    if (settings.dropAreaWidth > 0 && settings.dropAreaHeight > 0)
        physics.dropArea =
            Rect{settings.dropAreaX, settings.dropAreaY, settings.dropAreaWidth, settings.dropAreaHeight};
    // The slightly negative gravity lets the dust drift upwards, while the splash below has 0.6
    // and falls back.
    physics.puff =
        AddParticles(object, "Puff", Color{0.84f, 0.78f, 0.69f, 0.9f}, 1.6f, 0.45f, -0.05f); // dust
    physics.waterSplash = AddParticles(object, "Splash", Color{0.25f, 0.6f, 0.85f, 0.95f}, 3.2f, 0.25f, 0.6f);

    // Once enabled, this component becomes Current and destroys the avatar that was Current
    // before, so building a second avatar replaces the first and ends any reference returned for
    // it.
    auto& avatar = object.AddComponent<PlayerAvatar>();
    avatar.physics = physics;
    avatar.skin = skin;
    avatar.anim = anim;
    avatar.animator = animator;
    return avatar;
}

} // namespace Quillane
