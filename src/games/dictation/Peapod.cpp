/*
 * Follows the progress of one word with a single index, _nextEmptySlotId, which is both the slot
 * to fill and the phoneme expected there. SetWord builds the slots, peas and picture and puts the
 * index back to 0; AddPea fills the slot at the index and moves on, and passing the last phoneme
 * leads to CompleteWord. The word is held by a bare pointer, so it must stay alive for as long as
 * the pod uses it.
 */
#include "games/dictation/Peapod.h"

#include "games/dictation/HangmanLevelManager.h"
#include "games/dictation/HangmanSetter.h"
#include "games/dictation/Pea.h"
#include "games/dictation/PeaMovement.h"
#include "games/dictation/PeaSpawner.h"
#include "games/dictation/PeapodHintGiver.h"
#include "games/dictation/PeapodSlot.h"
#include "games/dictation/PeapodTransitionAnim.h"
#include "games/dictation/PeapodView.h"
#include "games/dictation/WordPicture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/io/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/HangmanWord.h"
#include "progression/LevelSession.h"
#include "progression/Random.h"

namespace Quillane {

namespace {
Ref<Peapod> current;
}

Peapod* Peapod::Current() {
    return current.get();
}

void Peapod::Awake() {
    // The pod that woke last is the one Current() returns.
    current = Ref<Peapod>(*this);
}

bool Peapod::playPhase() const {
    const HangmanSetter* setter = _hangmanSetter.get();
    return setter && setter->_hintGiver && setter->_hintGiver->counting();
}

void Peapod::SetWord(std::uint32_t wordIndex, const HangmanWord* word) {
    m_currentStepId = wordIndex;
    // A null word clears the view and ends here, before any peas are spawned or a picture is
    // shown.
    if (!word) {
        if (PeapodView* v = view.get()) v->SetWord(nullptr);
        return;
    }
    _word = word;
    if (PeapodView* v = view.get()) _slots = v->SetWord(word);
    _nextEmptySlotId = 0;
    const PeapodSlotColors& colors = _peapodSlotColors;
    for (auto& slot : _slots)
        if (PeapodSlot* s = slot.get())
            s->SetCircleColor(Color::Lerp(colors._defaultColor1, colors._defaultColor2, Random::Value()));
    // This has to follow the colouring loop, since SetCircleColor cancels a running tween and
    // would undo the highlight.
    HighlightNextSlot();
    if (HangmanSetter* setter = _hangmanSetter.get())
        if (PeaSpawner* spawner = setter->_peaSpawner.get()) {
            spawner->SpawnWordPeas(*word);
            spawner->PositionPeas();
        }
    if (WordPicture* picture = wordImage.get()) {
        picture->defaultImage = defaultImage;
        picture->Show(word->image);
    }
}

void Peapod::HighlightNextSlot() {
    const auto at = [this](int index) -> PeapodSlot* {
        return index >= 0 && static_cast<std::size_t>(index) < _slots.size()
                   ? _slots[static_cast<std::size_t>(index)].get()
                   : nullptr;
    };
    // At index 0 both lookups give the first slot, and the second tween replaces the first, so it
    // still ends in the current colour. At index 2, slot 1 fades back and slot 2 lights up.
    if (PeapodSlot* previous = at(std::max(_nextEmptySlotId - 1, 0)))
        previous->TweenCircleColor(_peapodSlotColors._defaultColor1);
    if (PeapodSlot* next = at(_nextEmptySlotId)) next->TweenCircleColor(_peapodSlotColors._currentColor);
}

bool Peapod::IsNextPea(const Pea& pea) const {
    if (!_word || _nextEmptySlotId < 0 ||
        static_cast<std::size_t>(_nextEmptySlotId) >= _word->phonemes.size())
        return false;
    const HangmanPhoneme& expected = _word->phonemes[static_cast<std::size_t>(_nextEmptySlotId)];
    // Peas are compared by content and not by identity, so when a word repeats a phoneme either of
    // its two peas fits either place.
    return pea.phoneme.grapheme == expected.grapheme && pea.phoneme.sound == expected.sound;
}

std::string Peapod::GetNextGrapheme() const {
    if (!_word || static_cast<std::size_t>(_nextEmptySlotId) >= _word->phonemes.size()) return {};
    return _word->phonemes[static_cast<std::size_t>(_nextEmptySlotId)].grapheme;
}

// Takes the pea without testing it, so the caller has to ask IsNextPea first. The success event
// fires before the index moves, so its handlers still see the slot being filled as the next one.
void Peapod::AddPea(Pea& pea) {
    HangmanLevelManager* manager = HangmanLevelManager::Singleton();
    if (manager) manager->OnPhonemeSuccess.Invoke();
    if (static_cast<std::size_t>(_nextEmptySlotId) < _slots.size())
        if (PeapodSlot* slot = _slots[static_cast<std::size_t>(_nextEmptySlotId)].get()) {
            slot->pea = Ref<Pea>(pea);
            if (PeaMovement* move = pea.movement.get()) {
                const Vector3 anchor =
                    slot->peaAnchor ? slot->peaAnchor->position() : slot->transform().position();
                Ref<PeaMovement> moved(*move);
                // The pea keeps its own depth while it moves to the slot. The callback holds a
                // Ref, not the bare pointer, because the movement may be gone by the time the
                // tween ends.
                move->MoveToPosition({anchor.x, anchor.y, pea.transform().position().z}, [moved] {
                    if (moved) moved->interactable = false;
                });
            }
        }
    ++_nextEmptySlotId;
    if (_word && static_cast<std::size_t>(_nextEmptySlotId) < _word->phonemes.size())
        HighlightNextSlot();
    else
        CompleteWord();
}

void Peapod::CompleteWord() {
    // HighlightNextSlot is not called after the last pea, so the last circle is put back to its
    // default colour here.
    if (!_slots.empty())
        if (PeapodSlot* last = _slots.back().get()) last->TweenCircleColor(_peapodSlotColors._defaultColor1);
    if (PeapodTransitionAnim* transition = anim.get()) transition->StartTransitionAnim();
    if (HangmanLevelManager* manager = HangmanLevelManager::Singleton()) manager->OnCompleteWord.Invoke();
}

void Peapod::OnPeaError(const std::string& selected, const std::string& expected) {
    // The mistake is stored as selected, then expected: choosing b where p was due gives "b!=p".
    // Without a session only the record is skipped and the error event still fires.
    if (LevelSession* session = LevelSession::Instance())
        session->CreateMistake(m_currentStepId, selected + "!=" + expected);
    if (HangmanLevelManager* manager = HangmanLevelManager::Singleton()) manager->OnPhonemeError.Invoke();
}

void Peapod::PlayImageSound() {
    if (!_word || _word->completeSound.empty() || !playPhase()) return;
    AudioSource* source = audioSource.get();
    if (auto clip = Resources::Load<AudioClip>(_word->completeSound); source && clip)
        source->PlayOneShot(clip);
}

bool Peapod::Contains(Vector2 world) const {
    const PeapodView* v = view.get();
    const PeapodSlot* first = v ? v->startSlot.get() : nullptr;
    const PeapodSlot* last = v ? v->endSlot.get() : nullptr;
    if (!first || !last || !first->background || !last->background) return false;
    const Rect a = first->background->bounds();
    const Rect b = last->background->bounds();
    // The area runs from the left and top edges of the first slot's background to the right and
    // bottom edges of the last one's. This relies on startSlot being the leftmost.
    return world.x > a.xMin() && world.x < b.xMax() && world.y > b.yMin() && world.y < a.yMax();
}

} // namespace Quillane
