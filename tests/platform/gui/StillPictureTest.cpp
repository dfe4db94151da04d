// A still scene draws the same picture from warm caches (pictures and text rasterized at the size they
// are drawn, uploads, frames not drawn again) as from cold ones: the first frame of a fresh scene, and
// a frame after every upload was dropped.
#include "GuiBox.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/render/Camera.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Quillane {
namespace {

// A leaf with a rim, a soft edge and a hole: its raster changes with its size.
const std::string Leaf = "<svg xmlns='http://www.w3.org/2000/svg' width='90' height='60'>"
                         "<ellipse cx='45' cy='30' rx='42' ry='26' fill='#5a9e3a' stroke='#24481a' "
                         "stroke-width='4' fill-opacity='0.8'/><circle cx='30' cy='30' r='8' fill='none' "
                         "stroke='#f0e080' stroke-width='3'/></svg>";

// From its second frame grows its object for a while, then puts its scale back as it was.
class Pulse : public Component {
protected:
    void Update() override {
        ++_frame;
        const float s = _frame > 1 && _frame < 20 ? 1 + 0.02f * static_cast<float>(_frame) : 1;
        transform().SetLocalScale({s, s, 1});
    }

private:
    int _frame = 0;
};

class StillPicture : public testing::Test {
protected:
    Engine engine;
    HeadlessPlatform platform{engine, HeadlessPlatform::Options{640, 400}};
    SdlRenderer& renderer = dynamic_cast<SdlRenderer&>(platform.renderer());

    StillPicture() {
        GameObject& camera = GameObject::Create("camera");
        camera.transform().SetPosition({0, 0, -10});
        camera.AddComponent<Camera>().SetBackgroundColor({0.95f, 0.9f, 0.8f, 1});
        const Texture leaf = Texture::FromSvgData(Leaf, 180);
        // The same picture drawn smaller than its raster, larger, pulsing, mirrored, stretched, turned.
        Sprite(leaf, {-5, 2}, 1.0f / 3);
        Sprite(leaf, {0, 2}, 1.7f);
        Sprite(leaf, {5, 2}, 1).gameObject().AddComponent<Pulse>();
        Sprite(leaf, {-5, -2}, 0.8f).SetFlipX(true);
        Sprite(leaf, {0, -2}, 1).transform().SetLocalScale({1.6f, 0.7f, 1});
        Sprite(leaf, {5, -2}, 1).transform().SetLocalRotation(30);
        auto& word = GameObject::Create("word").AddComponent<TextMesh>();
        word.transform().SetPosition({0, 4.2f, 0});
        word.SetCharacterSize(0.77f);
        word.SetText("feuille");

        auto& canvasObject = GameObject::CreateWithTransform<RectTransform>("Canvas");
        auto& root = canvasObject.AddComponent<Canvas>().rectTransform();
        auto& picture = MakeBox(root, "picture", {40, 40, 270, 180}).gameObject().AddComponent<Image>();
        picture.SetSprite(Texture::FromSvgData(Leaf, 90));
        auto& label = MakeBox(root, "label", {400, 60, 800, 120}).gameObject().AddComponent<Text>();
        label.SetFontSize(56);
        label.SetColor(Color::Black);
        label.SetText("Le hérisson a vu la feuille.");
    }

    SpriteRenderer& Sprite(const Texture& texture, Vector2 at, float scale) {
        GameObject& object = GameObject::Create("leaf");
        object.transform().SetPosition({at.x, at.y, 0});
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.SetSprite(Sprite::Create(texture, 180 / (2.5f * scale)));
        return sprite;
    }

    Texture Frame() {
        platform.Step();
        return renderer.ReadPixels();
    }

    // Pixels that differ; both frames are kept under build/screenshots/ when some do.
    int Differences(const Texture& a, const Texture& b, const std::string& name) {
        if (a.pixels() == b.pixels()) return 0;
        const auto dir = std::filesystem::path(QUILLANE_TEST_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        a.SavePng(dir / (name + "-cold.png"));
        b.SavePng(dir / (name + "-warm.png"));
        int differing = 0;
        for (std::size_t i = 0; i < a.pixels().size(); i += 4)
            differing += !std::equal(&a.pixels()[i], &a.pixels()[i] + 4, &b.pixels()[i]);
        return differing;
    }
};

TEST_F(StillPicture, WarmCachesDrawTheSamePixelsAsColdOnes) {
    const Texture cold = Frame();
    for (int i = 0; i < 40; ++i)
        platform.Step();
    const long long shown = renderer.shownFrameCount();
    const Texture warm = Frame();
    EXPECT_EQ(renderer.shownFrameCount(), shown) << "a still scene is not drawn again";
    EXPECT_EQ(Differences(cold, warm, "still-picture"), 0);

    renderer.DropUploads();
    const Texture dropped = Frame();
    EXPECT_EQ(renderer.shownFrameCount(), shown + 1);
    EXPECT_EQ(Differences(cold, dropped, "still-picture-dropped"), 0);
}

} // namespace
} // namespace Quillane
