/*
 * Builds one answer for each place in the layout, under a container that carries the group's
 * animator. An answer has two children: a fish with its word, and a skeleton that starts hidden.
 * DecodageAnswer keeps references to both and to the two lists of sprites, so it can later change
 * the colour or fade one into the other.
 */
#include "games/decoding/DecodageAnswer.h"
#include "games/decoding/DecodageFish.h"
#include "games/decoding/DecodageFishes.h"
#include "games/decoding/DecodageFishesLayout.h"
#include "games/decoding/DecodageSceneParts.h"
#include "games/framework/SceneArt.h"
#include "games/framework/SceneParts.h"
#include "games/framework/SquashBump.h"
#include "games/framework/WorldButton.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/io/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace Quillane {

namespace {

// The index must be below layout.places.size(). It chooses both the place and the phase of the
// fish.
DecodageAnswer& MakeFish(Transform& group, std::size_t index, SceneArt& art,
                         const DecodageFishesLayout& layout) {
    GameObject& object = Child("Answer", group, layout.places[index].ToVector3());
    DecodageAnswer& answer = object.AddComponent<DecodageAnswer>();
    answer._squashBump = object.AddComponent<SquashBump>();
    WorldButton& button = object.AddComponent<WorldButton>();
    button.size = {layout.fishWidth, layout.fishHeight};
    answer._button = button;
    // The two lists are read with the same colour index, so the bone at a position must match the
    // fish at that position.
    for (const std::string& picture : layout.fishSprites)
        answer.m_fishSprites.push_back(art.Get(picture, layout.fishWidth));
    for (const std::string& picture : layout.boneSprites)
        answer.m_boneSprites.push_back(art.Get(picture, layout.fishWidth));
    // The fish swims up and down with its word; the skeleton stays where it was eaten.
    GameObject& swimming = Child("Fish", object.transform());
    DecodageFish& fish = swimming.AddComponent<DecodageFish>();
    // With no fish pictures in the layout, an empty sprite is used rather than reading element 0
    // of an empty list.
    fish.picture = AddSprite(swimming, answer.m_fishSprites.empty() ? Sprite{} : answer.m_fishSprites[0], 1);
    // 0, 1.7 and 3.4 for the first three, so no two fish share a phase.
    fish.phase = static_cast<float>(index) * 1.7f;
    answer._fish = fish;
    // Has no picture yet: SetColour gives it the bone of the chosen colour.
    SpriteRenderer& bone = AddSprite(Child("Bone", object.transform()), {}, 1);
    bone.gameObject().SetActive(false);
    answer._bone = bone;
    TextMesh& word =
        Child("Word", swimming.transform(), layout.textOffset.ToVector3()).AddComponent<TextMesh>();
    word.SetFont("Andika");
    word.SetBold(true);
    // Read by SetWord when it fits the word, so it must be set before the first word is written.
    answer.textSize = layout.textSize;
    word.SetColor(LayoutColor(layout.textColor));
    word.SetSortingOrder(2);
    answer.m_wordDisplay = word;
    return answer;
}

} // namespace

DecodageFishes& BuildFishes(Scene& scene, SceneArt& art, const DecodageFishesLayout& layout) {
    GameObject& object = GameObject::Create("Fishes", scene);
    object.transform().SetLocalPosition(layout.position.ToVector3());
    DecodageFishes& fishes = object.AddComponent<DecodageFishes>();
    Animator& animator = object.AddComponent<Animator>();
    if (auto controller = Resources::Load<AnimatorController>(layout.animator))
        animator.SetController(controller);
    fishes._animator = animator;
    for (std::size_t i = 0; i < layout.places.size(); ++i)
        fishes._fishes.emplace_back(MakeFish(object.transform(), i, art, layout));
    return fishes;
}

} // namespace Quillane
