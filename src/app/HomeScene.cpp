/*
 * Builds the "Home" scene in code: camera, canvas, background, then a "Pages" container carrying
 * the Home component and its seven pages. The welcome page is complete, while the others share one
 * placeholder layout with a button back to it. Click handlers hold Ref handles rather than plain
 * references, so a click after their target is gone does nothing.
 */
#include "app/HomeScene.h"

#include "app/Home.h"
#include "app/Palette.h"
#include "app/PlaceholderCard.h"
#include "app/SerializedLocalizedTextSetter.h"
#include "app/ShellUi.h"
#include "app/WelcomePage.h"
#include "platform/core/Scene.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"

#include <functional>

namespace Quillane {

namespace {

using PageAction = void (WelcomePage::*)();

// Both the handle and the member pointer are captured by value, because the button table they come
// from is a local of BuildWelcomePage and is gone by the time of a click.
void OnClick(Button& button, WelcomePage& page, PageAction action) {
    button.onClick.Subscribe([page = Ref<WelcomePage>(page), action] {
        if (auto* target = page.get()) (target->*action)();
    });
}

WelcomePage& BuildWelcomePage(RectTransform& pages) {
    RectTransform& root = ShellUi::CreateFill(pages, "WelcomePage");
    auto& page = root.gameObject().AddComponent<WelcomePage>();
    ShellUi::CreatePicture(root, "Fenouil", "Mascot/fenouil", {-330, -40}, {420, 525});
    Text& title = ShellUi::CreateLabel(root, "Title", "Bienvenue dans Quillane !", 64, Palette::Ink, {0, 310},
                                       {1100, 110});
    title.SetBold(true);
    Text& motto = ShellUi::CreateLabel(root, "Motto", "", 32, Palette::Night, {0, 240}, {1100, 50});
    // The label is created empty; its text is left to the setter, which looks it up by this key.
    motto.gameObject().AddComponent<SerializedLocalizedTextSetter>().localizationKey = "$Motto";

    // One row per button; adding a row adds a button below the others, wired to the given
    // WelcomePage method.
    const struct {
        const char* name;
        const char* label;
        Color color;
        PageAction action;
    } buttons[] = {
        {"SignInButton", "J’ai un compte", Palette::Sky, &WelcomePage::SignInClick},
        {"CreateAccountButton", "Créer un compte", Palette::Leaf, &WelcomePage::CreateAccountClick},
        {"NoSignInButton", "Jouer sans compte", Palette::Orange, &WelcomePage::NoSignInClick},
    };
    // The buttons are centred at y = 90, -50 and -190. Being 104 high with a step of 140, they
    // leave gaps of 36.
    float y = 90;
    for (const auto& b : buttons) {
        OnClick(ShellUi::CreateButton(root, b.name, b.label, b.color, {250, y}, {480, 104}), page, b.action);
        y -= 140;
    }
    return page;
}

// A page of the account screens still to come, with a way back to the welcome page.
class PlaceholderPage : public HomePage {};

// The page has no behaviour beyond HomePage's; it exists so that its slot in Home can be shown
// like any other.
HomePage& BuildPlaceholderPage(RectTransform& pages, const char* name, const char* title) {
    RectTransform& root = ShellUi::CreateFill(pages, name);
    auto& page = root.gameObject().AddComponent<PlaceholderPage>();
    RectTransform& card = BuildPlaceholderCard(root, title, "Cette page arrive bientôt.");
    Button& back = ShellUi::CreateButton(card, "BackButton", "Retour", Palette::Sky, {150, -180}, {320, 96});
    // Captures the container and finds the Home on it, or on a parent, at click time, so this
    // builder needs no Home parameter.
    back.onClick.Subscribe([home = Ref<RectTransform>(pages)] {
        if (home)
            if (auto* host = home->gameObject().GetComponentInParent<Home>())
                host->ShowPage(EHomePage::Welcome);
    });
    return page;
}

} // namespace

void BuildHomeScene(Scene& scene) {
    ShellUi::CreateCamera(scene, Palette::Cream);
    RectTransform& canvas = ShellUi::CreateCanvas(scene, "Canvas");
    ShellUi::CreateBackground(canvas, "UI/Home/background");
    RectTransform& pages = ShellUi::CreateFill(canvas, "Pages");
    auto& home = pages.gameObject().AddComponent<Home>();
    // The order must match EHomePage, since ShowPage indexes by it: the sixth entry, index 5, is
    // what ProfileSelection shows. Swapping two entries would open the wrong page without any
    // compile error.
    home.pages = {
        BuildWelcomePage(pages),
        BuildPlaceholderPage(pages, "SignInPage", "Se connecter"),
        BuildPlaceholderPage(pages, "ResendValidationPage", "Renvoyer la validation"),
        BuildPlaceholderPage(pages, "ForgotPasswordPage", "Mot de passe oublié"),
        BuildPlaceholderPage(pages, "ProfileEditionPage", "Modifier un profil"),
        BuildPlaceholderPage(pages, "ProfileSelectionPage", "Qui joue aujourd’hui ?"),
        BuildPlaceholderPage(pages, "CreateAccountPage", "Créer un compte"),
    };
}

} // namespace Quillane
