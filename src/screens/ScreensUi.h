#pragma once

#include "platform/core/Math.h"
#include "platform/gui/InputField.h"

#include <string>

namespace Quillane {

class Button;
class Image;
class RectTransform;
class Text;
class Transform;

// The building blocks of the account screens, over the shell's style: a white card on the backdrop,
// titles, framed text fields and buttons that show their focus and their disabled state.
// Positions and sizes are reference-canvas units (1280 × 800), from the parent's centre.
namespace ScreensUi {

using ContentType = InputField::ContentType;

inline constexpr float FieldHeight = 76;
inline constexpr float ButtonHeight = 88;
inline constexpr float TextSize = 30;

// A page of "Home": fills the pages' rectangle; built inactive so the host shows it.
RectTransform& CreatePage(Transform& pages, std::string name);
// A dimmed screen under a modal: covers any screen shape and takes every tap.
Image& CreateVeil(Transform& parent, std::string name, float alpha = 0.55f);
// A white rounded card with a soft shadow.
RectTransform& CreateCard(Transform& parent, std::string name, Vector2 position, Vector2 size);
Text& CreateTitle(Transform& parent, std::string text, Vector2 position, Vector2 size, float fontSize = 40);
// A wrapped paragraph; rich text on.
Text& CreateParagraph(Transform& parent, std::string name, std::string text, Vector2 position, Vector2 size,
                      float fontSize = 26);
InputField& CreateField(Transform& parent, std::string name, std::string placeholder, Vector2 position,
                        Vector2 size, InputField::ContentType type = InputField::ContentType::Standard);
// A pill button with a focus ring; its label shrinks to fit rather than overflow.
Button& CreateButton(Transform& parent, std::string name, std::string label, Color color, Vector2 position,
                     Vector2 size);
// A quieter button: ink text on a light pill (secondary actions, "Retour").
Button& CreateLinkButton(Transform& parent, std::string name, std::string label, Vector2 position,
                         Vector2 size);
// A button's label.
Text& LabelOf(Button& button);

} // namespace ScreensUi
} // namespace Quillane
