/*
 * Builds the row of flowers under one container that carries their animator. Each flower holds
 * every look of the layout as a child, and each look holds its own text mesh, so showing or hiding
 * a look takes its grapheme along. The flowers leave here with no look and no text: Reskin and
 * Deal supply both when a round starts.
 */
#include "games/alphabet/AlphabeticPrincipleFlower.h"
#include "games/alphabet/AlphabeticPrincipleFlowers.h"
#include "games/alphabet/AlphabeticPrincipleFlowersLayout.h"
#include "games/alphabet/AlphabeticPrincipleSceneParts.h"
#include "games/framework/SceneArt.h"
#include "games/framework/SceneParts.h"
#include "games/framework/WorldButton.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/io/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace Quillane {

namespace {

// The place is relative to the container: with the default layout, places 3.6 apart and flowers
// 2.6 wide leave a gap of 1.
AlphabeticPrincipleFlower& MakeFlower(Transform& container, LayoutPoint place, SceneArt& art,
                                      const AlphabeticPrincipleFlowersLayout& layout) {
    GameObject& object = Child("Flower", container, place.ToVector3());
    AlphabeticPrincipleFlower& flower = object.AddComponent<AlphabeticPrincipleFlower>();
    // The button sits on the flower, not on a look, so it goes on working whichever look is shown.
    WorldButton& button = object.AddComponent<WorldButton>();
    button.size = {layout.tapSize.x, layout.tapSize.y};
    flower._button = button;
    for (const std::string& look : layout.looks) {
        GameObject& skin = Child("Look", object.transform());
        AlphabeticPrincipleFlowerInstance instance;
        instance._skin = AddSprite(skin, art.Get(look, layout.flowerWidth), 1);
        TextMesh& text =
            Child("Grapheme", skin.transform(), layout.textOffset.ToVector3()).AddComponent<TextMesh>();
        text.SetFont("Andika");
        text.SetBold(true);
        text.SetColor(LayoutColor(layout.textColor));
        // One above the order given to the skin, so that the letters are drawn over the picture.
        text.SetSortingOrder(2);
        instance._text = text;
        flower._instances.push_back(instance);
    }
    // Hides all the looks and leaves the current one at -1, so the first Reskin has no previous
    // look to exclude.
    flower.ShowLook(-1);
    flower.textSize = layout.textSize;
    flower.fullSizeLetters = layout.fullSizeLetters;
    return flower;
}

} // namespace

AlphabeticPrincipleFlowers& BuildFlowers(Scene& scene, SceneArt& art,
                                         const AlphabeticPrincipleFlowersLayout& layout) {
    GameObject& object = GameObject::Create("Flowers", scene);
    object.transform().SetLocalPosition(layout.position.ToVector3());
    AlphabeticPrincipleFlowers& flowers = object.AddComponent<AlphabeticPrincipleFlowers>();
    Animator& animator = object.AddComponent<Animator>();
    // Without a controller the flowers still work: FadeOut then signals its end from Update
    // instead of an animation.
    if (auto controller = Resources::Load<AnimatorController>(layout.animator))
        animator.SetController(controller);
    flowers._animator = animator;
    // The order of the places becomes the flowers' index, which Deal uses to hand out the
    // graphemes.
    for (const LayoutPoint& place : layout.places)
        flowers._flowers.emplace_back(MakeFlower(object.transform(), place, art, layout));
    return flowers;
}

} // namespace Quillane
