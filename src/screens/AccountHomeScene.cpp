#include "screens/AccountHomeScene.h"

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
    home.pages = {
        BuildWelcomeMenu(pages),
        BuildSignInMenu(pages),
        BuildResendValidationMenu(pages),
        BuildForgotPasswordMenu(pages),
        BuildEditProfileForm(pages, avatars),
        BuildSelectProfile(pages, avatars),
        BuildCreateAccountForm(pages),
    };
    BuildParentalGate(scene);
}

} // namespace Quillane
