#pragma once

#include "platform/core/Math.h"
#include "platform/gui/TextAnchor.h"

#include <string>
#include <string_view>

namespace Quillane {

class Button;
class Camera;
class GameObject;
class Image;
class RectTransform;
class Scene;
class Text;
class Transform;

// The building blocks of the shell's screens, in the game's one style (rounded shapes, Andika, the
// palette). Positions and sizes are reference-canvas units (1280 × 800), from the parent's centre.
namespace ShellUi {

Camera& CreateCamera(Scene& scene, Color background);
// Screen pixels per reference-canvas unit (at least 1): pictures are rasterized at this density, so
// they are sharp on the screen at hand without costing more than it shows.
float PixelDensity();
// A screen canvas matching 1280 × 800; higher sortingOrder draws on top.
RectTransform& CreateCanvas(Scene& scene, std::string name, int sortingOrder = 0);
RectTransform& CreateRect(Transform& parent, std::string name, Vector2 position, Vector2 size);
// A rectangle that fills its parent.
RectTransform& CreateFill(Transform& parent, std::string name);
Image& CreatePanel(Transform& parent, std::string name, Color color, Vector2 position, Vector2 size);
// A flat colour over the whole parent (the dimmed screen behind a modal): no texture, any screen size.
Image& CreateShade(Transform& parent, std::string name, Color color);
Image& CreatePicture(Transform& parent, std::string name, std::string_view resourcePath, Vector2 position,
                     Vector2 size);
// Puts the picture at the resource path into an existing image, rasterized at the image's size.
void ShowPicture(Image& image, std::string_view resourcePath);
// A picture stretched over its whole parent (a screen's backdrop).
Image& CreateBackground(Transform& parent, std::string_view resourcePath);
Text& CreateLabel(Transform& parent, std::string name, std::string text, float fontSize, Color color,
                  Vector2 position, Vector2 size, TextAnchor alignment = TextAnchor::MiddleCenter);
// A pill-shaped button with a white label and a darker lip below.
Button& CreateButton(Transform& parent, std::string name, std::string label, Color color, Vector2 position,
                     Vector2 size);
// Repaints a button made by CreateButton: its face in the colour, its lip darker.
void SetButtonColor(Button& button, Color color);

} // namespace ShellUi
} // namespace Quillane
