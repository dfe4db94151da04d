#pragma once

#include "platform/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane {

// The style one run of rich text carries; unset members take the label's own values.
struct RichTextStyle {
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
    bool italic = false;
    std::string linkId;
};

// A piece of text with one style.
struct RichTextRun {
    std::string text;
    RichTextStyle style;
};

// Markup of a label: <color=#RRGGBB[AA]>, <color=name> (also quoted), <size=N>, <b>, <i>, <link=ID>.
// A tag that is not one of these, or a closing tag with nothing open, stays as plain text; a tag
// left open lasts to the end.
class RichText {
public:
    static std::vector<RichTextRun> Parse(std::string_view markup);
    // The text with every recognised tag removed.
    static std::string Strip(std::string_view markup);
    // #RGB, #RRGGBB, #RRGGBBAA or a colour name (red, grey, ...).
    static std::optional<Color> ParseColor(std::string_view value);
};

} // namespace Quillane
