#pragma once

#include "games/dictation/PeaLayer.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "progression/HangmanPhoneme.h"

namespace Quillane {

class AudioSource;
class PeaMovement;
class PeaRefuseAnim;
class SpriteRenderer;
class SquashBump;
class TextMesh;

// A pea carrying one grapheme. Tapped or dropped on the pod, it is tried as the next grapheme.
class Pea : public Component {
public:
    HangmanPhoneme phoneme;
    Ref<SpriteRenderer> background;
    Ref<PeaMovement> movement;
    Ref<SquashBump> bump;
    Ref<SpriteRenderer> whiteStroke;
    Ref<TextMesh> textMesh;
    Ref<PeaRefuseAnim> refuseAnim;
    Color backgroundColor1 = Color::White;
    Color backgroundColor2 = Color::White;
    Color backgroundGrey = Color::Gray;
    Ref<AudioSource> audioSource;

    // Takes a grapheme: its text, a colour drawn in the pea's range.
    void SetPhoneme(const HangmanPhoneme& value);
    void TryAddPea();
    void OnPeaDrop(Vector3 position);
    void SetLayer(PeaLayer layer);
    void SetGrey() const;

protected:
    void Awake() override;
};

} // namespace Quillane
