/*
 * Leads a parent through creating a child's profile: first name, then age and avatar, then a level
 * for children above an age limit. Each step enables its submit button only once its choice is
 * made, and the submit methods check again. Answers gather in Age, Avatar and MetaLevel until
 * SendProfile passes them to the backend. OnCreated then adds the profile to the account and
 * returns to profile selection, or stays put on failure. OnEnable restarts at the name screen, so
 * every showing begins there.
 */
#include "screens/EditProfileForm.h"

#include "backend/Account.h"
#include "backend/Profile.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/InputField.h"
#include "platform/gui/Text.h"
#include "platform/gui/Toggle.h"
#include "platform/gui/ToggleGroup.h"
#include "screens/EditProfileMetaLevelButton.h"
#include "screens/IScreensBackend.h"
#include "ui/ScreenSequencer.h"

namespace Quillane {

namespace {

// These are indices into the sequencer, so they must follow the order of its screens.
enum Screen { NameScreen = 0, AgeScreen = 1, MetaLevelScreen = 2 };

// The value of the toggle that is on, or nothing.
std::optional<std::int32_t> Chosen(const std::vector<std::pair<Ref<Toggle>, std::int32_t>>& toggles) {
    // Expired handles are skipped, and the first toggle found on wins.
    for (const auto& [toggle, value] : toggles)
        if (toggle && toggle->isOn()) return value;
    return std::nullopt;
}

void AllOff(const std::vector<std::pair<Ref<Toggle>, std::int32_t>>& toggles) {
    for (const auto& [toggle, value] : toggles)
        if (toggle) {
            // A group that forbids switching off would keep its last toggle on, so the rule is
            // lifted while this one is cleared.
            if (ToggleGroup* group = toggle->group()) group->SetAllowSwitchOff(true);
            // No listener hears this, so the caller must refresh whatever depends on the choice,
            // as ShowAgeScreen does.
            toggle->SetIsOnWithoutNotify(false);
            // Once one is chosen, its group keeps one on.
            if (ToggleGroup* group = toggle->group()) group->SetAllowSwitchOff(false);
        }
}

} // namespace

std::string EditProfileForm::Ordinal(std::size_t existingProfiles) {
    static const char* const ordinals[] = {"premier", "deuxième", "troisième", "quatrième"};
    // The count of existing profiles is the index of the new one: 0 gives "premier", 1 gives
    // "deuxième", and 3 or more all give "quatrième".
    return ordinals[std::min<std::size_t>(existingProfiles, 3)];
}

std::string EditProfileForm::WithOrdinal(std::string_view text, std::size_t existingProfiles) {
    std::string result(text);
    const std::size_t at = result.find("{0}");
    // Only the first marker is replaced; a text without one comes back unchanged.
    if (at != std::string::npos) result.replace(at, 3, Ordinal(existingProfiles));
    return result;
}

void EditProfileForm::Awake() {
    // Listeners are added here rather than in OnEnable, where each new showing would add them
    // again.
    if (firstName) {
        firstName->onValueChanged.Subscribe([this](const std::string&) {
            if (nameSubmit) nameSubmit->SetInteractable(!firstName->text().empty());
        });
        firstName->onSubmit.Subscribe([this](const std::string&) { SubmitName(); });
    }
    for (auto* toggles : {&ageToggles, &avatarToggles})
        for (const auto& [toggle, value] : *toggles)
            if (toggle) toggle->onValueChanged.Subscribe([this](bool) { RefreshAgeSubmit(); });
}

void EditProfileForm::OnEnable() {
    _sending = false;
    if (submitPanel) submitPanel->SetActive(false);
    // Without a profile there is nothing to select, so the way back to the selection page is
    // hidden.
    if (backButton) backButton->SetActive(Account::Singleton().ProfilesCount() > 0);
    ShowNameScreen();
}

void EditProfileForm::ShowNameScreen() {
    if (sequence) sequence->SetCurrentScreen(NameScreen);
    const std::size_t existing = Account::Singleton().ProfilesCount();
    if (nameTitle) nameTitle->SetText(WithOrdinal(NAME_TITLE, existing));
    if (namePlaceholder) namePlaceholder->SetText(WithOrdinal(NAME_PLACEHOLDER, existing));
    // The name may have been set without notification, so the button is brought in line here too.
    if (nameSubmit) nameSubmit->SetInteractable(firstName && !firstName->text().empty());
}

void EditProfileForm::Back() {
    if (firstName) firstName->SetTextWithoutNotify("");
    ShowPage(EHomePage::ProfileSelection);
}

void EditProfileForm::SubmitName() {
    // Enter reaches this method even while the button is disabled, hence the second check for an
    // empty name.
    if (!firstName || firstName->text().empty()) return;
    ShowAgeScreen();
}

void EditProfileForm::ShowAgeScreen() {
    if (sequence) sequence->SetCurrentScreen(AgeScreen);
    AllOff(ageToggles);
    AllOff(avatarToggles);
    RefreshAgeSubmit();
}

void EditProfileForm::RefreshAgeSubmit() {
    // The test is whether a value exists, not what it is, so a chosen value of 0 counts as a
    // choice.
    if (ageSubmit) ageSubmit->SetInteractable(Chosen(ageToggles) && Chosen(avatarToggles));
}

void EditProfileForm::SubmitAgeAndAvatar() {
    const auto age = Chosen(ageToggles), avatar = Chosen(avatarToggles);
    if (!age || !avatar) return;
    Age = *age;
    Avatar = *avatar;
    if (Age > YOUNGEST_AGE_ON_LEVEL_ONE) {
        ShowMetaLevelScreen();
        return;
    }
    // Children up to the age limit skip the level screen; setting 0 also drops a level picked
    // earlier for an older age.
    MetaLevel = 0;
    SendProfile();
}

void EditProfileForm::ShowMetaLevelScreen() {
    if (sequence) sequence->SetCurrentScreen(MetaLevelScreen);
    // MetaLevel itself keeps its former value here; the disabled submit button is what forces a
    // new choice before sending.
    for (const auto& button : metaLevelButtons)
        if (button) button->SetSelected(false);
    if (metaLevelSubmit) metaLevelSubmit->SetInteractable(false);
}

void EditProfileForm::ChooseMetaLevel(EditProfileMetaLevelButton& chosen) {
    MetaLevel = chosen.metaLevel;
    for (const auto& button : metaLevelButtons)
        if (button) button->SetSelected(button.get() == &chosen);
    if (metaLevelSubmit) metaLevelSubmit->SetInteractable(true);
}

void EditProfileForm::SubmitMetaLevel() {
    // The button's own state records that a level was chosen, because only ChooseMetaLevel enables
    // it.
    if (!metaLevelSubmit || !metaLevelSubmit->interactable()) return;
    SendProfile();
}

void EditProfileForm::SendProfile() {
    // One request at a time: the flag stays set until the answer arrives or the page is enabled
    // again.
    if (_sending || !firstName) return;
    _sending = true;
    if (submitPanel) submitPanel->SetActive(true);
    Backend().CreateProfile(
        firstName->text(), Age, MetaLevel, Avatar,
        [page = Ref<EditProfileForm>(*this)](const IJsonWebRequest& answer, std::uint32_t id) {
            if (page) page->OnCreated(answer, id);
        });
}

void EditProfileForm::OnCreated(const IJsonWebRequest& answer, std::uint32_t id) {
    _sending = false;
    if (submitPanel) submitPanel->SetActive(false);
    if (IScreensBackend::Failed(answer)) return; // stays on the screen: the parent may try again
    auto profile = Profile::Create(id, firstName->text(), Age);
    // Level and avatar are filled in before the account receives the profile, so it is complete
    // when added.
    profile->BaseMetaLevel = MetaLevel;
    profile->Avatar.Skin = Avatar;
    Account::Singleton().AddProfile(profile);
    // Cleared for the next child; ShowNameScreen will disable the name button again, since this
    // change notifies nobody.
    firstName->SetTextWithoutNotify("");
    ShowPage(EHomePage::ProfileSelection);
}

} // namespace Quillane
