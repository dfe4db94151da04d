/*
 * Shifts the ruled lines when the character has initialized a letter. Awake records each line's
 * resting height and subscribes to the character's event; OnInitialized then works from those
 * heights, so the shifts of successive letters don't add up.
 */
#include "games/tracing/LinesOffsetYSetter.h"

#include "games/tracing/WritingLettersCharacter.h"
#include "games/tracing/WritingLettersCharacterData.h"
#include "platform/core/Transform.h"
#include "progression/WritingLettersData.h"

namespace Quillane {

void LinesOffsetYSetter::Awake() {
    // A missing line still gets an entry, so _restingY and _lines share the same indexes.
    for (auto& line : _lines)
        _restingY.push_back(line ? line->localPosition().y : 0);
    if (WritingLettersCharacter* character = _writingLettersCharacter.get()) {
        Ref<LinesOffsetYSetter> self(*this);
        character->OnIntialize.Subscribe([self] {
            if (self) self->OnInitialized();
        });
    }
}

void LinesOffsetYSetter::OnInitialized() {
    WritingLettersCharacter* character = _writingLettersCharacter.get();
    if (!character || !character->_data || !character->Data || !character->_data->_alignsLetterToScreenCenter)
        return;
    // With Offset.y at -240 the shift is (-400 + 240) * 0.5 = -80 letter units, or -1 world unit
    // at 0.0125 per unit.
    const float shift = (WritingLettersCharacterData::_additionalOffsetY - character->Data->Offset.y) * 0.5f;
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        if (!_lines[i]) continue;
        const Vector3 p = _lines[i]->localPosition();
        _lines[i]->SetLocalPosition({p.x, _restingY[i] + shift * _letterUnit, p.z});
    }
}

} // namespace Quillane
