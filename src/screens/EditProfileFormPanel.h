#pragma once

#include <memory>

namespace Quillane {

struct AvatarsList;
class EditProfileForm;
class RectTransform;

// Profile editing: the first name, the age and animal, the starting level from age five.
EditProfileForm& BuildEditProfileForm(RectTransform& pages, const std::shared_ptr<AvatarsList>& avatars);

} // namespace Quillane
