#pragma once

#include "progression/IDashboardProfile.h"

namespace Quillane {

// The child the open dashboard shows, for the phoneme scores; none while no dashboard is open.
class ProfileProgressionShownProfile : public IDashboardProfile {
public:
    std::optional<QuillaneAPI::APIProfile> CurrentProfileProgress() const override;
};

} // namespace Quillane
