/*
 * Replaces the peas in the slots with the whole word as one text: it shrinks the peas to nothing,
 * sizes the background by the number of slots, sets the text, moves itself over the pod and then
 * shows its object. Without a pod it does nothing and stays as it was.
 */
#include "games/dictation/PeapodEndWordDisplay.h"

#include "games/dictation/Pea.h"
#include "games/dictation/Peapod.h"
#include "games/dictation/PeapodSlot.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "progression/HangmanWord.h"

namespace Quillane {

void PeapodEndWordDisplay::DisplayCompleteWord() {
    Peapod* pod = peapod.get();
    if (!pod) return;
    const auto& slots = pod->slots();
    float sumX = 0;
    int counted = 0;
    for (const auto& slot : slots) {
        PeapodSlot* s = slot.get();
        if (!s) continue;
        Pea* pea = s->pea.get();
        if (pea) pea->transform().SetLocalScale(Vector3::zero);
        if (pea && pea->background)
            sumX += pea->background->transform().position().x;
        else if (s->background)
            sumX += s->background->transform().position().x * 0.5f;
        ++counted;
    }
    if (SpriteRenderer* back = background.get()) {
        Vector2 size = back->size();
        // Only the width follows the word, and the height is kept: 5 slots give 5 * 2.1 = 10.5.
        size.x = static_cast<float>(slots.size()) * _sizeXFactor;
        if (backgroundForSize) {
            back->SetDrawMode(SpriteDrawMode::Simple);
            back->SetSprite(backgroundForSize(size));
        }
        back->SetSize(size);
    }
    if (TextMesh* text = textMesh.get())
        text->SetText(pod->Word() ? pod->Word()->completeWord : std::string());
    // With no live slot there is nothing to divide by, so the display keeps its present x. Height
    // and depth are never changed.
    if (counted > 0) {
        Vector3 position = transform().position();
        position.x = sumX / static_cast<float>(counted);
        transform().SetPosition(position);
    }
    gameObject().SetActive(true);
}

} // namespace Quillane
