#pragma once

#include "platform/core/Event.h"
#include "platform/gui/EventHandlers.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/ILayoutElement.h"
#include "platform/gui/TextLayout.h"

#include <string>
#include <vector>

namespace Quillane {

// A label: rich text (<color>, <size>, <b>, <i>, <link>) wrapped in its rectangle and aligned nine
// ways, in the font named ("Andika" print, "Ecolier" cursive). A click on a <link=ID> part raises
// linkClicked with the ID. Best fit picks the largest size from its range at which the text fits.
class Text : public Graphic, public ILayoutElement, public IPointerClickHandler {
public:
    Text();

    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    const std::string& font() const { return _settings.font; }
    void SetFont(std::string font) { _settings.font = std::move(font); }
    float fontSize() const { return _settings.fontSize; }
    void SetFontSize(float size) { _settings.fontSize = size; }
    TextAnchor alignment() const { return _settings.alignment; }
    void SetAlignment(TextAnchor alignment) { _settings.alignment = alignment; }
    bool wordWrap() const { return _settings.wordWrap; }
    void SetWordWrap(bool wrap) { _settings.wordWrap = wrap; }
    bool supportRichText() const { return _settings.richText; }
    void SetSupportRichText(bool rich) { _settings.richText = rich; }
    float lineSpacing() const { return _settings.lineSpacing; }
    void SetLineSpacing(float spacing) { _settings.lineSpacing = spacing; }
    bool bold() const { return _settings.bold; }
    void SetBold(bool bold) { _settings.bold = bold; }
    bool resizeTextForBestFit() const { return _bestFit; }
    void SetBestFit(bool enabled, float minSize = 10, float maxSize = 40);

    // The layout as drawn now (the box of the rectangle, the size best fit chose).
    const TextLayout& Layout();
    float fontSizeUsed();
    float preferredWidth() { return preferredSize(0); }
    float preferredHeight() { return preferredSize(1); }
    // Local x (from the pivot) just after the index-th character of a one-line text, for carets.
    float CaretX(size_t characterIndex);

    Event<const std::string&> linkClicked;
    // The link under a world point (screen pixels, y up), empty when none.
    std::string LinkAt(Vector2 worldPoint);

    void Draw(GuiPainter& painter) override;
    float preferredSize(int axis) override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    struct Built {
        TextLayout layout;
        float size;
    };
    float Scale() const;
    // Cached: labels are laid out for every draw and every layout pass.
    const Built& Build(float width, float height, bool wrap, bool bestFit);
    TextLayout BuildAt(TextLayoutSettings settings, float size, float scale) const;

    std::string _text;
    TextLayoutSettings _settings;
    bool _bestFit = false;
    float _bestFitMin = 10;
    float _bestFitMax = 40;

    struct Cached {
        std::string text;
        TextLayoutSettings settings;
        bool bestFit;
        float bestFitMin;
        float bestFitMax;
        float scale;
        Built built;
    };
    std::vector<Cached> _cache;
};

} // namespace Quillane
