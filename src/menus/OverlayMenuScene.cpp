#include "menus/OverlayMenuScene.h"

#include "app/Palette.h"
#include "app/ShellUi.h"
#include "menus/OverlayMenu.h"
#include "menus/OverlayMenuContent.h"
#include "menus/OverlayMenuSceneParts.h"
#include "menus/SettingsMenu.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/io/Resources.h"
#include "screens/ScreensUi.h"

namespace Quillane {

namespace {

constexpr const char* MenuAnimator = "GameData/Animations/OverlayMenu/OverlayMenu";

} // namespace

void BuildOverlayMenuScene(Scene& scene) {
    using namespace OverlayMenuParts;
    RectTransform& root = ShellUi::CreateCanvas(scene, "OverlayMenu", SortingOrder);
    GameObject& rootObject = root.gameObject();
    OverlayMenu& overlay = rootObject.AddComponent<OverlayMenu>();

    // What Show and Hide switch: the button and the menu; the credits stay beside them.
    RectTransform& shown = ShellUi::CreateFill(root, "Shown");
    overlay.shown = shown.gameObject();

    RectTransform& menu = ShellUi::CreateFill(shown, "Menu");
    overlay.menu = menu.gameObject();
    // Around the panel: dims the scene and closes the menu when tapped.
    Image& veil = ScreensUi::CreateVeil(menu, "Veil", 0.4f);
    Button& outside = veil.gameObject().AddComponent<Button>();
    Ref<OverlayMenu> closing(overlay);
    outside.onClick.Subscribe([closing] {
        if (closing) closing->Close();
    });
    // The panel and its shadow, scaled in and out together by the animator.
    RectTransform& pop = ShellUi::CreateFill(menu, "Pop");
    RectTransform& panel = ScreensUi::CreateCard(pop, "Panel", {0, -20}, PanelSize);
    SettingsMenu& settings = BuildSettingsCarousel(panel);
    overlay.content = BuildActionRows(panel, overlay, settings);
    overlay.logoutGuestMode = BuildGuestLogoutConfirmation(menu, overlay);

    // Drawn last, above the open menu, so the same button closes it.
    overlay.closeBtn = BuildOpenButton(shown);
    settings.m_credits = BuildCredits(root, settings);

    // Last, once the objects its clips move are there.
    Animator& animator = rootObject.AddComponent<Animator>();
    if (auto controller = Resources::Load<AnimatorController>(MenuAnimator))
        animator.SetController(controller);
    overlay.animator = animator;
}

} // namespace Quillane
