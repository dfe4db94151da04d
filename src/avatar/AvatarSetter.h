#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Quillane {

class Animator;
class AvatarSkin;
class AvatarSkinMixer;
class Skeleton;
struct AvatarChoice;
struct AvatarsList;

// Which animal the avatar is: the current profile's character, or the device's "PlayerAvatarIndex"
// without a profile. Changing it rebuilds the skeleton and dresses it again.
class AvatarSetter : public Component {
public:
    static constexpr const char* PlayerAvatarIndexKey = "PlayerAvatarIndex";

    Ref<Animator> skeletonMecanim;
    Ref<Skeleton> skeletonRenderer;
    Ref<AvatarSkinMixer> avatarSkinMixer;
    std::shared_ptr<const AvatarsList> avatarsList;
    Ref<AvatarSkin> avatarSkin;
    // Raised after the skeleton was rebuilt for another character (its slot objects are new).
    Event<> OnCharacterChanged;

    // Records the character (on the profile, sent to the backend; else on the device), then shows it.
    void SetAvatar(std::uint32_t index);
    // Shows the recorded character; an index beyond the list leaves the avatar as it is.
    void SetAvatarSkin();
    bool GetIsPlump() const;
    std::string GetMenuIcon() const;
    std::string GetTrainAvatarSprite() const;

    static std::uint32_t CurrentIndex();

protected:
    void Start() override;

private:
    const AvatarChoice* CurrentChoice() const;

    std::optional<std::uint32_t> _shown;
};

} // namespace Quillane
