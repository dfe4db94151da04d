#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

#include <map>
#include <string>
#include <utility>

namespace Quillane {

class Scene;

// The pictures of one activity scene, rasterized for the world width they are drawn at. A component of
// a scene object, so the rasters are freed with the scene; the many peas, cards or fish of one kind
// share one raster per size.
class SceneArt : public Component {
public:
    static constexpr float PixelsPerUnit = 100;
    // The rasters' density; a scene drawn at one size for long (the hub's street) takes the screen's, so
    // its pictures are copied as they are instead of rasterized again at the size they are drawn.
    float pixelsPerUnit = PixelsPerUnit;

    // Puts the scene's art on an object of its own.
    static SceneArt& Create(Scene& scene);

    // The picture at `path` (a resource path), `worldWidth` units wide; empty (logged) when missing.
    Sprite Get(const std::string& path, float worldWidth, Vector2 pivot = {0.5f, 0.5f});
    std::size_t rasterCount() const { return _textures.size(); }

private:
    std::map<std::pair<std::string, int>, Texture> _textures;
};

} // namespace Quillane
