#pragma once

#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/TextStyle.h"

namespace Quillane {

// Which point of the text block sits at the transform's position.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Text placed in the world (a grapheme on a pea, a word on a pod). It is rasterized at the pixel
// size it is drawn at and drawn pixel for pixel, so it stays sharp whatever the camera and scale;
// while that size changes from frame to frame, at stepped sizes resized.
class TextMesh : public Renderer {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    const std::string& font() const { return _font; }
    void SetFont(std::string font) { _font = std::move(font); }
    // Height of one em in local units.
    float characterSize() const { return _characterSize; }
    void SetCharacterSize(float size) { _characterSize = size; }
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool bold() const { return _bold; }
    void SetBold(bool bold) { _bold = bold; }
    TextAnchor anchor() const { return _anchor; }
    void SetAnchor(TextAnchor anchor) { _anchor = anchor; }
    TextAlign alignment() const { return _alignment; }
    void SetAlignment(TextAlign alignment) { _alignment = alignment; }

    void Draw(RenderContext& context, const CameraView& view) override;

    // The em size in pixels used for a wanted one while the size changes: steps of about 10 %, so a
    // text that is scaled by an animation is not rasterized again every frame.
    static int RasterSize(float wantedPixels);

private:
    std::string _text;
    std::string _font{FontLibrary::DefaultFamily};
    float _characterSize = 0.5f;
    Color _color = Color::White;
    bool _bold = false;
    TextAnchor _anchor = TextAnchor::MiddleCenter;
    TextAlign _alignment = TextAlign::Center;
    float _lastWanted = -1; // the em size in pixels it was last drawn at
};

} // namespace Quillane
