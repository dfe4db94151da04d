/*
 * Builds the profile selection page once and hands every object that the menu must later update to
 * its SelectProfile component. The buttons hold no logic: each forwards its tap to a method of the
 * menu. The four slots are created empty, with a SelectProfileItem on each button, and get their
 * names and avatars when that item's Show runs. The returned reference is the component that sits
 * on the page's own object.
 */
#include "screens/SelectProfilePanel.h"

#include "app/AvatarsList.h"
#include "app/Palette.h"
#include "app/ShellUi.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "screens/AccountPagePanel.h"
#include "screens/PageVoice.h"
#include "screens/ScreensUi.h"
#include "screens/SelectProfile.h"
#include "screens/SelectProfileItem.h"

#include <string>

namespace Quillane {

using namespace ScreensUi;

SelectProfile& BuildSelectProfile(RectTransform& pages, const std::shared_ptr<AvatarsList>& avatars) {
    RectTransform& page = CreatePage(pages, "ProfileSelectionPage");
    PageVoice::Add(page.gameObject(), "GameSounds/Shell/qui_joue");
    auto& menu = page.gameObject().AddComponent<SelectProfile>();
    menu.avatars = avatars;
    RectTransform& card = CreateControlsCard(page, menu, {1100, 640});
    CreateTitle(card, "Qui joue aujourd’hui ?", {0, 250}, {660, 80}, 48);
    Button& progress = CreateLinkButton(card, "ProgressButton", "Suivi des progrès", {415, 250}, {230, 64});
    OnClick(progress, menu, [](SelectProfile& m) { m.OpenProgress(); });
    menu.progressButton = progress.gameObject();

    RectTransform& area = ShellUi::CreateRect(card, "SelectProfileMenuSafeArea", {0, 40}, {960, 280});
    for (int i = 0; i < 4; ++i) {
        // Spreads the slots evenly around the middle of the area: indexes 0 to 3 give -1.5, -0.5,
        // 0.5 and 1.5 times slotSpacing, so the row stays centred whatever the spacing is.
        const Vector2 at{(static_cast<float>(i) - 1.5f) * menu.slotSpacing, 0};
        Button& slotButton =
            CreateButton(area, "ProfileSlot" + std::to_string(i), "", Palette::Hex(0xFFF1D6), at, {220, 270});
        auto& slot = slotButton.gameObject().AddComponent<SelectProfileItem>();
        slot.button = slotButton;
        // The fox is only the picture the slot is built with; SelectProfileItem::Show replaces it
        // through slot.icon when it has a profile and a list of avatars.
        Image& icon =
            ShellUi::CreatePicture(slotButton.transform(), "Icon", "Avatars/Icons/fox", {0, 40}, {150, 150});
        slot.icon = icon;
        Text& name =
            ShellUi::CreateLabel(slotButton.transform(), "Name", "", 30, Palette::Ink, {0, -85}, {204, 60});
        name.SetBold(true);
        name.SetWordWrap(false); // a long first name shrinks rather than break in the middle
        name.SetBestFit(true, 14, 30);
        slot.nameLabels.emplace_back(name);
        // The button is created with an empty caption of its own, which is switched off because
        // the separate Name label below the icon carries the text.
        LabelOf(slotButton).gameObject().SetActive(false);
        // The index is captured by value, since the loop variable is gone by the time of a tap. It
        // is the slot's position on the panel, 0 to 3, in the same order as menu.slots.
        OnClick(slotButton, menu, [i](SelectProfile& m) { m.ChooseSlot(i); });
        menu.slots.emplace_back(slot);
    }
    Button& previous = CreateLinkButton(card, "PreviousProfiles", "‹", {-505, 40}, {64, 140});
    OnClick(previous, menu, [](SelectProfile& m) { m.PreviousPage(); });
    Button& next = CreateLinkButton(card, "NextProfiles", "›", {505, 40}, {64, 140});
    OnClick(next, menu, [](SelectProfile& m) { m.NextPage(); });
    menu.previousPageButton = previous.gameObject();
    menu.nextPageButton = next.gameObject();

    // The error and loading texts take the same rectangle, so they would overlap if both were
    // active. The menu receives both objects to switch them.
    Text& error =
        CreateParagraph(card, "ProfileError", "Le profil n’a pas pu être chargé. Touchez-le pour réessayer.",
                        {0, -140}, {900, 50}, 26);
    error.SetColor(menu.homeSettings.errorColor);
    menu.errorObject = error.gameObject();
    Text& loading = CreateParagraph(card, "ProfileLoading", "Chargement...", {0, -140}, {900, 50}, 28);
    loading.SetColor(Palette::Ink);
    menu.loadingObject = loading.gameObject();

    Button& add = CreateButton(card, "NewProfileButton", "Ajouter un enfant", Palette::Leaf, {-170, -235},
                               {400, ButtonHeight});
    OnClick(add, menu, [](SelectProfile& m) { m.NewProfile(); });
    menu.newProfileButton = add.gameObject();
    Button& logout = CreateLinkButton(card, "LogoutButton", "Se déconnecter", {230, -235}, {300, 80});
    OnClick(logout, menu, [](SelectProfile& m) { m.Logout(); });
    menu.logoutButton = logout.gameObject();
    return menu;
}

} // namespace Quillane
