#pragma once

#include "wire/DashboardBodies.h"

#include <optional>

namespace Quillane {

// The dashboard's progress record of the child it shows (Installed<IDashboardProfile>, by the
// dashboard while it has one); nothing before it has loaded one.
class IDashboardProfile {
public:
    virtual ~IDashboardProfile() = default;
    virtual std::optional<QuillaneAPI::APIProfile> CurrentProfileProgress() const = 0;
};

} // namespace Quillane
