#pragma once

#include "platform/core/Ref.h"
#include "progression/LevelTypeInfo.h"
#include "progression/PhonemesGroupsList.h"
#include "screens/ProfileProgressionPage.h"

#include <memory>

namespace Quillane {

class BarChart;
class Image;
class ProfileProgressionCurrentGroup;
class ProfileProgressionMacroLevels;
class Text;

// The dashboard's first page: the child's phase and current sounds, favourites, daily play time with
// the minutes of the last weeks, and the scores of each phoneme group. A child the answer does not
// know shows an empty page, never the figures of the child shown before.
class ProfileProgressionHome : public ProfileProgressionPage {
public:
    void UpdateDisplay() override;

    Ref<GameObject> content;
    Ref<GameObject> emptyState;
    Ref<Text> emptyText;

    Ref<ProfileProgressionMacroLevels> macroLevels;
    Ref<ProfileProgressionCurrentGroup> currentGroup;
    Ref<Text> favoriteText;
    Ref<Image> favoriteCover;
    Ref<Image> favoriteCoverBackground;
    Ref<Text> favoriteTitle;
    Ref<Text> timeText;
    Ref<Image> timeBar;
    Ref<BarChart> dailyChart;
    Ref<Text> dailyMax;
    Ref<GameObject> dailyEmpty;
    Ref<BarChart> groupChart;
    Ref<GameObject> groupEmpty;

    std::int32_t m_timeMax = 40;
    float m_timeFillMin = 0.04f;
    float m_timeFillMax = 1;
    std::shared_ptr<const PhonemesGroupsList> groups;
    std::shared_ptr<const LevelTypeCoverDictionary> covers;
};

} // namespace Quillane
