/*
 * Builds the page that creates a child profile: one card with three full-size screens, a back link
 * and a busy panel, all wired to an EditProfileForm. The form component is added first, so that
 * each control can be stored in its fields and each click can call back into it. Toggles are
 * stored beside the number they stand for, so the form never has to read a choice back from a name
 * or a label. The starting-level buttons carry their number themselves and hand themselves to the
 * form when clicked.
 */
#include "screens/EditProfileFormPanel.h"

#include "app/AvatarsList.h"
#include "app/Palette.h"
#include "app/ShellUi.h"
#include "backend/Profile.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/InputField.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/Toggle.h"
#include "platform/gui/ToggleGroup.h"
#include "screens/AccountPagePanel.h"
#include "screens/EditProfileForm.h"
#include "screens/EditProfileMetaLevelButton.h"
#include "screens/PageVoice.h"
#include "screens/ScreensUi.h"
#include "ui/ScreenSequencer.h"
#include "ui/ScreenSequencerItem.h"

#include <string>

namespace Quillane {

using namespace ScreensUi;

namespace {

// A choice tile: a white tile that turns green when on.
Toggle& CreateChoice(RectTransform& parent, ToggleGroup& group, std::string name, Vector2 at, Vector2 size) {
    Image& tile = ShellUi::CreatePanel(parent, name, Palette::Hex(0xEFEAF8), at, size);
    Image& on = ShellUi::CreatePanel(tile.transform(), "On", Palette::Leaf, {}, size);
    // The green panel covers the whole tile, so it lets pointer hits through to the tile beneath,
    // which carries the toggle.
    on.SetRaycastTarget(false);
    auto& toggle = tile.gameObject().AddComponent<Toggle>();
    toggle.SetTargetGraphic(&tile);
    toggle.SetGraphic(&on);
    // Ages and avatars come with separate groups, so a choice in one row leaves the other row
    // alone.
    toggle.SetGroup(&group);
    return toggle;
}

} // namespace

// The avatars list may be null. It is read only while building and is not kept by the click
// handlers. The returned form lives on the new page's object.
EditProfileForm& BuildEditProfileForm(RectTransform& pages, const std::shared_ptr<AvatarsList>& avatars) {
    RectTransform& page = CreatePage(pages, "ProfileEditionPage");
    auto& form = page.gameObject().AddComponent<EditProfileForm>();
    RectTransform& card = CreateControlsCard(page, form, {980, 680});
    auto& sequence = card.gameObject().AddComponent<ScreenSequencer>();
    form.sequence = sequence;

    // The screens are created under the card in the order the form's sequence expects: name, age
    // and avatar, starting level. Keep that order when adding one.
    RectTransform& nameScreen = ShellUi::CreateFill(card, "EditProfileNameScreen");
    nameScreen.gameObject().AddComponent<ScreenSequencerItem>();
    ShellUi::CreatePicture(nameScreen, "Fenouil", "Mascot/fenouil", {0, 200}, {150, 180});
    // Title and placeholder start empty because their texts contain a {0} for the child's rank,
    // which depends on how many profiles exist when the form runs.
    form.nameTitle = CreateParagraph(nameScreen, "NameTitle", "", {0, 55}, {860, 100}, 34);
    InputField& name =
        CreateField(nameScreen, "FirstName", "", {0, -55}, {FieldWidth, FieldHeight}, ContentType::Name);
    name.SetCharacterLimit(20);
    form.firstName = name;
    // The cast is unchecked and relies on CreateField giving the field a Text as its placeholder.
    form.namePlaceholder = static_cast<Text*>(name.placeholder());
    Button& nameSubmit = CreateButton(nameScreen, "NameSubmit", "Continuer", Palette::Leaf, {0, -170},
                                      {FieldWidth, ButtonHeight});
    OnClick(nameSubmit, form, [](EditProfileForm& f) { f.SubmitName(); });
    form.nameSubmit = nameSubmit;

    RectTransform& ageScreen = ShellUi::CreateFill(card, "EditProfileAgeScreen");
    ageScreen.gameObject().AddComponent<ScreenSequencerItem>();
    // The child picks an animal of their own.
    PageVoice::Add(ageScreen.gameObject(), "GameSounds/Shell/choisis_animal");
    CreateTitle(ageScreen, Localized("$SetAge_Title"), {0, 275}, {860, 60}, 38);
    // This rectangle only carries the group. The age tiles are children of the screen itself,
    // which is why their position repeats the height of 185.
    auto& ages =
        ShellUi::CreateRect(ageScreen, "Ages", {0, 185}, {800, 100}).gameObject().AddComponent<ToggleGroup>();
    for (std::int32_t age = Profile::MIN_AGE; age <= Profile::MAX_AGE; ++age) {
        // Age 5 sits in the centre and each year moves 150 sideways: age 4 lands at -150, age 6 at
        // 150. With tiles 130 wide this leaves gaps of 20. An age range that is not symmetrical
        // around 5 would put the row off centre.
        const Vector2 at{static_cast<float>(age - 5) * 150, 185};
        Toggle& toggle = CreateChoice(ageScreen, ages, "Age" + std::to_string(age), at, {130, 96});
        ShellUi::CreateLabel(toggle.transform(), "AgeLabel", std::to_string(age) + " ans", 32, Palette::Ink,
                             {}, {120, 90})
            .SetBold(true);
        form.ageToggles.emplace_back(toggle, age);
    }
    CreateTitle(ageScreen, "Et son animal ?", {0, 85}, {860, 60}, 38);
    RectTransform& avatarArea =
        ShellUi::CreateRect(ageScreen, "EditProfileAvatarSelection", {0, -40}, {900, 150});
    auto& avatarGroup = avatarArea.gameObject().AddComponent<ToggleGroup>();
    // A null list counts as zero avatars: the screen is still built, without avatar tiles, and the
    // loop never touches the pointer.
    const auto count = static_cast<int>(avatars ? avatars->avatars.size() : 0);
    for (int i = 0; i < count; ++i) {
        // Centres the row for any count. Four avatars give -217.5, -72.5, 72.5 and 217.5; the
        // division is done in floats to keep the half step. Six tiles span 855 of the area's 900,
        // while seven would need 1000.
        const Vector2 at{(static_cast<float>(i) - static_cast<float>(count - 1) / 2) * 145, 0};
        Toggle& toggle = CreateChoice(avatarArea, avatarGroup, "Avatar" + std::to_string(i), at, {130, 130});
        ShellUi::CreatePicture(toggle.transform(), "Icon",
                               avatars->avatars[static_cast<std::size_t>(i)].menuIcon, {}, {110, 110});
        // The stored value is the position in the avatars list, so reordering that list changes
        // which picture a number stands for.
        form.avatarToggles.emplace_back(toggle, i);
    }
    Button& ageSubmit = CreateButton(ageScreen, "AgeSubmit", "Continuer", Palette::Leaf, {0, -200},
                                     {FieldWidth, ButtonHeight});
    OnClick(ageSubmit, form, [](EditProfileForm& f) { f.SubmitAgeAndAvatar(); });
    form.ageSubmit = ageSubmit;

    RectTransform& metaScreen = ShellUi::CreateFill(card, "EditProfileMetaLevelScreen");
    metaScreen.gameObject().AddComponent<ScreenSequencerItem>();
    CreateTitle(metaScreen, "Par où commencer ?", {0, 270}, {860, 60}, 38);
    CreateParagraph(metaScreen, "MetaText", "Choisissez l’étape qui correspond le mieux à votre enfant.",
                    {0, 205}, {860, 50}, 26);
    for (int level = 0; level < 3; ++level) {
        // Levels count from 0 but the text keys from 1: level 0 reads $Step01_Title and
        // $Step01_AgeRange.
        const std::string step = "$Step0" + std::to_string(level + 1);
        const Vector2 at{static_cast<float>(level - 1) * 290, 30};
        // The mark shares the button's centre but is 20 larger each way, so it shows as a border
        // of 10. It is created before the button in order to be drawn behind it.
        RectTransform& mark =
            ShellUi::CreatePanel(metaScreen, "Mark" + std::to_string(level), Palette::Sun, at, {280, 230})
                .rectTransform();
        mark.gameObject().SetActive(false);
        Button& button = CreateButton(metaScreen, "MetaLevel" + std::to_string(level), "", Palette::Violet,
                                      at, {260, 210});
        // The button's own caption gives way to the two labels below, a title and an age range.
        LabelOf(button).gameObject().SetActive(false);
        Text& title =
            ShellUi::CreateLabel(button.transform(), "StepTitle", Localized((step + "_Title").c_str()), 30,
                                 Palette::Hex(0xFFFFFF), {0, 25}, {240, 90});
        title.SetBold(true);
        title.SetWordWrap(true);
        title.SetBestFit(true, 22, 30);
        ShellUi::CreateLabel(button.transform(), "StepAges", Localized((step + "_AgeRange").c_str()), 26,
                             Palette::Hex(0xFFFFFF), {0, -55}, {240, 50});
        auto& choice = button.gameObject().AddComponent<EditProfileMetaLevelButton>();
        choice.metaLevel = level;
        choice.mark = mark.gameObject();
        // The handler needs the clicked choice as well as the form, so it subscribes directly
        // instead of going through OnClick. Both references are tested at click time, in case
        // either object is gone by then.
        button.onClick.Subscribe(
            [form = Ref<EditProfileForm>(form), choice = Ref<EditProfileMetaLevelButton>(choice)] {
                if (form && choice) form->ChooseMetaLevel(*choice);
            });
        form.metaLevelButtons.emplace_back(choice);
    }
    Button& metaSubmit = CreateButton(metaScreen, "MetaLevelSubmit", "C’est parti !", Palette::Leaf,
                                      {0, -200}, {FieldWidth, ButtonHeight});
    OnClick(metaSubmit, form, [](EditProfileForm& f) { f.SubmitMetaLevel(); });
    form.metaLevelSubmit = metaSubmit;

    // The back link belongs to the card, not to a screen, so it stays in place while the screens
    // change; the form holds its object to show or hide it.
    Button& back = CreateLinkButton(card, "EditProfileBack", "Retour", {-370, 280}, {180, 68});
    OnClick(back, form, [](EditProfileForm& f) { f.Back(); });
    form.backButton = back.gameObject();
    // Created last and as large as the card, so that it is drawn over the screens and the back
    // link.
    form.submitPanel = CreateBusy(card, "Création du profil...", {980, 680});
    return form;
}

} // namespace Quillane
