/*
 * Lays a word's phonemes out as a horizontal row of slots. SetWord chooses the slots, reusing
 * middle ones made for earlier words, then has PlaceSlots set them edge to edge and shift the
 * whole view left by half the row. The word is kept as a bare pointer that PeaCount reads again
 * later, so it must stay alive while the view uses it.
 */
#include "games/dictation/PeapodView.h"

#include "games/dictation/PeapodSlot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/HangmanWord.h"

#include <cmath>

namespace Quillane {

namespace {

// Half the slot's width in its own units (its background's world width over its world scale).
float HalfExtent(const PeapodSlot& slot) {
    const float scale = slot.transform().lossyScale().x;
    const SpriteRenderer* back = slot.background.get();
    if (!back || scale == 0) return 0;
    return back->bounds().width * 0.5f / std::fabs(scale);
}

} // namespace

std::size_t PeapodView::PeaCount() const {
    return _word ? _word->phonemes.size() : 0;
}

const std::vector<Ref<PeapodSlot>>& PeapodView::SetWord(const HangmanWord* word) {
    if (!word) {
        Log::Error("You are trying to assign an empty word to the peapod !");
        return _slots;
    }
    _word = word;
    // Guarded because the count is unsigned. Five phonemes need three middle slots; with one or
    // none, the first and last slots still form the row.
    const std::size_t wanted = PeaCount() > 2 ? PeaCount() - 2 : 0;
    while (_middleSlots.size() < wanted && middleSlotTemplate) {
        PeapodSlot& slot = middleSlotTemplate(transform());
        if (PeapodSlot* start = startSlot.get())
            slot.transform().SetLocalScale(start->transform().localScale());
        _middleSlots.emplace_back(slot);
    }
    // Surplus middle slots are hidden, not destroyed, so a longer word can use them again.
    for (std::size_t i = 0; i < _middleSlots.size(); ++i)
        if (PeapodSlot* slot = _middleSlots[i].get()) slot->gameObject().SetActive(i < wanted);
    _slots.clear();
    _slots.push_back(startSlot);
    for (std::size_t i = 0; i < wanted && i < _middleSlots.size(); ++i)
        _slots.push_back(_middleSlots[i]);
    _slots.push_back(endSlot);
    for (auto& slot : _slots)
        if (slot) slot->pea.reset();
    PlaceSlots();
    return _slots;
}

void PeapodView::PlaceSlots() {
    std::vector<PeapodSlot*> placed;
    for (auto& slot : _slots)
        if (PeapodSlot* s = slot.get(); s && s->transform().lossyScale().x != 0) placed.push_back(s);
    float x = 0;
    if (!placed.empty()) x += HalfExtent(*placed.front());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        PeapodSlot& slot = *placed[i];
        // With a single phoneme the end slot is still placed, but marked as not real.
        slot.SetRealSlot(i < PeaCount());
        Vector3 position = slot.transform().localPosition();
        position.x = x;
        slot.transform().SetLocalPosition(position);
        // Moves from centre to centre, ending at the row's full width: three slots of half width 1
        // get centres 1, 3 and 5, and x ends at 6.
        x += HalfExtent(slot);
        if (i + 1 < placed.size()) x += HalfExtent(*placed[i + 1]);
    }
    Vector3 view = transform().localPosition();
    view.x = -(offsetPosition + x * 0.5f * transform().lossyScale().x);
    transform().SetLocalPosition(view);
}

} // namespace Quillane
