#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/render/FontLibrary.h"

namespace Quillane {

enum class TextAlign { Left, Center, Right };

// How a piece of text looks. pixelSize is the em size in pixels.
struct TextStyle {
    std::string font{FontLibrary::DefaultFamily};
    int pixelSize = 32;
    Color color = Color::White;
    bool bold = false;
    // Where the lines of a text of several lines ('\n') sit against the widest one.
    TextAlign align = TextAlign::Left;
};

// Vertical metrics of a style, in pixels: a line is ascent + descent tall, lines are lineSkip apart.
struct FontMetrics {
    int ascent = 0;
    int descent = 0;
    int lineSkip = 0;
};

} // namespace Quillane
