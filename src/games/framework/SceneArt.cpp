/*
 * Serves sprites from textures cached by path and pixel width.
 */
#include "games/framework/SceneArt.h"

#include "app/ContentPicture.h"
#include "platform/core/GameObject.h"

namespace Quillane {

SceneArt& SceneArt::Create(Scene& scene) {
    return GameObject::Create("SceneArt", scene).AddComponent<SceneArt>();
}

Sprite SceneArt::Get(const std::string& path, float worldWidth, Vector2 pivot) {
    // Fractions of a pixel are dropped: 1.5 units at density 100 give 150.
    const int width = static_cast<int>(worldWidth * pixelsPerUnit);
    Texture& texture = _textures[{path, width}];
    // A texture that is still empty after loading is tried again at the next request.
    if (!texture) texture = LoadContentPicture(path, width);
    // The pivot belongs to the sprite, so different pivots share one texture.
    return Sprite::Create(texture, pixelsPerUnit, pivot);
}

} // namespace Quillane
