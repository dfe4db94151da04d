/*
 * Builds a hidden canvas with a shade, a box, a message and a button, and shows it by enabling the
 * canvas. ShowError stores a callback, and a click on the button goes through Retry, which hides
 * the canvas and runs that callback. A later ShowError replaces the callback kept before.
 */
#include "backend/ConnectionErrorModal.h"

#include "app/Palette.h"
#include "app/ShellUi.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"

namespace Quillane {

namespace {
constexpr int MODAL_SORTING_ORDER = 1000; // above every screen and the loading screen
}

ConnectionErrorModal& ConnectionErrorModal::Create(Scene& scene) {
    RectTransform& root = ShellUi::CreateCanvas(scene, "ConnectionErrorModal", MODAL_SORTING_ORDER);
    root.gameObject().GetComponent<Canvas>()->SetEnabled(false);
    auto& modal = root.gameObject().AddComponent<ConnectionErrorModal>();
    ShellUi::CreateShade(root, "Shade", Palette::Hex(0x000000, 0.5f));
    Transform& box = ShellUi::CreatePanel(root, "Box", Palette::Cream, {}, {760, 360}).transform();
    ShellUi::CreateLabel(box, "Message", MESSAGE, 36, Palette::Ink, {0, 60}, {680, 160});
    Button& retry = ShellUi::CreateButton(box, "Retry", RETRY_CAPTION, Palette::Leaf, {0, -100}, {320, 100});
    // The handler tests its Ref at each click, so nothing is called once the modal is gone.
    retry.onClick.Subscribe([modal = Ref<ConnectionErrorModal>(modal)] {
        if (modal) modal->Retry();
    });
    return modal;
}

void ConnectionErrorModal::AwakeInstance() {
    if (!canvas) canvas = Ref<Canvas>(GetComponent<Canvas>());
    if (canvas) canvas->SetEnabled(false);
}

void ConnectionErrorModal::ShowError(std::function<void()> retry) {
    retryButtonCallback = std::move(retry);
    if (canvas) canvas->SetEnabled(true);
}

void ConnectionErrorModal::Retry() {
    // Hidden before the callback runs, so a callback that calls ShowError at once leaves the modal
    // visible.
    if (canvas) canvas->SetEnabled(false);
    if (auto callback = retryButtonCallback) callback(); // a copy: the call may replace it
}

bool ConnectionErrorModal::IsShown() const {
    return canvas && canvas->enabled();
}

} // namespace Quillane
