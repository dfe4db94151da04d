/*
 * Builds the card that shows the whole written word, hidden at first, and attaches it to the pod
 * and its transition animation. The card's background is drawn as SVG at the size asked for, so a
 * longer word gets a wider card without stretched corners. The pod must already have its
 * animation, since the display is registered through pod.anim.
 */
#include "games/dictation/HangmanSceneParts.h"
#include "games/dictation/HangmanWrittenWordLayout.h"
#include "games/dictation/Peapod.h"
#include "games/dictation/PeapodEndWordDisplay.h"
#include "games/dictation/PeapodTransitionAnim.h"
#include "games/framework/SceneArt.h"
#include "games/framework/SceneParts.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

#include <cstdio>
#include <sstream>

namespace Quillane {

namespace {

// Writes a colour as #RRGGBB and drops its alpha. Channels are clamped, then rounded by adding a
// half: 0.5 gives 127.5 + 0.5 = 128, written 80. The clamp also keeps each channel to two digits,
// so the text and its terminator fit the eight characters exactly.
std::string SvgColor(const Color& color) {
    const auto channel = [](float c) { return static_cast<unsigned>(Mathf::Clamp01(c) * 255.0f + 0.5f); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
    return text;
}

} // namespace

PeapodEndWordDisplay& BuildWrittenWord(Peapod& pod, const HangmanWrittenWordLayout& layout) {
    GameObject& written = Child("WrittenWord", pod.transform());
    written.transform().SetLocalScale({layout.scale, layout.scale, 1});
    PeapodEndWordDisplay& display = written.AddComponent<PeapodEndWordDisplay>();
    SpriteRenderer& label = AddSprite(Child("Label", written.transform()), {}, 30);
    const Vector2 cardSize{PeapodEndWordDisplay::_sizeXFactor, layout.cardHeight};
    label.SetSize(cardSize);
    display.background = label;
    // The card drawn at the word's width, sharp at the size it is shown.
    display.backgroundForSize = [scale = layout.scale * SceneArt::PixelsPerUnit,
                                 fill = SvgColor(LayoutColor(layout.cardFill)),
                                 border = SvgColor(LayoutColor(layout.cardBorder))](Vector2 size) {
        const int w = static_cast<int>(size.x * scale), h = static_cast<int>(size.y * scale);
        std::ostringstream svg;
        // The border is 8 pixels wide and centred on the rectangle's edge, so it reaches 4 pixels
        // outwards; the inset of 5 keeps it inside the picture. The corner radius follows the
        // height, 16 for a height of 50.
        svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
            << "\" viewBox=\"0 0 " << w << ' ' << h << "\"><rect x=\"5\" y=\"5\" width=\"" << w - 10
            << "\" height=\"" << h - 10 << "\" rx=\"" << h / 3 << "\" fill=\"" << fill << "\" stroke=\""
            << border << "\" stroke-width=\"8\"/></svg>";
        return Sprite::Create(Texture::FromSvgData(svg.str(), w, h), scale);
    };
    label.SetSprite(display.backgroundForSize(cardSize)); // its height stays
    TextMesh& word = Child("Text", written.transform(), {0, layout.textOffsetY, 0}).AddComponent<TextMesh>();
    word.SetFont("Andika");
    word.SetCharacterSize(layout.textSize);
    word.SetColor(LayoutColor(layout.textColor));
    word.SetSortingOrder(31);
    display.textMesh = word;
    display.peapod = pod;
    pod.anim->endWordDisplay = display;
    // Hidden last, once all its parts are wired.
    written.SetActive(false);
    return display;
}

} // namespace Quillane
