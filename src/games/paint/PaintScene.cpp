/*
 * Assembles the paint scene from its layout record and wires the parts to the page's drawing
 * controller. The page is built early because the tools and buttons take it as an argument, and
 * the mascot comes before the last wiring because the page borrows its audio source.
 */
#include "games/paint/PaintScene.h"

#include "avatar/PlayerAvatar.h"
#include "games/framework/ActivityLayout.h"
#include "games/framework/ActivitySceneParts.h"
#include "games/framework/SceneArt.h"
#include "games/framework/WorldButton.h"
#include "games/paint/DrawLine.h"
#include "games/paint/PaintFrontCanvas.h"
#include "games/paint/PaintFrontCanvasBackground.h"
#include "games/paint/PaintLayout.h"
#include "games/paint/PaintSceneParts.h"
#include "games/paint/PaintSortingOrders.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"

namespace Quillane {

void BuildPaintScene(Scene& scene) {
    const auto layout = LoadActivityLayout<PaintLayout>(PaintLayout::PATH);
    SceneArt& art = SceneArt::Create(scene);

    Camera& camera = BuildActivityBackdrop(scene, art, layout.backdrop);
    DrawLine& page = BuildPage(scene, art, layout.page);
    // The page gets the camera, the event background and the front canvas as they are built.
    page._camera = camera;
    page._frontCanvasBackground = BuildChristmasBackground(scene, art, layout.christmas);
    page._frontCanvas = BuildPaintTools(scene, art, page, layout.tools);
    BuildPaintButtons(scene, art, page, layout.buttons);
    WorldButton& home = BuildActivityHomeButton(scene, art, layout.home);
    PlayerAvatar& mascot = BuildActivityMascot(scene, layout.mascot);
    // Over the page like the tools: no stroke, however many came before, covers them.
    if (auto* sprite = home.gameObject().GetComponentInChildren<SpriteRenderer>())
        sprite->SetSortingOrder(PaintSortingOrders::Buttons);
    // The mascot's order is set on its sorting group, the home button's on its sprite.
    if (auto* group = mascot.gameObject().GetComponent<SortingGroup>())
        group->SetSortingOrder(PaintSortingOrders::Buttons);
    page._audioSource = mascot.anim->audioSource;
    // The click action outlives this function, so it holds a Ref and tests it at each click: with
    // the page gone, a tap does nothing.
    Ref<DrawLine> owner(page);
    mascot.SetClickAction([owner] {
        if (owner) owner->PlayInstructions();
    });
}

} // namespace Quillane
