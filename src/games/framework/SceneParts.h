#pragma once

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

#include <string_view>

namespace Quillane {

class GameObject;
class SpriteRenderer;
class Transform;

// Small steps every activity's builder parts share.

// A child object of `parent`, at `local` in its space.
GameObject& Child(const char* name, Transform& parent, Vector3 local = {});
// A sprite renderer on `object` drawing `sprite` at sorting order `order`.
SpriteRenderer& AddSprite(GameObject& object, Sprite sprite, int order);
// The characters of a UTF-8 text (code points), as a child counts the letters of a grapheme.
std::size_t CharacterCount(std::string_view utf8);
// The size of a text's letters: `size` up to `fullSizeLetters` characters, smaller beyond so that the
// text keeps its width.
float FittedTextSize(std::string_view text, float size, float fullSizeLetters);
// A colour of a layout record: "#RRGGBB", "#RRGGBBAA" or a colour name; a bad one is logged and white.
Color LayoutColor(std::string_view text);

} // namespace Quillane
