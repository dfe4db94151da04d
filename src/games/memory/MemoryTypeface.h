#pragma once

#include <boost/describe.hpp>
#include <string>

namespace Quillane {

// A typeface of the cards: its name (as the mistakes report it), the font the text is drawn with, and
// how its letters are sized and raised to look as big and as centred as the other typeface's.
struct MemoryTypeface {
    std::string name;
    std::string font;
    float size = 1;
    float offsetY = 0;

    // Two cards are in the same typeface when they name the same font.
    friend bool operator==(const MemoryTypeface& a, const MemoryTypeface& b) {
        return a.name == b.name && a.font == b.font;
    }
};
BOOST_DESCRIBE_STRUCT(MemoryTypeface, (), (name, font, size, offsetY))

} // namespace Quillane
