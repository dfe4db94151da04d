/*
 * Prepares a card's title text, colours and scale; LevelMenu applies the scale.
 */
#include "progression/LevelMenuItem.h"

#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "progression/LevelMenuSettings.h"

#include <algorithm>
#include <cmath>

namespace Quillane {

std::string LevelMenuItem::Title(const IGameData& record) {
    std::string title;
    // The two bytes are the UTF-8 form of U+00A0. Multi-byte characters never contain a space
    // byte, so accented letters pass through intact.
    for (char c : record.MenuDisplayName())
        title += c == ' ' ? std::string("\xC2\xA0") : std::string(1, c);
    return title;
}

void LevelMenuItem::SetScore(float score, const LevelMenuSettings& settings) {
    if (isLocked) return;
    if (Image* bar = progressBar.get()) bar->SetColor(settings.BarColor(score));
    if (Text* label = title.get()) label->SetColor(settings.TitleColor(score));
}

// With the defaults, 0.5 gives 1.3, 0.75 gives 1.15, and either edge gives 1. A ScaleDistance of 0
// or less turns the enlargement off.
float LevelMenuItem::ScaleAt(float viewportX) const {
    const float t =
        ScaleDistance > 0 ? std::clamp(1.0f - std::abs(0.5f - viewportX) / ScaleDistance, 0.0f, 1.0f) : 0.0f;
    return 1.0f + (MaxScale - 1.0f) * t;
}

} // namespace Quillane
