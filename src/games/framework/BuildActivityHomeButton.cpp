/*
 * Builds the picture button that takes the child from an activity to the hub, kept near the view's
 * left edge.
 */
#include "app/SceneLabel.h"
#include "app/SceneLoader.h"
#include "games/framework/ActivityHomeLayout.h"
#include "games/framework/ActivitySceneParts.h"
#include "games/framework/LeftEdgeAnchor.h"
#include "games/framework/SceneArt.h"
#include "games/framework/SceneParts.h"
#include "games/framework/WorldButton.h"
#include "platform/core/GameObject.h"

namespace Quillane {

WorldButton& BuildActivityHomeButton(Scene& scene, SceneArt& art, const ActivityHomeLayout& layout) {
    GameObject& object = GameObject::Create("HomeButton", scene);
    object.transform().SetLocalPosition(layout.position.ToVector3());
    AddSprite(object, art.Get(layout.picture, layout.width), 45);
    // The anchor rewrites x at each update, so only the height from layout.position lasts.
    object.AddComponent<LeftEdgeAnchor>().margin = layout.leftMargin;
    WorldButton& button = object.AddComponent<WorldButton>();
    // The width serves for both sides, so the button's size is a square whatever the picture's own
    // height.
    button.size = {layout.width, layout.width};
    // The hub at once; the level session cancels itself when the hub loads.
    button.onClick = [] { SceneLoader::LoadScene(SceneLabel::Skate, false); };
    return button;
}

} // namespace Quillane
