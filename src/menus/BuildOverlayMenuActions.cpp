/*
 * Builds the overlay menu's buttons: the one that opens it, the two rows of actions for signed-in
 * families and for guests, and the guest's confirmation before leaving. Rows are made from lists
 * of names, labels and pictures, then each button is given its action by its index in the list.
 * Some actions are components added to the button's object, others are click handlers that hold a
 * Ref to the menu they call. The icon button is also used by the settings carousel for its arrows.
 */
#include "app/Palette.h"
#include "app/ShellUi.h"
#include "menus/HelpButton.h"
#include "menus/HomeButton.h"
#include "menus/LogoutButton.h"
#include "menus/OpenMenuButton.h"
#include "menus/OverlayMenu.h"
#include "menus/OverlayMenuContent.h"
#include "menus/OverlayMenuSceneParts.h"
#include "menus/SettingsMenu.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "screens/ScreensUi.h"

#include <vector>

namespace Quillane::OverlayMenuParts {

namespace {

constexpr Vector2 IconSize{104, 104};
// Both rows use this height, so they lie on top of each other and are meant to be shown one at a
// time.
constexpr float RowY = 212;
constexpr float LabelGap = 82; // from the picture's centre to its label's
constexpr float LabelWidth = 220;

// One row of the menu's actions, spread evenly; returns its buttons in order.
struct Action {
    const char* name;
    const char* label;
    const char* picture;
};

// Centres the row on x = 0. Four actions use a pitch of 240 and stand at -360, -120, 120 and 360;
// five use 196 and stand at -392, -196, 0, 196 and 392. The buttons come back in the list's order,
// which the callers index by.
std::vector<Button*> BuildRow(RectTransform& row, const std::vector<Action>& actions) {
    std::vector<Button*> buttons;
    const float pitch = actions.size() > 4 ? 196 : 240;
    float x = -pitch * static_cast<float>(actions.size() - 1) / 2;
    for (const Action& action : actions) {
        buttons.push_back(&IconButton(row, action.name, action.label, action.picture, {x, 0}));
        x += pitch;
    }
    return buttons;
}

// The component goes on the button's own object because it listens to the button it sits beside,
// as HelpButton does in its Start; no click handler is subscribed here.
template <typename T> void Give(Button& button) {
    button.gameObject().AddComponent<T>();
}

} // namespace

// The position is the picture's centre, with or without a label, so labelled and plain buttons
// line up. The returned button sits on the area that holds both picture and label.
Button& IconButton(Transform& parent, std::string name, std::string label, const char* picture,
                   Vector2 position) {
    // The picture and its label are one button: a child taps either.
    RectTransform& area = ShellUi::CreateRect(parent, std::move(name), position, IconSize);
    // An invisible graphic over the whole area takes the taps, including those between the picture
    // and the label; the picture is only what the button tints.
    Image& hit = area.gameObject().AddComponent<Image>();
    hit.SetColor(Color::Clear);
    Image& image = ShellUi::CreatePicture(area, "Picture", picture, {}, IconSize);
    Button& button = area.gameObject().AddComponent<Button>();
    button.SetTargetGraphic(&image);
    // Without a label the area stays the size of the picture, as for the carousel's arrows.
    if (label.empty()) return button;
    // The area grows to hold the label, to 104 + 82 = 186 high, and its centre moves down by half
    // the gap. For a button at y = 0 the area is centred on -41, the picture at +41 inside it is
    // back on 0, and the label at -41 inside it lands on -82.
    area.SetSizeDelta({LabelWidth, IconSize.y + LabelGap});
    area.SetAnchoredPosition({position.x, position.y - LabelGap / 2});
    static_cast<RectTransform&>(image.transform()).SetAnchoredPosition({0, LabelGap / 2});
    Text& text = ShellUi::CreateLabel(area, "Label", std::move(label), 28, Palette::Ink,
                                      {0, LabelGap / 2 - LabelGap}, {LabelWidth, 44});
    text.SetBold(true);
    text.SetWordWrap(false);
    text.SetBestFit(true, 24, 28); // a long label ("Changer de joueur") stays inside its column
    return button;
}

GameObject& BuildOpenButton(RectTransform& shown) {
    Image& image = ShellUi::CreatePicture(shown, "OpenMenuButton", "UI/Menu/menu", {-64, -56}, {88, 88});
    RectTransform& rect = image.rectTransform();
    // The screen's own corner, whatever its shape.
    rect.SetAnchors({1, 1}, {1, 1});
    // Set again after the anchors, so that the offset counts from the top right corner: 64 to the
    // left and 56 down.
    rect.SetAnchoredPosition({-64, -56});
    // There is no separate hit area here as in IconButton, so the picture itself must take the
    // tap.
    image.SetRaycastTarget(true);
    Button& button = image.gameObject().AddComponent<Button>();
    button.SetTargetGraphic(&image);
    Give<OpenMenuButton>(button);
    return image.gameObject();
}

// Fills one OverlayMenuContent with both rows; nothing here chooses which of them is shown.
OverlayMenuContent& BuildActionRows(RectTransform& panel, OverlayMenu& overlay, SettingsMenu& settings) {
    OverlayMenuContent& content = panel.gameObject().AddComponent<OverlayMenuContent>();
    // Credits have no component of their own, so both rows subscribe through this. The lambda
    // borrows the settings for this call only, while the click handler keeps a Ref.
    const auto credits = [&settings](Button& button) {
        button.onClick.Subscribe([menu = Ref<SettingsMenu>(settings)] {
            if (menu) menu->OpenCredits();
        });
    };

    RectTransform& families = ShellUi::CreateRect(panel, "SubLayout", {0, RowY}, {PanelSize.x, 200});
    const std::vector<Button*> family =
        BuildRow(families, {{"MenuHomeButton", "Accueil", "UI/Activity/home"},
                            {"MenuHelpButton", "Aide", "UI/Menu/help"},
                            {"CreditsButton", "Crédits", "UI/Menu/credits"},
                            {"MenuLogoutButton", "Changer de joueur", "UI/Menu/logout"}});
    // The indexes follow the list above: an action inserted or moved there must be moved here too,
    // or buttons get each other's actions.
    Give<HomeButton>(*family[0]);
    Give<HelpButton>(*family[1]);
    credits(*family[2]);
    Give<LogoutButton>(*family[3]);
    content.subLayout = families.gameObject();

    RectTransform& guests = ShellUi::CreateRect(panel, "FreeLayout", {0, RowY}, {PanelSize.x, 200});
    const std::vector<Button*> guest = BuildRow(guests, {{"GuestHomeButton", "Accueil", "UI/Activity/home"},
                                                         {"GuestHelpButton", "Aide", "UI/Menu/help"},
                                                         {"GuestCreditsButton", "Crédits", "UI/Menu/credits"},
                                                         {"SignInButton", "Se connecter", "UI/Menu/signin"},
                                                         {"GuestLogoutButton", "Quitter", "UI/Menu/logout"}});
    Give<HomeButton>(*guest[0]);
    Give<HelpButton>(*guest[1]);
    credits(*guest[2]);
    guest[3]->onClick.Subscribe([menu = Ref<OverlayMenu>(overlay)] {
        if (menu) menu->GoToLogin();
    });
    Give<LogoutButton>(*guest[4]);
    content.freeLayout = guests.gameObject();
    // The sign-in button is listed on its own as well, so it can be switched apart from the rest
    // of the guest row.
    content.guestModeOnlyElements.push_back(guest[3]->gameObject());
    return content;
}

// Leaving goes through the overlay's ConfirmLogout; staying only hides the panel. Unlike the
// credits, the panel is not hidden here before it is returned.
GameObject& BuildGuestLogoutConfirmation(RectTransform& menu, OverlayMenu& overlay) {
    RectTransform& confirmation = ShellUi::CreateFill(menu, "LogoutGuestMode");
    ScreensUi::CreateVeil(confirmation, "ConfirmationVeil", 0.35f);
    RectTransform& card = ScreensUi::CreateCard(confirmation, "ConfirmationCard", {0, 0}, {640, 320});
    ScreensUi::CreateTitle(card, "Quitter le mode invité ?", {0, 80}, {580, 70}, 36);
    ScreensUi::CreateParagraph(card, "ConfirmationText",
                               "Les parties jouées sans compte ne sont pas gardées.", {0, 14}, {560, 60}, 26);
    Button& yes = ScreensUi::CreateButton(card, "ConfirmLogout", "Quitter", Palette::Raspberry, {-140, -90},
                                          {240, ScreensUi::ButtonHeight});
    Ref<OverlayMenu> menuRef(overlay);
    yes.onClick.Subscribe([menuRef] {
        if (menuRef) menuRef->ConfirmLogout();
    });
    Button& no = ScreensUi::CreateLinkButton(card, "KeepPlaying", "Rester", {140, -90},
                                             {240, ScreensUi::ButtonHeight});
    no.onClick.Subscribe([menuRef] {
        // The panel is reached through the overlay's own field, so both the overlay and that field
        // are tested before use.
        if (menuRef && menuRef->logoutGuestMode) menuRef->logoutGuestMode->SetActive(false);
    });
    return confirmation.gameObject();
}

} // namespace Quillane::OverlayMenuParts
