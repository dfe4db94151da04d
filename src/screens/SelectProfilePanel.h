#pragma once

#include <memory>

namespace Quillane {

struct AvatarsList;
class RectTransform;
class SelectProfile;

// Profile selection: "Qui joue aujourd’hui ?", four profile slots with paging, adding a child, log-out.
SelectProfile& BuildSelectProfile(RectTransform& pages, const std::shared_ptr<AvatarsList>& avatars);

} // namespace Quillane
