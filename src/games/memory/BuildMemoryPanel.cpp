/*
 * Builds the memory panel and its cards from the layout, wiring each card's references to the
 * parts made for it. The back, face and text hang under one turning child, so a turn narrows them
 * together while a bump scales the card above them. The panel keeps the cards in creation order,
 * and the game later gives them their faces.
 */
#include "games/framework/SceneArt.h"
#include "games/framework/SceneParts.h"
#include "games/framework/SquashBump.h"
#include "games/framework/WorldButton.h"
#include "games/memory/MemoryCard.h"
#include "games/memory/MemoryCardFront.h"
#include "games/memory/MemoryGamePanel.h"
#include "games/memory/MemoryPanelLayout.h"
#include "games/memory/MemorySceneParts.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/io/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace Quillane {

namespace {

MemoryCard& MakeCard(Transform& panel, SceneArt& art, const MemoryPanelLayout& layout,
                     const std::shared_ptr<const AnimatorController>& frontAnimator) {
    GameObject& object = Child("Card", panel);
    MemoryCard& card = object.AddComponent<MemoryCard>();
    card.m_squashBump = object.AddComponent<SquashBump>();
    WorldButton& button = object.AddComponent<WorldButton>();
    button.size = {layout.cardWidth, layout.cardHeight};
    card._button = button;
    GameObject& turning = Child("Turning", object.transform());
    card._turning = turning.transform();
    card._back = AddSprite(Child("Back", turning.transform()), art.Get(layout.back, layout.cardWidth), 1);
    GameObject& front = Child("Front", turning.transform());
    card._front = AddSprite(front, art.Get(layout.front, layout.cardWidth), 1);
    Animator& animator = front.AddComponent<Animator>();
    // Without a controller the face still reports the end of its crunch, at its next update, so a
    // round can go on.
    if (frontAnimator) animator.SetController(frontAnimator);
    MemoryCardFront& face = front.AddComponent<MemoryCardFront>();
    face._animator = animator;
    card._frontAnimator = face;
    TextMesh& text = Child("Text", turning.transform(), {0, layout.textOffsetY, 0}).AddComponent<TextMesh>();
    card.textSize = layout.textSize;
    // The card keeps its own copy because SetFace works out the text's height again from it for
    // each typeface.
    card.textOffsetY = layout.textOffsetY;
    text.SetColor(LayoutColor(layout.textColor));
    // Above the back and face sprites, which are both at order 1.
    text.SetSortingOrder(2);
    card._text = text;
    // The same mesh fills both roles: _text is shown or hidden, _textDisplay receives the font,
    // size and string.
    card._textDisplay = text;
    return card;
}

} // namespace

MemoryGamePanel& BuildMemoryPanel(Scene& scene, SceneArt& art, const MemoryPanelLayout& layout) {
    // Loaded once and shared by all the cards.
    const auto frontAnimator = Resources::Load<AnimatorController>(layout.frontAnimator);
    GameObject& object = GameObject::Create("MemoryGamePanel", scene);
    object.transform().SetLocalPosition(layout.position.ToVector3());
    MemoryGamePanel& panel = object.AddComponent<MemoryGamePanel>();
    panel.spacing = {layout.spacing.x, layout.spacing.y};
    for (int i = 0; i < layout.cards; ++i)
        panel._memoryCards.emplace_back(MakeCard(object.transform(), art, layout, frontAnimator));
    panel.ShowCards(0);
    return panel;
}

} // namespace Quillane
