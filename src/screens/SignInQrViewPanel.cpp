/*
 * Builds the QR overlay on the sign-in page: a veil, a card with the camera preview, and buttons
 * to switch camera or close. A SignInQrView on the overlay's root does the work, so activating the
 * root starts the view and deactivating it ends it. The view and the menu are linked both ways
 * here: the view calls the menu to sign in, and the menu opens and closes the root.
 */
#include "screens/SignInQrViewPanel.h"

#include "app/Palette.h"
#include "app/ShellUi.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/RawImage.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "screens/AccountPagePanel.h"
#include "screens/ScreensUi.h"
#include "screens/SignInMenu.h"
#include "screens/SignInQrView.h"

namespace Quillane {

using namespace ScreensUi;

SignInQrView& BuildSignInQrView(RectTransform& page, SignInMenu& menu) {
    RectTransform& root = ShellUi::CreateFill(page, "QrView");
    ScreensUi::CreateVeil(root, "QrVeil", 0.55f);
    RectTransform& card = CreateCard(root, "QrCard", {0, 0}, {760, 720});
    CreateTitle(card, "Montrez le code QR à la caméra", {0, 300}, {680, 60}, 34);
    // The frame is 20 larger than the preview each way, leaving a border of 10 on every side.
    ShellUi::CreatePanel(card, "PreviewFrame", Palette::Night, {0, 40}, {560, 420});
    RectTransform& previewRect = ShellUi::CreateRect(card, "Preview", {0, 40}, {540, 400});
    auto& preview = previewRect.gameObject().AddComponent<RawImage>();
    preview.SetRaycastTarget(false);
    // Centred on the preview and smaller than it, so the message appears inside the dark frame;
    // the view decides when it shows.
    Text& none = CreateParagraph(card, "NoCamera", "Aucune caméra n’a été trouvée sur cet appareil.", {0, 40},
                                 {500, 120}, 28);
    none.SetColor(Palette::Hex(0xFFFFFF));
    auto& view = root.gameObject().AddComponent<SignInQrView>();
    view.signIn = menu;
    view.preview = preview;
    view.noCameraMessage = none.gameObject();
    Button& switchCamera =
        CreateLinkButton(card, "SwitchCameraButton", "Changer de caméra", {-150, -260}, {280, ButtonHeight});
    OnClick(switchCamera, view, [](SignInQrView& v) { v.SwitchCamera(); });
    view.switchCameraButton = switchCamera.gameObject();
    Button& close =
        CreateButton(card, "QrCloseButton", "Fermer", Palette::Sky, {170, -260}, {240, ButtonHeight});
    OnClick(close, view, [](SignInQrView& v) { v.Hide(); });
    menu.qrView = root.gameObject();
    // Done last, once everything is wired; SignInMenu::OpenQrView activates it.
    root.gameObject().SetActive(false);
    return view;
}

} // namespace Quillane
