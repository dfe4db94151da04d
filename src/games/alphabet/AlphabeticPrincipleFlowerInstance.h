#pragma once

#include "platform/core/Ref.h"

namespace Quillane {

class SpriteRenderer;
class TextMesh;

// One look of a flower: its picture and the place its grapheme is written on it.
struct AlphabeticPrincipleFlowerInstance {
    Ref<SpriteRenderer> _skin;
    Ref<TextMesh> _text;
};

} // namespace Quillane
