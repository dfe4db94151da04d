/*
 * Provides the fixture that rendering tests share: an engine, a headless platform and a
 * black-backed camera looking at the origin. A test builds its scene, then Frame steps the
 * platform once and returns the pixels drawn.
 */
#pragma once

#include "OffscreenRenderer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace Quillane::Testing {

inline const Rgba black{0, 0, 0, 255}, red{255, 0, 0, 255}, blue{0, 0, 255, 255}, green{0, 255, 0, 255};

// 160 x 100 pixels: the default camera shows 16 x 10 units, 10 pixels per unit, origin at (80, 50).
class RenderPass : public testing::Test {
protected:
    // These three depend on their order: the platform takes the engine, and MakeCamera creates an
    // object once both exist.
    Engine engine;
    HeadlessPlatform platform{engine, HeadlessPlatform::Options{160, 100}};
    Camera& camera = MakeCamera();

    static Camera& MakeCamera() {
        GameObject& object = GameObject::Create("Main Camera");
        object.transform().SetPosition({0, 0, -10});
        Camera& camera = object.AddComponent<Camera>();
        camera.SetBackgroundColor(Color::Black);
        return camera;
    }

    // A sprite of one colour, `units` world units wide and high.
    static SpriteRenderer& MakeSprite(const std::string& name, Rgba colour, float units = 2,
                                      Vector3 position = {}) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
        // The texture is 10 pixels wide, so 2 units need 10 / 2 = 5 texture pixels per unit.
        sprite.SetSprite(Sprite::Create(SolidTexture(10, 10, colour), 10 / units));
        return sprite;
    }

    Texture Frame() {
        platform.Step();
        return platform.renderer().ReadPixels();
    }
    // Steps a new frame on every call; to compare several pixels of one frame, keep the result of
    // Frame.
    Rgba At(int x, int y) { return PixelAt(Frame(), x, y); }
};

} // namespace Quillane::Testing
