#pragma once

#include "platform/core/Math.h"
#include "progression/LevelTypeInfo.h"
#include "progression/MacroLevelInfo.h"
#include "progression/PhonemesGroupsList.h"
#include "screens/FloatColorDictionary.h"

#include <memory>

namespace Quillane {

class ProfileProgression;
class ProfileProgressionCurrentGroup;
class ProfileProgressionPage;
class RectTransform;
class Transform;

// What the dashboard's pages read from the content: the method's phases and groups, the activity
// types' presentation and covers, the score colours.
struct ProfileProgressionContent {
    std::shared_ptr<const MacroLevelInfoList> macroLevels;
    std::shared_ptr<const PhonemesGroupsList> groups;
    std::shared_ptr<const LevelTypeInfoList> types;
    std::shared_ptr<const LevelTypeCoverDictionary> covers;
    std::shared_ptr<const FloatColorDictionary> scoreColors;

    static ProfileProgressionContent Load();
};

// The pages of the dashboard, each built inactive in the pages' rectangle (1240 × 590).
ProfileProgressionPage& BuildProfileProgressionHome(RectTransform& pages,
                                                    const ProfileProgressionContent& content);
ProfileProgressionPage& BuildProfileProgressionDetails(RectTransform& pages,
                                                       const ProfileProgressionContent& content);
ProfileProgressionPage& BuildProfileProgressionAdvices(RectTransform& pages);
ProfileProgressionPage& BuildProfileProgressionCredits(RectTransform& pages);
// The current group's phoneme slots in a row from the first one's centre, and the count of
// activities at `label`.
ProfileProgressionCurrentGroup& BuildCurrentGroup(Transform& card, const ProfileProgressionContent& content,
                                                  Vector2 first, float chipSize, Vector2 label);

} // namespace Quillane
