#pragma once

#include "games/dictation/PeapodSlotColors.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace Quillane {

class AudioSource;
class HangmanSetter;
class Pea;
class PeaPodParticles;
class PeapodSlot;
class PeapodTransitionAnim;
class PeapodView;
class SpriteRenderer;
class WordPicture;
struct HangmanWord;

// The pod of the current word: its slots fill left to right with the right peas.
class Peapod : public Component {
public:
    Ref<HangmanSetter> _hangmanSetter;
    Ref<PeaPodParticles> _particles;
    Ref<AudioSource> audioSource;
    Ref<WordPicture> wordImage;
    Ref<SpriteRenderer> wordImageBackground;
    Ref<PeapodView> view;
    Ref<PeapodTransitionAnim> anim;
    std::string defaultImage;
    PeapodSlotColors _peapodSlotColors;

    static Peapod* Current();

    void SetWord(std::uint32_t wordIndex, const HangmanWord* word);
    // Right when the pea's letters and its sound clip are those of the next grapheme.
    bool IsNextPea(const Pea& pea) const;
    void AddPea(Pea& pea);
    std::string GetNextGrapheme() const;
    void OnPeaError(const std::string& selected, const std::string& expected);
    void PlayImageSound();
    // Whether a point lies strictly inside the pod's row of slots.
    bool Contains(Vector2 world) const;

    const HangmanWord* Word() const { return _word; }
    std::uint32_t currentStepId() const { return m_currentStepId; }
    int nextEmptySlotId() const { return _nextEmptySlotId; }
    const std::vector<Ref<PeapodSlot>>& slots() const { return _slots; }
    bool playPhase() const;

protected:
    void Awake() override;

private:
    void HighlightNextSlot();
    void CompleteWord();

    std::uint32_t m_currentStepId = 0;
    int _nextEmptySlotId = 0;
    std::vector<Ref<PeapodSlot>> _slots;
    const HangmanWord* _word = nullptr;
};

} // namespace Quillane
