/*
 * Assembles the account scene: camera, canvas and background first, then one object that carries
 * Home and is the parent of its pages. Each builder returns its page's logic, and Home receives
 * them all in one list. The parental gate and the offline popup are attached to the scene instead,
 * so they are not among the pages Home switches. The popup is then tied to the welcome page, which
 * decides when a connection matters and supplies the way to play without one.
 */
#include "screens/AccountHomeScene.h"

#include "alerts/ConnectionChecker.h"
#include "alerts/NotConnectedPopup.h"
#include "app/AvatarsList.h"
#include "app/Home.h"
#include "app/Palette.h"
#include "app/ShellUi.h"
#include "platform/core/GameObject.h"
#include "platform/gui/RectTransform.h"
#include "platform/io/Resources.h"
#include "screens/CreateAccountForm.h"
#include "screens/CreateAccountFormPanel.h"
#include "screens/EditProfileForm.h"
#include "screens/EditProfileFormPanel.h"
#include "screens/ForgotPasswordMenu.h"
#include "screens/ForgotPasswordMenuPanel.h"
#include "screens/ParentalGatePanel.h"
#include "screens/ResendValidationMenu.h"
#include "screens/ResendValidationMenuPanel.h"
#include "screens/SelectProfile.h"
#include "screens/SelectProfilePanel.h"
#include "screens/SignInMenu.h"
#include "screens/SignInMenuPanel.h"
#include "screens/WelcomeMenu.h"
#include "screens/WelcomeMenuPanel.h"

#include <string>

namespace Quillane {

void BuildAccountHomeScene(Scene& scene) {
    ShellUi::CreateCamera(scene, Palette::Cream);
    RectTransform& canvas = ShellUi::CreateCanvas(scene, "Canvas");
    ShellUi::CreateBackground(canvas, "UI/Home/background");
    RectTransform& pages = ShellUi::CreateFill(canvas, "Pages");
    auto& home = pages.gameObject().AddComponent<Home>();
    auto avatars = Resources::Load<AvatarsList>(AvatarsList::ResourcePath);
    WelcomeMenu& welcome = BuildWelcomeMenu(pages);
    // A braced list is evaluated left to right, so the pages are also created in this order.
    home.pages = {
        welcome,
        BuildSignInMenu(pages),
        BuildResendValidationMenu(pages),
        BuildForgotPasswordMenu(pages),
        BuildEditProfileForm(pages, avatars),
        BuildSelectProfile(pages, avatars),
        BuildCreateAccountForm(pages),
    };
    BuildParentalGate(scene);
    // Every page but the welcome one talks to the backend; playing without an account works offline.
    NotConnectedPopup& offline = NotConnectedPopup::Create(scene);
    // With the welcome page gone the check counts as needed, the same as when another page shows.
    offline.connectionChecker->isNeeded = [welcome = Ref<WelcomeMenu>(welcome)] {
        return !welcome || !welcome->isActiveAndEnabled();
    };
    offline.SetOfflineAction("Jouer sans compte", [welcome = Ref<WelcomeMenu>(welcome)] {
        if (welcome) welcome->PlayWithoutAccount();
    });
}

} // namespace Quillane
