#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <functional>
#include <vector>

namespace Quillane {

class PeapodSlot;
struct HangmanWord;

// The row of slots of the current word, centred on the pod: a fixed first and last slot with as many
// middle slots between them as the word needs.
class PeapodView : public Component {
public:
    Ref<PeapodSlot> startSlot;
    Ref<PeapodSlot> endSlot;
    // Makes a middle slot under the given parent (the template).
    std::function<PeapodSlot&(Transform& parent)> middleSlotTemplate;
    float offsetPosition = 0.25f;

    // Lays out the slots for a word; a missing word keeps the slots as they were (logged).
    const std::vector<Ref<PeapodSlot>>& SetWord(const HangmanWord* word);
    std::size_t PeaCount() const;
    const std::vector<Ref<PeapodSlot>>& slots() const { return _slots; }
    std::size_t middleSlotCount() const { return _middleSlots.size(); }

private:
    void PlaceSlots();

    std::vector<Ref<PeapodSlot>> _middleSlots;
    std::vector<Ref<PeapodSlot>> _slots;
    const HangmanWord* _word = nullptr;
};

} // namespace Quillane
