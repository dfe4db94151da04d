/*
 * Builds a scene's main camera and, when the layout names a picture, a sprite behind the rest,
 * then returns the camera.
 */
#include "app/FullScreenScaler.h"
#include "games/framework/ActivityBackdropLayout.h"
#include "games/framework/ActivitySceneParts.h"
#include "games/framework/SceneArt.h"
#include "games/framework/SceneParts.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace Quillane {

Camera& BuildActivityBackdrop(Scene& scene, SceneArt& art, const ActivityBackdropLayout& layout) {
    GameObject& cameraObject = GameObject::Create("Main Camera", scene);
    cameraObject.SetTag(Camera::MainCameraTag);
    // Ten units in front of the z 0 plane, the same depth LeftEdgeAnchor asks the camera for.
    cameraObject.transform().SetLocalPosition({0, 0, -10});
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetBackgroundColor(LayoutColor(layout.cameraColor));
    if (!layout.picture.empty()) {
        GameObject& background = GameObject::Create("Background", scene);
        // Order -100 keeps the picture under the gauge (20, 21) and the home button (45). The
        // scaler's ratio is picture width over view height: 20 units at orthographic size 5 gives
        // 2.
        AddSprite(background, art.Get(layout.picture, layout.pictureWidth), -100);
        // The view's width follows the screen's: a 16:9 monitor or a phone would see past the picture.
        background.AddComponent<FullScreenScaler>().m_ratio =
            layout.pictureWidth / (2 * camera.orthographicSize());
    }
    return camera;
}

} // namespace Quillane
