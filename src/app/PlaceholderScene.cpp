/*
 * Assembles a whole scene from the shell's building blocks: camera, canvas, backdrop, placeholder
 * card and a button to Home. The scene's own name becomes the card's detail line, for example «
 * Paint ».
 */
#include "app/PlaceholderScene.h"

#include "app/ChangeSceneButton.h"
#include "app/Palette.h"
#include "app/PlaceholderCard.h"
#include "app/SceneLabel.h"
#include "app/ShellUi.h"
#include "platform/core/Scene.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"

namespace Quillane {

RectTransform& BuildPlaceholderScene(Scene& scene, const std::string& title) {
    ShellUi::CreateCamera(scene, Palette::Cream);
    RectTransform& canvas = ShellUi::CreateCanvas(scene, "Canvas");
    ShellUi::CreateBackground(canvas, "UI/Home/background");
    RectTransform& card = BuildPlaceholderCard(canvas, title, "« " + scene.name() + " »");
    // As a child of the card, the button is placed from the card's centre: it covers y from -228
    // to -132, below the detail line and above the card's lower edge.
    Button& home = ShellUi::CreateButton(card, "HomeButton", "Accueil", Palette::Sky, {150, -180}, {320, 96});
    home.gameObject().AddComponent<ChangeSceneButton>().sceneName = std::string(SceneLabel::Home);
    return card;
}

} // namespace Quillane
