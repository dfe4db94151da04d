#pragma once

#include "platform/core/Ref.h"
#include "screens/AccountPage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quillane {

class Button;
class EditProfileMetaLevelButton;
class GameObject;
class IJsonWebRequest;
class InputField;
class ScreenSequencer;
class Text;
class Toggle;

// A new child profile in three screens: the first name, then the age and the avatar, then (from the
// age of five) where the reading path starts.
class EditProfileForm : public AccountPage {
public:
    static constexpr const char* NAME_TITLE =
        "<b>Quel est le nom du {0} enfant ?</b>\r\n(4 profils possibles)";
    static constexpr const char* NAME_PLACEHOLDER = "Le nom du {0} enfant...";
    // Children older than this choose their starting level.
    static constexpr std::int32_t YOUNGEST_AGE_ON_LEVEL_ONE = 4;

    // "premier" … "quatrième" for 0 … 3 existing profiles; {0} of a text replaced by it.
    static std::string Ordinal(std::size_t existingProfiles);
    static std::string WithOrdinal(std::string_view text, std::size_t existingProfiles);

    Ref<ScreenSequencer> sequence; // name, age and avatar, starting level
    Ref<GameObject> backButton;
    Ref<InputField> firstName;
    Ref<Text> nameTitle;
    Ref<Text> namePlaceholder;
    Ref<Button> nameSubmit;
    std::vector<std::pair<Ref<Toggle>, std::int32_t>> ageToggles;
    std::vector<std::pair<Ref<Toggle>, std::int32_t>> avatarToggles; // EditProfileAvatarSelection
    Ref<Button> ageSubmit;
    std::vector<Ref<EditProfileMetaLevelButton>> metaLevelButtons;
    Ref<Button> metaLevelSubmit;
    Ref<GameObject> submitPanel;

    std::int32_t Age = 0;
    std::int32_t Avatar = -1;
    std::int32_t MetaLevel = 0;

    void Back();
    void SubmitName();
    void SubmitAgeAndAvatar();
    void ChooseMetaLevel(EditProfileMetaLevelButton& button);
    void SubmitMetaLevel();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowNameScreen();
    void ShowAgeScreen();
    void ShowMetaLevelScreen();
    void RefreshAgeSubmit();
    void SendProfile();
    void OnCreated(const IJsonWebRequest& answer, std::uint32_t id);

    bool _sending = false;
};

} // namespace Quillane
