#pragma once

#include "screens/ProfileProgressionPage.h"

namespace Quillane {

// Who made the game: text the scene holds, the same for every child.
class ProfileProgressionCredits : public ProfileProgressionPage {
public:
    void UpdateDisplay() override {}
};

} // namespace Quillane
