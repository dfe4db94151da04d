/*
 * Builds the welcome page, with the mascot on the left and the texts and two buttons in a column
 * on the right. Both buttons forward to the returned WelcomeMenu, which is added to the page
 * before them so that their handlers have a target.
 */
#include "screens/WelcomeMenuPanel.h"

#include "app/Palette.h"
#include "app/ShellUi.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "screens/AccountPagePanel.h"
#include "screens/ScreensUi.h"
#include "screens/WelcomeMenu.h"

namespace Quillane {

using namespace ScreensUi;

WelcomeMenu& BuildWelcomeMenu(RectTransform& pages) {
    RectTransform& page = CreatePage(pages, "WelcomePage");
    auto& menu = page.gameObject().AddComponent<WelcomeMenu>();
    // Centred at -300 and 420 wide, it ends at -90, while the 560 wide texts centred at 240 begin
    // at -40, so they stay 50 apart.
    ShellUi::CreatePicture(page, "Fenouil", "Mascot/fenouil", {-300, -30}, {420, 525});
    Text& title = CreateTitle(page, Localized("$Welcome"), {240, 250}, {560, 110}, 80);
    title.SetColor(Palette::Ink);
    Text& motto = CreateParagraph(page, "Motto", Localized("$Motto"), {240, 160}, {560, 60}, 32);
    motto.SetColor(Palette::Night);
    Button& signIn = CreateButton(page, "SignInButton", Localized("$GoToSignInMenu_Text"), Palette::Sky,
                                  {240, 20}, {480, 104});
    OnClick(signIn, menu, [](WelcomeMenu& m) { m.GoToSignIn(); });
    Button& start = CreateButton(page, "NoSignInButton", Localized("$GoToFreeHubButton_Text"), Palette::Leaf,
                                 {240, -120}, {480, 104});
    OnClick(start, menu, [](WelcomeMenu& m) { m.PlayWithoutAccount(); });
    return menu;
}

} // namespace Quillane
