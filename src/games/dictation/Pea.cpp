/*
 * Turns the gestures reported by PeaMovement into attempts at spelling the word. Awake subscribes
 * to the three events; a tap, or a drop on the pod, leads to TryAddPea, which asks the current pod
 * whether this pea is next. A right pea joins the pod and stops taking input, while a wrong one
 * glides home and shakes. Each gesture and each result is also reported to the hint giver.
 */
#include "games/dictation/Pea.h"

#include "games/dictation/HangmanSetter.h"
#include "games/dictation/PeaMovement.h"
#include "games/dictation/PeaRefuseAnim.h"
#include "games/dictation/Peapod.h"
#include "games/dictation/PeapodHintGiver.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/io/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "progression/Random.h"

namespace Quillane {

namespace {

PeapodHintGiver* HintGiver() {
    // Looked up afresh on each use, through the current pod and its setter; a missing link gives
    // null, which callers test.
    Peapod* pod = Peapod::Current();
    HangmanSetter* setter = pod ? pod->_hangmanSetter.get() : nullptr;
    return setter ? setter->_hintGiver.get() : nullptr;
}

} // namespace

void Pea::Awake() {
    PeaMovement* move = movement.get();
    if (!move) return;
    Ref<Pea> self(*this);
    move->OnStartDrag.Subscribe([self] {
        if (!self) return;
        // PeaMovement updates LastDragged only after this event, so here it is still the previous
        // pea, which goes back under the new one.
        if (PeaMovement* last = PeaMovement::LastDragged(); last && last != self->movement.get())
            if (Pea* previous = last->GetComponent<Pea>()) previous->SetLayer(PeaLayer::Normal);
        self->SetLayer(PeaLayer::Top);
        if (PeapodHintGiver* hints = HintGiver()) hints->RecordAction();
    });
    move->OnClick.Subscribe([self] {
        if (!self) return;
        if (PeapodHintGiver* hints = HintGiver()) hints->RecordAction();
        self->TryAddPea();
    });
    move->OnDrop.Subscribe([self](Vector3 position) {
        if (!self) return;
        if (PeapodHintGiver* hints = HintGiver()) hints->RecordAction();
        self->OnPeaDrop(position);
    });
}

void Pea::SetPhoneme(const HangmanPhoneme& value) {
    phoneme = value;
    if (SpriteRenderer* back = background.get())
        back->SetColor(Color::Lerp(backgroundColor1, backgroundColor2, Random::Value()));
    if (TextMesh* text = textMesh.get()) text->SetText(phoneme.grapheme);
}

void Pea::SetGrey() const {
    if (SpriteRenderer* back = background.get()) back->SetColor(backgroundGrey);
}

void Pea::SetLayer(PeaLayer layer) {
    // The background order set here is also what PeaMovement compares to decide which of several
    // overlapping peas takes a press.
    const PeaLayerOrders orders = PeaLayerOrders::Of(layer);
    if (SpriteRenderer* back = background.get()) back->SetSortingOrder(orders.background);
    if (SpriteRenderer* stroke = whiteStroke.get()) stroke->SetSortingOrder(orders.whiteStroke);
    if (TextMesh* text = textMesh.get()) text->SetSortingOrder(orders.text);
}

void Pea::TryAddPea() {
    Peapod* pod = Peapod::Current();
    if (!pod) return;
    const bool right = pod->IsNextPea(*this);
    // Played for right and wrong peas alike, before the outcome is applied.
    if (AudioSource* source = audioSource.get(); source && !phoneme.sound.empty()) {
        if (auto clip = Resources::Load<AudioClip>(phoneme.sound)) source->PlayOneShot(clip);
    }
    PeapodHintGiver* hints = HintGiver();
    if (right) {
        pod->AddPea(*this);
        // This stops input only; a move already under way still runs to its end.
        if (PeaMovement* move = movement.get()) move->interactable = false;
        if (hints) hints->RecordSuccess();
        return;
    }
    pod->OnPeaError(phoneme.grapheme, pod->GetNextGrapheme());
    if (PeaMovement* move = movement.get()) {
        // The callback keeps its own reference to the shake and tests it on arrival, so it does
        // not depend on this pea.
        Ref<PeaRefuseAnim> shake = refuseAnim;
        move->MoveToPosition(move->startPosition, [shake] {
            if (shake) shake->Play();
        });
    }
    if (hints) hints->RecordError();
}

void Pea::OnPeaDrop(Vector3 position) {
    Peapod* pod = Peapod::Current();
    if (pod && pod->Contains(position.xy())) {
        TryAddPea();
        return;
    }
    // A drop outside the pod is not an attempt: the pea goes home and no error is recorded.
    if (PeaMovement* move = movement.get()) move->MoveToPosition(move->startPosition);
}

} // namespace Quillane
