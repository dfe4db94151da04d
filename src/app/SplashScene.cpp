/*
 * Assembles the splash scene from a camera, a canvas with a video image, and a separate object
 * that carries the player and the screen logic. The references run one way: the screen logic holds
 * the player, and the player holds the image.
 */
#include "app/SplashScene.h"

#include "app/Palette.h"
#include "app/ShellUi.h"
#include "app/SplashScreen.h"
#include "app/SplashScreenVideoPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/gui/RawImage.h"
#include "platform/gui/RectTransform.h"
#include "ui/ParentFitter.h"

namespace Quillane {

void BuildSplashScene(Scene& scene) {
    ShellUi::CreateCamera(scene, Palette::Cream);
    RectTransform& canvas = ShellUi::CreateCanvas(scene, "Canvas");
    RectTransform& video = ShellUi::CreateFill(canvas, "Video");
    auto& image = video.gameObject().AddComponent<RawImage>();
    image.SetRaycastTarget(false);
    // The whole picture stays visible inside its parent instead of covering it.
    video.gameObject().AddComponent<ParentFitter>().envelope = false;

    GameObject& splash = GameObject::Create("Splash", scene);
    auto& player = splash.AddComponent<SplashScreenVideoPlayer>();
    player.target = image;
    splash.AddComponent<SplashScreen>().videoPlayer = player;
}

} // namespace Quillane
