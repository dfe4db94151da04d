#pragma once

#include "platform/core/Ref.h"
#include "screens/ProfileProgressionPage.h"

#include <vector>

namespace Quillane {

class ProfileProgressionCurrentGroup;
class ProfileProgressionDetailsContent;
class ProfileProgressionGroupDisplay;
class ProfileProgressionMacroLevels;

// The details page: the method's groups with the child's marked and its sounds, and the list of the
// last activities.
class ProfileProgressionDetails : public ProfileProgressionPage {
public:
    void UpdateDisplay() override;

    Ref<GameObject> content;
    Ref<GameObject> emptyState;
    Ref<ProfileProgressionDetailsContent> details;
    Ref<ProfileProgressionMacroLevels> macroLevel;
    std::vector<Ref<ProfileProgressionGroupDisplay>> groupDisplays;
    Ref<ProfileProgressionCurrentGroup> currentGroup;
};

} // namespace Quillane
