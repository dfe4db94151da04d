/*
 * Runs one card's turn, text and crunch. State changes only set flags and the turn clock;
 * ShowParts derives from them which parts are active, and Update calls it during a turn. The
 * face's end signal is passed on as the card's own, so listeners need not know the face.
 */
#include "games/memory/MemoryCard.h"

#include "games/framework/SceneParts.h"
#include "games/framework/SquashBump.h"
#include "games/memory/MemoryCardFront.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

#include <algorithm>
#include <cmath>

namespace Quillane {

void MemoryCard::Awake() {
    if (MemoryCardFront* front = _frontAnimator.get()) {
        Ref<MemoryCard> self(*this);
        front->AnimationEnded.Subscribe([self] {
            if (self) self->AnimationEnded.Invoke();
        });
    }
    ShowParts();
}

void MemoryCard::SetFace(const std::string& text, const MemoryTypeface& typeface) {
    _faceText = text;
    _typeface = typeface;
    _textHidden = false;
    if (TextMesh* display = _textDisplay.get()) {
        display->SetFont(typeface.font);
        display->SetText(text);
        // An empty text counts as one letter, so the index below cannot fall under zero.
        const std::size_t letters = std::max<std::size_t>(1, CharacterCount(text));
        // With the default sizes two letters give 0.8, and three or more give 0.62; an empty table
        // means no shrinking.
        const float fit = letterSizes.empty() ? 1.0f : letterSizes[std::min(letters, letterSizes.size()) - 1];
        display->SetCharacterSize(textSize * typeface.size * fit);
        // Set from the base offset, not added to the current height, so repeated faces do not
        // drift.
        Vector3 position = display->transform().localPosition();
        position.y = textOffsetY + typeface.offsetY;
        display->transform().SetLocalPosition(position);
    }
    if (MemoryCardFront* front = _frontAnimator.get()) front->ResetLook();
    ShowParts();
}

void MemoryCard::Turn() {
    SetFlipped(true);
}

void MemoryCard::TurnBack() {
    SetFlipped(false);
}

void MemoryCard::SetFlipped(bool flipped) {
    // A repeated request must not restart a turn that is under way or finished.
    if (m_isFlipped == flipped) return;
    m_isFlipped = flipped;
    _turnTime = 0;
}

void MemoryCard::SetInvisible(bool invisible) {
    m_isInvisible = invisible;
    ShowParts();
}

void MemoryCard::Crunch() {
    _textHidden = true;
    ShowParts();
    if (MemoryCardFront* front = _frontAnimator.get()) front->Crunch();
}

void MemoryCard::ShowParts() {
    // Halfway through a turn the card shows its new side.
    const bool turned = _turnTime >= TurnDuration / 2 ? m_isFlipped : !m_isFlipped;
    const bool faceUp = turned || m_isInvisible;
    if (_back) _back->gameObject().SetActive(!faceUp);
    if (_front) _front->gameObject().SetActive(faceUp);
    if (_text) _text->gameObject().SetActive(turned && !m_isInvisible && !_textHidden);
}

void MemoryCard::Update() {
    if (_turnTime >= TurnDuration) return;
    // Capped at TurnDuration, so the last frame lands on full width and later frames return early.
    _turnTime = std::min(TurnDuration, _turnTime + Time::deltaTime());
    ShowParts();
    if (Transform* turning = _turning.get()) {
        Vector3 scale = turning->localScale();
        // The width goes from 1 through 0 at 0.1 s back to 1 at 0.2 s, so the sides swap while the
        // card is edge-on.
        scale.x = std::abs(std::cos(3.14159265f * _turnTime / TurnDuration));
        turning->SetLocalScale(scale);
    }
}

} // namespace Quillane
