/*
 * Looks the dashboard up on each call instead of keeping a pointer, so the answer follows
 * whichever one currently exists.
 */
#include "screens/ProfileProgressionShownProfile.h"

#include "screens/ProfileProgression.h"

namespace Quillane {

std::optional<QuillaneAPI::APIProfile> ProfileProgressionShownProfile::CurrentProfileProgress() const {
    const ProfileProgression* dashboard = ProfileProgression::Singleton();
    return dashboard ? dashboard->CurrentProfileProgress() : std::nullopt;
}

} // namespace Quillane
