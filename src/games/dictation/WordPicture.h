#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <string>
#include <string_view>

namespace Quillane {

class SpriteRenderer;
class TextMesh;

// Shows a word's picture fitted to a square box: an SVG or PNG of the content tree by resource path,
// or an emoji glyph (any text that is not plain ASCII).
class WordPicture : public Component {
public:
    Ref<SpriteRenderer> sprite;
    Ref<TextMesh> emoji;
    float boxSize = 2.4f; // world units
    std::string defaultImage;

    static bool IsEmoji(std::string_view image);
    // An empty image shows defaultImage.
    void Show(std::string_view image);
    void Clear();
    const std::string& shown() const { return _shown; }

private:
    std::string _shown;
};

} // namespace Quillane
