/*
 * Toggles a favourite mark through a service call and animates the colour once the call succeeds.
 * Toggle sends the wanted state and its answer sets up a fade, which Update then plays. _waiting
 * allows one call at a time, and _fade at FADE_SECONDS means that nothing is animating.
 */
#include "library/FavButton.h"

#include "library/LibraryManager.h"
#include "library/QuillaneLibraryAPI.h"
#include "platform/core/Time.h"
#include "platform/gui/Image.h"

#include <algorithm>

namespace Quillane {

void FavButton::Init(std::uint32_t bookId, bool favorite) {
    _bookId = bookId;
    _state = favorite;
    _fade = FADE_SECONDS;
    if (image) image->SetColor(_state ? _activeColor : _normalColor);
}

void FavButton::Toggle() {
    if (_waiting) return;
    const bool next = !_state;
    _waiting = true;
    const Ref<FavButton> self(*this);
    QuillaneLibraryAPI::SetFavoriteBook(LibraryManager::CurrentProfileId(), _bookId, next)
        .Then([self, next](const LibraryTask<bool>& call) {
            // The button may be gone by the time the answer arrives.
            if (!self) return;
            self->_waiting = false;
            if (call.failed()) return;
            // The starting colour is read from the old state, so this must precede the change of
            // _state.
            self->_from = self->_state ? self->_activeColor : self->_normalColor;
            self->_to = next ? self->_activeColor : self->_normalColor;
            self->_fade = 0;
            self->_state = next;
        });
}

void FavButton::Update() {
    if (_fade >= FADE_SECONDS || !image) return;
    _fade = std::min(FADE_SECONDS, _fade + Time::deltaTime());
    const float t = _fade / FADE_SECONDS;
    image->SetColor({Mathf::Lerp(_from.r, _to.r, t), Mathf::Lerp(_from.g, _to.g, t),
                     Mathf::Lerp(_from.b, _to.b, t), Mathf::Lerp(_from.a, _to.a, t)});
}

} // namespace Quillane
