/*
 * Builds the spawner that sends out the letter peas, together with the pool it draws them from. No
 * pea is made here: the pool receives a template function that calls MakePea whenever a new one is
 * wanted. The layout supplies the spawn zone as well as each pea's size, colours and text.
 */
#include "games/dictation/HangmanPeasLayout.h"
#include "games/dictation/HangmanSceneParts.h"
#include "games/dictation/Pea.h"
#include "games/dictation/PeaLetterFit.h"
#include "games/dictation/PeaMovement.h"
#include "games/dictation/PeaPoolManager.h"
#include "games/dictation/PeaRefuseAnim.h"
#include "games/dictation/PeaSpawner.h"
#include "games/framework/SceneArt.h"
#include "games/framework/SceneParts.h"
#include "games/framework/SquashBump.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace Quillane {

namespace {

// Puts a pea together from its behaviours on the root object and three layers as children: the
// stroke at order 0, the background at 1 and the letter at 2.
Pea& MakePea(Transform& parent, SceneArt& art, const HangmanPeasLayout& layout) {
    // Made inactive so that the pea wakes with its parts wired; the pool shows it.
    GameObject& object = Child("Pea", parent);
    object.SetActive(false);
    Pea& pea = object.AddComponent<Pea>();
    pea.movement = object.AddComponent<PeaMovement>();
    // The radius is slightly more than half the pea's width: a pea of size 1 gets 0.55 where its
    // picture reaches 0.5.
    pea.movement->radius = layout.size * 0.55f;
    pea.bump = object.AddComponent<SquashBump>();
    pea.refuseAnim = object.AddComponent<PeaRefuseAnim>();
    // Drawn behind the background, the stroke shows only where strokeScale makes it larger than
    // the pea.
    pea.whiteStroke = AddSprite(Child("Stroke", object.transform()),
                                art.Get(layout.stroke, layout.size * layout.strokeScale), 0);
    pea.background = AddSprite(Child("Background", object.transform()), art.Get(layout.pea, layout.size), 1);
    GameObject& text = Child("Grapheme", object.transform(), {0, layout.textOffsetY, 0});
    TextMesh& mesh = text.AddComponent<TextMesh>();
    mesh.SetFont("Andika");
    mesh.SetBold(true);
    mesh.SetCharacterSize(layout.textSize);
    mesh.SetColor(LayoutColor(layout.textColor));
    mesh.SetSortingOrder(2);
    text.AddComponent<PeaLetterFit>();
    pea.textMesh = mesh;
    // The pea is only given its possible colours here; none is applied to the background yet.
    pea.backgroundColor1 = LayoutColor(layout.color1);
    pea.backgroundColor2 = LayoutColor(layout.color2);
    pea.backgroundGrey = LayoutColor(layout.grey);
    return pea;
}

} // namespace

PeaSpawner& BuildPeas(Scene& scene, SceneArt& art, const HangmanPeasLayout& layout) {
    GameObject& object = GameObject::Create("PeaSpawner", scene);
    object.transform().SetLocalPosition(layout.position.ToVector3());
    PeaSpawner& spawner = object.AddComponent<PeaSpawner>();
    spawner.audioSourceSFX = object.AddComponent<AudioSource>();
    // The zone's width is a range from minimum to maximum, while its height is a single value.
    spawner._configuration._zoneSizeX = {layout.zoneWidthMin, layout.zoneWidthMax};
    spawner._configuration._zoneSizeY = layout.zoneHeight;
    spawner._configuration._randomizeFactor = layout.randomizeFactor;
    PeaPoolManager& pool = object.AddComponent<PeaPoolManager>();
    // The pool calls this long after BuildPeas has returned, so the layout is copied into the
    // function and the art is held by a Ref.
    pool.peaTemplate = [art = Ref<SceneArt>(art), layout](Transform& parent) -> Pea& {
        return MakePea(parent, *art, layout);
    };
    spawner._pool = pool;
    return spawner;
}

} // namespace Quillane
