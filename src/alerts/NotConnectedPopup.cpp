#include "alerts/NotConnectedPopup.h"

#include "alerts/ConnectionChecker.h"
#include "app/Palette.h"
#include "app/ShellUi.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"

namespace Quillane {

namespace {
constexpr int POPUP_SORTING_ORDER = 900; // above the screens, below the connection error modal
}

NotConnectedPopup& NotConnectedPopup::Create(Scene& scene) {
    RectTransform& root = ShellUi::CreateCanvas(scene, "NotConnectedPopup", POPUP_SORTING_ORDER);
    ShellUi::CreateShade(root, "Shade", Palette::Hex(0x000000, 0.6f));
    Transform& box = ShellUi::CreatePanel(root, "Box", Palette::Cream, {}, {760, 260}).transform();
    ShellUi::CreateLabel(box, "Message", MESSAGE, 34, Palette::Ink, {}, {680, 200});
    root.gameObject().AddComponent<ConnectionChecker>();
    return root.gameObject().AddComponent<NotConnectedPopup>();
}

void NotConnectedPopup::AwakeInstance() {
    if (!canvas) canvas = Ref<Canvas>(GetComponent<Canvas>());
    if (!connectionChecker) connectionChecker = Ref<ConnectionChecker>(GetComponent<ConnectionChecker>());
    if (canvas) canvas->SetEnabled(false);
}

void NotConnectedPopup::Show() {
    if (canvas) canvas->SetEnabled(true);
}

void NotConnectedPopup::Hide() {
    if (canvas) canvas->SetEnabled(false);
}

bool NotConnectedPopup::IsShown() const {
    return canvas && canvas->enabled();
}

} // namespace Quillane
