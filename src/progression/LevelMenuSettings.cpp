/*
 * Supplies the level menu's thresholds and colours, and turns a score into the colours of a card's
 * bar and title.
 */
#include "progression/LevelMenuSettings.h"

#include "platform/core/Log.h"
#include "platform/gui/RichText.h"
#include "platform/io/Resources.h"

namespace Quillane {

Color LevelMenuSettings::ColorOf(const std::string& text) {
    if (auto color = RichText::ParseColor(text)) return *color;
    Log::Error("Level menu colour \"{}\" unreadable: white is used", text);
    return Color::White;
}

// The lower threshold belongs to the bad colour and the upper one to the good colour: by default
// 0.2 is bad, 0.5 medium and 0.7 good.
Color LevelMenuSettings::BarColor(float score) const {
    if (score <= badToMediumValue) return ColorOf(badColor);
    return ColorOf(score < mediumToGoodValue ? mediumColor : goodColor);
}

// Switches at the same score at which the bar leaves badColor, so the two change together.
Color LevelMenuSettings::TitleColor(float score) const {
    return ColorOf(score <= badToMediumValue ? normalTitleColor : inProgressTitleColor);
}

LevelMenuSettings LevelMenuSettings::Load() {
    if (auto settings = Resources::Load<LevelMenuSettings>(PATH)) return *settings;
    Log::Warning("Level menu settings {} unavailable: the defaults are used", PATH);
    return {};
}

} // namespace Quillane
