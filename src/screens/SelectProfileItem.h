#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <memory>
#include <vector>

namespace Quillane {

class Button;
class Image;
class Profile;
class Text;
struct AvatarsList;

// One profile slot of the selection page: the child's avatar and first name; a tap chooses it.
class SelectProfileItem : public Component {
public:
    std::vector<Ref<Text>> nameLabels;
    Ref<Image> icon;
    Ref<Button> button;

    // Shows the profile (its avatar from the list by skin index), or hides the slot for none.
    void Show(const std::shared_ptr<Profile>& profile, const AvatarsList* avatars);
    const std::shared_ptr<Profile>& profile() const { return _profile; }

private:
    std::shared_ptr<Profile> _profile;
};

} // namespace Quillane
