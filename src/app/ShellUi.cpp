/*
 * Builds interface objects from a few layers: CreateRect makes a centred rectangle, CreateFill
 * stretches one over its parent, and the panel, picture, label and button functions add graphics
 * on top. Sizes come in canvas units, and PixelDensity converts them to pixels wherever a picture
 * or rounded shape is rasterized. Rounded shapes share one cache of white textures and get their
 * colour from the image's tint. The returned references point to components owned by the objects
 * created here, so callers adjust them further but do not delete them.
 */
#include "app/ShellUi.h"

#include "app/ContentPicture.h"
#include "app/Palette.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/render/Camera.h"
#include "ui/ParentFitter.h"

#include <algorithm>
#include <map>

namespace Quillane::ShellUi {

namespace {

constexpr float Radius = 40.0f; // corner radius of panels and buttons, canvas units
constexpr float Lip = 8.0f;     // height of a button's darker lower edge

// A white rounded rectangle drawn at the pixel size it shows at (no slice seams when a canvas scales
// it), tinted per use. Made once per size.
const Texture& RoundedTexture(Vector2 size) {
    // Keyed by pixel size, so equal shapes of different colours share a texture. References into a
    // std::map survive later insertions, which makes returning one sound.
    static std::map<std::pair<int, int>, Texture> made;
    const float density = PixelDensity();
    // At least 2 pixels each way, so a tiny or zero size still gives a drawable shape.
    const int width = std::max(2, static_cast<int>(size.x * density)),
              height = std::max(2, static_cast<int>(size.y * density));
    Texture& texture = made[{width, height}];
    // The lookup above inserts an empty texture for a new size; it is filled here, and tried again
    // next time if it stays empty.
    if (!texture) {
        // The corner never exceeds half the shorter side. At density 1 a 320 × 96 button gets
        // min(40, 48) = 40, while a 200 × 60 one gets 30 and fully round ends.
        const int radius =
            static_cast<int>(std::min(Radius * density, static_cast<float>(std::min(width, height)) / 2));
        const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
                                "\" height=\"" + std::to_string(height) + "\"><rect width=\"" +
                                std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" rx=\"" +
                                std::to_string(radius) + "\" fill=\"#ffffff\"/></svg>";
        texture = Texture::FromSvgData(svg, width, height);
    }
    return texture;
}

// The size only selects the texture; the rectangle keeps its own geometry, so callers must pass
// the size it really shows at.
Image& Rounded(RectTransform& rect, Vector2 size, Color color) {
    auto& image = rect.gameObject().AddComponent<Image>();
    image.SetSprite(RoundedTexture(size));
    image.SetColor(color);
    return image;
}

// Scales the three colour channels to 72 % and leaves alpha alone, so a translucent colour stays
// as translucent.
Color Darker(Color color) {
    return {color.r * 0.72f, color.g * 0.72f, color.b * 0.72f, color.a};
}

} // namespace

float PixelDensity() {
    // Takes the larger of the two ratios: 1920 × 1080 gives max(1.5, 1.35) = 1.5. A 1024 × 768
    // screen gives 0.96, which the floor below raises to 1.
    const float density = std::max(static_cast<float>(Screen::width()) / 1280.0f,
                                   static_cast<float>(Screen::height()) / 800.0f);
    return std::max(1.0f, density);
}

Camera& CreateCamera(Scene& scene, Color background) {
    GameObject& object = GameObject::Create("Main Camera", scene);
    object.SetTag(Camera::MainCameraTag);
    auto& camera = object.AddComponent<Camera>();
    camera.SetBackgroundColor(background);
    return camera;
}

RectTransform& CreateCanvas(Scene& scene, std::string name, int sortingOrder) {
    GameObject& object = GameObject::CreateWithTransform<RectTransform>(std::move(name), &scene);
    auto& canvas = object.AddComponent<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    canvas.SetReferenceResolution({1280, 800});
    // Every screen's whole design on any shape, from a 4:3 tablet to a 19.5:9 phone.
    canvas.SetScreenMatchMode(Canvas::ScreenMatchMode::Expand);
    return static_cast<RectTransform&>(object.transform());
}

RectTransform& CreateRect(Transform& parent, std::string name, Vector2 position, Vector2 size) {
    GameObject& object =
        GameObject::CreateWithTransform<RectTransform>(std::move(name), &parent.gameObject().scene());
    // The cast holds because the object was created with a RectTransform.
    auto& rect = static_cast<RectTransform&>(object.transform());
    rect.SetParent(&parent, false);
    // With both anchors at the parent's centre, the position is an offset from that centre and the
    // size delta is the full size.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

RectTransform& CreateFill(Transform& parent, std::string name) {
    // Starts with no size of its own; Stretch then ties it to the parent.
    RectTransform& rect = CreateRect(parent, std::move(name), {}, {});
    rect.Stretch();
    return rect;
}

Image& CreatePanel(Transform& parent, std::string name, Color color, Vector2 position, Vector2 size) {
    return Rounded(CreateRect(parent, std::move(name), position, size), size, color);
}

Image& CreateShade(Transform& parent, std::string name, Color color) {
    auto& image = CreateFill(parent, std::move(name)).gameObject().AddComponent<Image>();
    image.SetColor(color);
    return image;
}

Image& CreatePicture(Transform& parent, std::string name, std::string_view resourcePath, Vector2 position,
                     Vector2 size) {
    RectTransform& rect = CreateRect(parent, std::move(name), position, size);
    auto& image = rect.gameObject().AddComponent<Image>();
    const float density = PixelDensity();
    // Fractions of a pixel are cut: 300 × 375 units at density 1.5 ask for 450 × 562 pixels.
    image.SetSprite(LoadContentPicture(resourcePath, static_cast<int>(size.x * density),
                                       static_cast<int>(size.y * density)));
    image.SetPreserveAspect(true);
    // Pictures let clicks through to whatever lies beneath them.
    image.SetRaycastTarget(false);
    if (!image.sprite()) image.SetColor(Color::Clear); // a missing picture leaves a gap, not a white block
    return image;
}

void ShowPicture(Image& image, std::string_view resourcePath) {
    // Uses the rectangle's current size, so the image must have its final size before this call.
    const Vector2 size = image.rectTransform().rect().size();
    const float density = PixelDensity();
    image.SetSprite(LoadContentPicture(resourcePath, static_cast<int>(size.x * density),
                                       static_cast<int>(size.y * density)));
    // White restores an image that an earlier missing picture had made clear; it also replaces any
    // tint.
    image.SetColor(image.sprite() ? Color::White : Color::Clear);
}

Image& CreateBackground(Transform& parent, std::string_view resourcePath) {
    Image& image = CreatePicture(parent, "Background", resourcePath, {}, {1280, 800});
    // The fitter below holds the 1.6 ratio by sizing the rectangle, so the image simply fills it.
    image.SetPreserveAspect(false);
    // Covers the screen keeping its proportions: a 4:3 tablet loses a little of the sides.
    image.gameObject().AddComponent<ParentFitter>().aspect = 1280.0f / 800.0f;
    return image;
}

Text& CreateLabel(Transform& parent, std::string name, std::string text, float fontSize, Color color,
                  Vector2 position, Vector2 size, TextAnchor alignment) {
    RectTransform& rect = CreateRect(parent, std::move(name), position, size);
    auto& label = rect.gameObject().AddComponent<Text>();
    label.SetText(std::move(text));
    label.SetFont("Andika");
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(alignment);
    // Keeps a label on a button from taking the button's click.
    label.SetRaycastTarget(false);
    return label;
}

// Stacks two rounded shapes: the root carries the darker one and the Button, and the Face child
// covers all but its lowest 8 units. A 320 × 96 button thus has a 320 × 88 face.
Button& CreateButton(Transform& parent, std::string name, std::string label, Color color, Vector2 position,
                     Vector2 size) {
    RectTransform& rect = CreateRect(parent, std::move(name), position, size);
    Rounded(rect, size, Darker(color));
    RectTransform& face = CreateFill(rect, "Face");
    face.SetOffsetMin({0, Lip});
    Image& faceImage = Rounded(face, {size.x, size.y - Lip}, color);
    // Face and label both ignore raycasts, so a click lands on the root image, on the same object
    // as the Button.
    faceImage.SetRaycastTarget(false);
    Text& text = CreateLabel(face, "Label", std::move(label), 36, Palette::Hex(0xFFFFFF), {}, {});
    static_cast<RectTransform&>(text.transform()).Stretch();
    text.SetBold(true);
    auto& button = rect.gameObject().AddComponent<Button>();
    // SetButtonColor later finds the face through this link.
    button.SetTargetGraphic(&faceImage);
    return button;
}

void SetButtonColor(Button& button, Color color) {
    // The image on the button's own object is the lip, and the target graphic is the face; either
    // one is skipped when absent.
    if (auto* lip = button.GetComponent<Image>()) lip->SetColor(Darker(color));
    if (Graphic* face = button.targetGraphic()) face->SetColor(color);
}

} // namespace Quillane::ShellUi
