/*
 * Builds the decoration's objects empty and switched off, and gives their component what it needs
 * to fill them: the image renderer, the size from the layout and the art source. The picture
 * depends on the level, which DrawLine::Start passes to the component's Setup.
 */
#include "games/framework/SceneArt.h"
#include "games/framework/SceneParts.h"
#include "games/paint/PaintFrontCanvasBackground.h"
#include "games/paint/PaintLayout.h"
#include "games/paint/PaintSceneParts.h"
#include "games/paint/PaintSortingOrders.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace Quillane {

PaintFrontCanvasBackground& BuildChristmasBackground(Scene& scene, SceneArt& art,
                                                     const PaintChristmasLayout& layout) {
    GameObject& holder = GameObject::Create("PaintFrontCanvasBackground", scene);
    PaintFrontCanvasBackground& background = holder.AddComponent<PaintFrontCanvasBackground>();
    GameObject& christmas = Child("ChristmasBackground", holder.transform());
    GameObject& decoration = Child("Decoration", christmas.transform());
    background._christmasBackground._background = christmas;
    // The renderer starts with an empty sprite, so it has nothing to draw until a picture is set.
    background._christmasBackground._image = AddSprite(decoration, Sprite{}, PaintSortingOrders::Christmas);
    background._christmasBackground._decorationWidth = layout.width;
    background._christmasBackground._decorationHeight = layout.height;
    background._art = art;
    // Switches off the child and the decoration below it, while the holder and its component stay
    // active.
    christmas.SetActive(false);
    return background;
}

} // namespace Quillane
