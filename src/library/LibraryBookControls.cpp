/*
 * Ties the play toggle to the reading and fades the other controls out and in. Changing the toggle
 * starts or stops ReadManager, whose stop event comes back here to reset toggle and label, whoever
 * caused the stop. ToggleControls only sets up a fade, which Update then carries through frame by
 * frame.
 */
#include "library/LibraryBookControls.h"

#include "library/ReadManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Text.h"
#include "platform/gui/Toggle.h"

#include <algorithm>

namespace Quillane {

void LibraryBookControls::Start() {
    if (PlayButton) PlayButton->onValueChanged.Subscribe([this](bool on) { OnChangeValue(on); });
    if (ReadManager* read = ReadManager::Instance())
        read->OnReadStop.Subscribe([this] {
            // Set without notifying, as OnChangeValue(false) would call StopRead again from inside
            // the stop event.
            if (PlayButton && PlayButton->isOn()) PlayButton->SetIsOnWithoutNotify(false);
            if (playLabel) playLabel->SetText(PLAY_TEXT);
            if (!displayControls) ToggleControls();
        });
}

void LibraryBookControls::SetNarrated(bool narrated) {
    if (PlayButton) PlayButton->gameObject().SetActive(narrated);
}

void LibraryBookControls::OnChangeValue(bool on) {
    ReadManager* read = ReadManager::Instance();
    if (!read) return;
    if (on) {
        if (playLabel) playLabel->SetText(PAUSE_TEXT);
        if (displayControls) ToggleControls();
        read->StartRead();
    } else {
        read->StopRead();
    }
}

void LibraryBookControls::TriggerPlay() {
    if (PlayButton && !PlayButton->isOn()) PlayButton->SetIsOn(true);
}

void LibraryBookControls::ToggleControls() {
    displayControls = !displayControls;
    if (!fadingControls) return;
    // Starting from the present alpha keeps a fade reversed midway from jumping. From 1 to 0,
    // alpha is 0.5 after 0.15 of the 0.3 s.
    _fadeFrom = fadingControls->alpha();
    _fadeTo = displayControls ? 1.0f : 0.0f;
    _fadeTime = 0;
    fadingControls->SetInteractable(displayControls);
    fadingControls->SetBlocksRaycasts(displayControls);
}

void LibraryBookControls::Update() {
    if (!fadingControls || _fadeTime >= FADE_SECONDS) return;
    _fadeTime = std::min(FADE_SECONDS, _fadeTime + Time::unscaledDeltaTime());
    fadingControls->SetAlpha(_fadeFrom + (_fadeTo - _fadeFrom) * (_fadeTime / FADE_SECONDS));
}

} // namespace Quillane
