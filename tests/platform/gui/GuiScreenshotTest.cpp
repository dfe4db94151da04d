#include "GuiBox.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/InputField.h"
#include "platform/gui/Mask.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Quillane {
namespace {

constexpr int Width = 640;
constexpr int Height = 400;

// The canvas drawn by the render pass of the headless platform (SDL's software renderer on the
// offscreen driver), at half the reference resolution so everything also goes through the canvas scale.
class GuiScreenshot : public testing::Test {
protected:
    explicit GuiScreenshot(bool touch = false)
        : platform(engine, HeadlessPlatform::Options{Width, Height, {}, 1, touch}) {
        auto& object = GameObject::CreateWithTransform<RectTransform>("Canvas");
        canvas = &object.AddComponent<Canvas>();
    }

    // A child placed by its bottom-left corner, in canvas units (1280 x 800).
    template <typename T> T& Add(RectTransform& parent, const std::string& name, Rect area) {
        return MakeBox(parent, name, area).gameObject().AddComponent<T>();
    }

    // Draws one frame and keeps it under build/screenshots/ for people to look at.
    Texture Shoot(const std::string& fileName) {
        platform.Step();
        Texture frame = platform.renderer().ReadPixels();
        std::filesystem::path out =
            std::filesystem::path(QUILLANE_TEST_BINARY_DIR) / "screenshots" / fileName;
        std::filesystem::create_directories(out.parent_path());
        EXPECT_TRUE(frame.SavePng(out));
        return frame;
    }

    // A pixel of the frame, from the top-left of the screen.
    Color Pixel(const Texture& frame, int x, int y) { return frame.GetPixel(x, y); }

    Engine engine;
    HeadlessPlatform platform;
    Canvas* canvas = nullptr;
};

TEST_F(GuiScreenshot, FrenchTextAndAMaskedPicture) {
    auto& root = canvas->rectTransform();
    auto& background = Add<Image>(root, "background", {0, 0, 1280, 800});
    background.SetColor({1, 0.97f, 0.9f, 1});
    auto& title = Add<Text>(root, "title", {40, 560, 1200, 200});
    title.SetFontSize(64);
    title.SetAlignment(TextAnchor::MiddleCenter);
    title.SetColor(Color::Black);
    title.SetText("Léa a lu : « Où est le <color=#D02020>chat</color> ? »");
    auto& cursive = Add<Text>(root, "cursive", {40, 400, 1200, 120});
    cursive.SetFont("Ecolier");
    cursive.SetFontSize(56);
    cursive.SetAlignment(TextAnchor::MiddleCenter);
    cursive.SetColor({0.1f, 0.2f, 0.6f, 1});
    cursive.SetText("<b>Bravo</b> ! Tu as gagné une étoile.");
    // A red bar four times wider than the mask that holds it.
    auto& window = Add<Image>(root, "window", {100, 100, 200, 200});
    window.SetColor({0.9f, 0.9f, 0.9f, 1});
    window.gameObject().AddComponent<Mask>();
    auto& bar = Add<Image>(window.rectTransform(), "bar", {0, 50, 800, 100});
    bar.SetColor(Color::Red);

    Texture frame = Shoot("gui_canvas.png");
    ASSERT_TRUE(frame);

    // The title's band has dark (text) pixels and some red ones (the coloured word); the cursive line blue
    // ones.
    int dark = 0, red = 0, blue = 0;
    for (int y = 20; y < 120; ++y)
        for (int x = 0; x < Width; ++x) {
            Color c = Pixel(frame, x, y);
            if (c.r < 0.3f && c.g < 0.3f && c.b < 0.3f) ++dark;
            if (c.r > 0.6f && c.g < 0.3f && c.b < 0.3f) ++red;
        }
    for (int y = 140; y < 200; ++y)
        for (int x = 0; x < Width; ++x)
            if (Color c = Pixel(frame, x, y); c.b > 0.4f && c.r < 0.3f) ++blue;
    EXPECT_GT(dark, 500);
    EXPECT_GT(red, 50);
    EXPECT_GT(blue, 300);
    // The bar shows inside the mask (screen x 50..150 at half scale) and not past it.
    EXPECT_EQ(Pixel(frame, 100, 300), (Color{1, 0, 0, 1}));
    Color outside = Pixel(frame, 200, 300);
    EXPECT_GT(outside.g, 0.9f) << "the bar leaks out of its mask";
}

TEST_F(GuiScreenshot, FillsAndGroupOpacity) {
    auto& root = canvas->rectTransform();
    auto& background = Add<Image>(root, "background", {0, 0, 1280, 800});
    background.SetColor(Color::White);
    // A quarter turn clockwise from the top: the upper-right quarter of the square.
    auto& radial = Add<Image>(root, "radial", {0, 400, 400, 400});
    radial.SetColor(Color::Black);
    radial.SetType(Image::Type::Filled);
    radial.SetFillMethod(Image::FillMethod::Radial360);
    radial.SetFillOrigin(2);
    radial.SetFillAmount(0.25f);
    // The left 30 % of the bar.
    auto& bar = Add<Image>(root, "bar", {600, 600, 600, 100});
    bar.SetColor(Color::Black);
    bar.SetType(Image::Type::Filled);
    bar.SetFillMethod(Image::FillMethod::Horizontal);
    bar.SetFillAmount(0.3f);
    // Half-transparent group over a black square: mid grey.
    auto& panel = Add<CanvasGroup>(root, "panel", {0, 0, 400, 300});
    panel.SetAlpha(0.5f);
    auto& square = Add<Image>(static_cast<RectTransform&>(panel.transform()), "square", {0, 0, 400, 300});
    square.SetColor(Color::Black);

    Texture frame = Shoot("gui_fills.png");
    ASSERT_TRUE(frame);
    auto isBlack = [&](int x, int y) { return Pixel(frame, x, y).r < 0.1f; };
    // The radial square is screen (0..200, 0..200): only its upper-right quarter is filled.
    EXPECT_TRUE(isBlack(150, 50));
    EXPECT_FALSE(isBlack(50, 50));
    EXPECT_FALSE(isBlack(50, 150));
    EXPECT_FALSE(isBlack(150, 150));
    // The bar is screen x 300..600, y 50..100: filled up to x 390.
    EXPECT_TRUE(isBlack(310, 75));
    EXPECT_TRUE(isBlack(385, 75));
    EXPECT_FALSE(isBlack(400, 75));
    Color grey = Pixel(frame, 100, 350);
    EXPECT_NEAR(grey.r, 0.5f, 0.05f);
}

TEST_F(GuiScreenshot, FocusedInputFieldShowsItsCaretAfterTheText) {
    auto& root = canvas->rectTransform();
    Add<Image>(root, "background", {0, 0, 1280, 800}).SetColor(Color::White);
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    auto& field = Add<InputField>(root, "field", {100, 500, 800, 100});
    field.gameObject().AddComponent<Image>().SetColor({0.9f, 0.9f, 0.9f, 1});
    auto& label = Add<Text>(static_cast<RectTransform&>(field.transform()), "text", {20, 10, 760, 80});
    label.SetFontSize(60);
    label.SetAlignment(TextAnchor::MiddleLeft);
    label.SetColor(Color::Black);
    field.SetTextComponent(&label);
    field.SetCaretColor(Color::Red);
    field.SetCaretBlinkRate(0);
    field.SetText("Zoé");
    field.Select();
    Texture frame = Shoot("gui_input.png");
    ASSERT_TRUE(frame);
    // Screen rows 100..150 cross the field; the caret is red, the text black and left of it.
    int caretX = -1, lastDark = -1;
    for (int x = 0; x < Width; ++x) {
        Color c = Pixel(frame, x, 125);
        if (c.r > 0.8f && c.g < 0.2f && caretX < 0) caretX = x;
        if (c.r < 0.3f && c.g < 0.3f) lastDark = x;
    }
    EXPECT_GT(lastDark, 60);         // the text starts at screen x 60
    EXPECT_GT(caretX, lastDark - 5); // right after the last letter
    EXPECT_LT(caretX, lastDark + 20);
}

// The scripted pointer is a finger.
class GuiTouch : public GuiScreenshot {
protected:
    GuiTouch() : GuiScreenshot(true) {}
};

TEST_F(GuiTouch, TapClicksAndLeavesNothingHovered) {
    auto& events = GameObject::Create("EventSystem").AddComponent<EventSystem>();
    auto& button = Add<Button>(canvas->rectTransform(), "button", {200, 200, 400, 200});
    auto& image = button.gameObject().AddComponent<Image>();
    ColorBlock colors;
    colors.highlightedColor = Color::Red;
    colors.fadeDuration = 0;
    button.SetColors(colors);
    int clicks = 0;
    button.onClick.Subscribe([&] { ++clicks; });
    platform.Tap({200, 150}); // screen pixels: canvas (400, 300)
    platform.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(events.IsPointerOverGameObject());
    EXPECT_NE(image.tint(), Color::Red);
}

} // namespace
} // namespace Quillane
