/*
 * Builds the framed picture of the word, with a sprite and an emoji text as two ways to show it.
 * Both start without content. The parts are returned together so that BuildPeapod can connect them
 * to the pod.
 */
#include "games/dictation/HangmanPictureLayout.h"
#include "games/dictation/HangmanSceneParts.h"
#include "games/dictation/OnMainImageClick.h"
#include "games/dictation/WordPicture.h"
#include "games/framework/SceneArt.h"
#include "games/framework/SceneParts.h"
#include "games/framework/SquashBump.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace Quillane {

WordPictureParts BuildWordPicture(Scene& scene, SceneArt& art, const HangmanPictureLayout& layout) {
    GameObject& object = GameObject::Create("WordPicture", scene);
    object.transform().SetLocalPosition(layout.position.ToVector3());
    SpriteRenderer& frame =
        AddSprite(Child("Frame", object.transform()), art.Get(layout.frame, layout.frameWidth), 10);
    WordPicture& picture = object.AddComponent<WordPicture>();
    picture.boxSize = layout.boxSize;
    // The picture and the emoji share order 11, just above the frame at 10, and sit on separate
    // children so that each has its own place.
    picture.sprite = AddSprite(Child("Picture", object.transform()), {}, 11);
    TextMesh& emoji =
        Child("Emoji", object.transform(), {0, layout.emojiOffsetY, 0}).AddComponent<TextMesh>();
    emoji.SetSortingOrder(11);
    emoji.SetFont("Emoji");
    picture.emoji = emoji;
    SquashBump& bump = object.AddComponent<SquashBump>();
    OnMainImageClick& click = object.AddComponent<OnMainImageClick>();
    click.radius = layout.tapRadius;
    // The tap handler leaves here without its pod, which BuildPeapod fills in through this
    // reference.
    return {picture, frame, bump, click};
}

} // namespace Quillane
