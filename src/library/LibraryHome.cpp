/*
 * Runs the home page: Start hides it, subscribes to the manager and asks for the data, and the
 * update event then starts the fade in. Layout stacks the active children of libView and is
 * repeated each frame, so sections need only change their size or active state.
 */
#include "library/LibraryHome.h"

#include "library/LibraryManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/RectTransform.h"

#include <algorithm>

namespace Quillane {

void LibraryHome::Start() {
    LibraryManager* manager = LibraryManager::Instance();
    if (!manager) return;
    if (fade) fade->SetAlpha(0);
    // Subscribed before LoadHomeData below, so the event cannot be missed. The sections are placed
    // before the fade starts.
    _updated = manager->OnDataUpdated.Subscribe([this] {
        Layout();
        _fadeTime = 0;
    });
    manager->covers().ResetCoversLoadingQueue();
    manager->LoadHomeData();
}

void LibraryHome::OnDestroy() {
    // The covers' caches are cleaned by the CoverLoader, which closes with the home.
    if (LibraryManager* manager = LibraryManager::Instance()) manager->OnDataUpdated.Unsubscribe(_updated);
}

// Measures first, then places from the top edge down. Two active sections of 300 and 360 give a
// height of 24 + 324 + 384 = 732, with tops at -24 and -348. Inactive ones take neither space nor
// gap.
void LibraryHome::Layout() {
    if (!libView) return;
    RectTransform& content = *libView;
    float height = GAP;
    for (int i = 0; i < content.childCount(); ++i) {
        auto& section = static_cast<RectTransform&>(content.GetChild(i));
        if (section.gameObject().activeSelf()) height += section.sizeDelta().y + GAP;
    }
    content.SetSizeDelta({content.sizeDelta().x, height});
    float top = -GAP;
    for (int i = 0; i < content.childCount(); ++i) {
        auto& section = static_cast<RectTransform&>(content.GetChild(i));
        if (!section.gameObject().activeSelf()) continue;
        section.SetAnchors({0.5f, 1}, {0.5f, 1});
        section.SetPivot({0.5f, 1});
        section.SetAnchoredPosition({0, top});
        top -= section.sizeDelta().y + GAP;
    }
}

void LibraryHome::Update() {
    Layout(); // sections come and go (rows hiding, theme rows made again)
    if (_fadeTime < 0 || !fade) return;
    // Unscaled time keeps the fade running at any time scale; after 0.1 s the alpha is 0.25.
    _fadeTime = std::min(FADE_SECONDS, _fadeTime + Time::unscaledDeltaTime());
    fade->SetAlpha(_fadeTime / FADE_SECONDS);
    if (_fadeTime >= FADE_SECONDS) _fadeTime = -1;
}

} // namespace Quillane
