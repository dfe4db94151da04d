/*
 * Builds the pod that holds the word's slots and links it to the word picture made beforehand.
 * BuildPeapod sets up the root object with the pod, its setter and its hint giver, then a
 * container whose transition animation owns the moving parts. BuildPodBody adds the two ends and
 * the closed middle to that container, and BuildSlotRow adds the slots with the marks for the open
 * ends. MakeSlot serves both the first and last slots built here and the middle ones made later
 * through the view's template.
 */
#include "games/dictation/HangmanPictureLayout.h"
#include "games/dictation/HangmanPodLayout.h"
#include "games/dictation/HangmanSceneParts.h"
#include "games/dictation/HangmanSetter.h"
#include "games/dictation/OnMainImageClick.h"
#include "games/dictation/Peapod.h"
#include "games/dictation/PeapodHintGiver.h"
#include "games/dictation/PeapodSlot.h"
#include "games/dictation/PeapodTransitionAnim.h"
#include "games/dictation/PeapodView.h"
#include "games/dictation/PodFrameAnim.h"
#include "games/dictation/PodShake.h"
#include "games/dictation/WordPicture.h"
#include "games/framework/SceneArt.h"
#include "games/framework/SceneParts.h"
#include "games/framework/SquashBump.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/TweenPosition.h"

namespace Quillane {

namespace {

PeapodSlot& MakeSlot(const char* name, Transform& parent, SceneArt& art, const HangmanPodLayout& layout) {
    GameObject& object = Child(name, parent);
    PeapodSlot& slot = object.AddComponent<PeapodSlot>();
    // The sorting orders rise from the pod's middle at -10 through its ends at -9 to the slot at
    // -8 and its circle at -7, so the slots lie over the body.
    slot.background = AddSprite(object, art.Get(layout.slot, layout.slotWidth), -8);
    slot.circle = AddSprite(Child("Circle", object.transform()),
                            art.Get(layout.slotCircle, layout.slotCircleWidth), -7);
    slot.peaAnchor = Child("PeaAnchor", object.transform()).transform();
    return slot;
}

// The two ends of the pod, each opening and closing through its drawn frames, and the middle between them.
void BuildPodBody(PeapodTransitionAnim& anim, SceneArt& art, const HangmanPodLayout& layout) {
    Transform& container = anim.transform();
    std::vector<Sprite> endFrames;
    // All frames are fetched at one width, so an end keeps its width as it opens and closes.
    for (const std::string& frame : layout.endFrames)
        endFrames.push_back(art.Get(frame, layout.endPictureWidth));
    // One set of frames serves both ends, the right one being the left one flipped. Each end's
    // frame animation also joins anim.anims, left first. Capturing by reference is fine here
    // because the lambda is only called inside this function.
    const auto makeEnd = [&](const char* name, bool mirrored) -> SpriteRenderer& {
        GameObject& end = Child(name, container);
        // With no frames in the layout the end starts with an empty sprite instead of reading a
        // first frame that is not there.
        SpriteRenderer& renderer = AddSprite(end, endFrames.empty() ? Sprite{} : endFrames[0], -9);
        renderer.SetFlipX(mirrored);
        PodFrameAnim& frames = end.AddComponent<PodFrameAnim>();
        frames.target = renderer;
        frames.frames = endFrames;
        anim.anims.emplace_back(frames);
        return renderer;
    };
    SpriteRenderer& left = makeEnd("ClosedLeft", false);
    SpriteRenderer& right = makeEnd("ClosedRight", true);
    // Each end is paired with a tween on its own object, so that the two can be moved separately.
    anim._start = {left, left.gameObject().AddComponent<TweenPosition>()};
    anim._end = {right, right.gameObject().AddComponent<TweenPosition>()};
    anim.closedMiddle = AddSprite(Child("ClosedMiddle", container), art.Get(layout.middle, 1.0f), -10);
}

// The slot row, with the marks of where the open ends sit beside its first and last slots.
PeapodView& BuildSlotRow(PeapodTransitionAnim& anim, SceneArt& art, const HangmanPodLayout& layout) {
    GameObject& object = Child("View", anim.transform());
    PeapodView& view = object.AddComponent<PeapodView>();
    view.offsetPosition = 0; // the slots' pivots are their centres
    view.startSlot = MakeSlot("StartSlot", object.transform(), art, layout);
    view.endSlot = MakeSlot("EndSlot", object.transform(), art, layout);
    // The view keeps this function after the builder has returned, so it holds its own copy of the
    // layout and a Ref to the art; a captured reference to the layout could dangle.
    view.middleSlotTemplate = [art = Ref<SceneArt>(art), layout](Transform& parent) -> PeapodSlot& {
        return MakeSlot("MiddleSlot", parent, *art, layout);
    };
    // Half a slot plus half an end sets the two edge to edge, and the overlap then draws the end
    // inwards: a slot 1 wide, an end 0.8 wide and an overlap of 0.1 give 0.5 + 0.4 - 0.1 = 0.8.
    const float openOffset = layout.slotWidth / 2 + layout.endWidth / 2 - layout.endOverlap;
    // The marks are children of the outer slots, so they follow when the row is laid out for a
    // longer or shorter word. Their renderers get no sprite here.
    anim.openedLeft =
        Child("OpenedLeft", view.startSlot->transform(), {-openOffset, 0, 0}).AddComponent<SpriteRenderer>();
    anim.openedRight =
        Child("OpenedRight", view.endSlot->transform(), {openOffset, 0, 0}).AddComponent<SpriteRenderer>();
    return view;
}

} // namespace

Peapod& BuildPeapod(Scene& scene, SceneArt& art, const HangmanPodLayout& layout,
                    const WordPictureParts& picture, const HangmanPictureLayout& pictureLayout) {
    GameObject& object = GameObject::Create("Peapod", scene);
    object.transform().SetLocalPosition(layout.position.ToVector3());
    Peapod& pod = object.AddComponent<Peapod>();
    pod.audioSource = object.AddComponent<AudioSource>();
    pod.wordImage = picture.picture;
    pod.wordImageBackground = picture.frame;
    pod.defaultImage = pictureLayout.defaultImage;
    // The order matters: the current slot's colour comes first, then the two others.
    pod._peapodSlotColors = {LayoutColor(layout.currentSlotColor), LayoutColor(layout.slotColor1),
                             LayoutColor(layout.slotColor2)};
    // The picture is built before the pod, so its tap handler can only be given the pod here.
    picture.click.peapod = pod;
    HangmanSetter& setter = object.AddComponent<HangmanSetter>();
    pod._hangmanSetter = setter;
    PeapodHintGiver& hints = object.AddComponent<PeapodHintGiver>();
    hints._wordImageBump = picture.bump;
    hints._peapod = pod;
    setter._hintGiver = hints;

    GameObject& container = Child("Container", object.transform());
    PeapodTransitionAnim& anim = container.AddComponent<PeapodTransitionAnim>();
    anim.squashBump = container.AddComponent<SquashBump>();
    anim.shakeAnim = container.AddComponent<PodShake>();
    // The pod and its animation refer to each other, and both links are set before the body and
    // the row are built. BuildWrittenWord later reaches the animation through pod.anim, so it has
    // to run after this function.
    anim.peapod = pod;
    pod.anim = anim;
    BuildPodBody(anim, art, layout);
    pod.view = BuildSlotRow(anim, art, layout);
    return pod;
}

} // namespace Quillane
