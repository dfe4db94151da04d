#pragma once

#include "platform/core/Math.h"
#include "platform/gui/RichText.h"
#include "platform/gui/TextAnchor.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quillane {

// The face and size one piece of text is drawn in.
struct TextFace {
    std::string font;
    float size = 14;
    bool bold = false;
    bool italic = false;
};

// What text layout needs from fonts (the GUI's text component backs it with the renderer's fonts;
// tests back it with fixed advances).
class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    virtual float Width(std::string_view text, const TextFace& face) = 0;
    // Distance between two baselines, and from a line's top to its baseline.
    virtual float LineHeight(const TextFace& face) = 0;
    virtual float Ascent(const TextFace& face) = 0;
};

struct TextLayoutSettings {
    std::string font = "Andika";
    float fontSize = 14;
    bool bold = false;
    Color color{0.196f, 0.196f, 0.196f, 1.f};
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = true;
    bool richText = true;
    float lineSpacing = 1;
    // The box, in the label's units; the width only matters when wrapping.
    float width = 0;
    float height = 0;

    friend bool operator==(const TextLayoutSettings&, const TextLayoutSettings&) = default;
};

// One drawn piece: text in one face and colour at a place in the box (x from the box's left,
// y from the box's top down to the piece's top).
struct TextPiece {
    std::string text;
    TextFace face;
    Color color;
    std::string linkId;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float baseline = 0; // from the piece's top
};

// Breaks rich text into lines and places them in a box.
class TextLayout {
public:
    static TextLayout Build(std::string_view text, const TextLayoutSettings& settings,
                            ITextMeasurer& measurer);

    const std::vector<TextPiece>& pieces() const { return _pieces; }
    int lineCount() const { return _lineCount; }
    // The widest line and the height of all lines.
    float contentWidth() const { return _contentWidth; }
    float contentHeight() const { return _contentHeight; }
    // The link under a point given from the box's top-left (y down); empty when none.
    std::string LinkAt(Vector2 pointFromTopLeft) const;

private:
    std::vector<TextPiece> _pieces;
    int _lineCount = 0;
    float _contentWidth = 0;
    float _contentHeight = 0;
};

} // namespace Quillane
