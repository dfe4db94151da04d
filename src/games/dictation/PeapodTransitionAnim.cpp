/*
 * Runs the pod's show as coroutines: opening, peas appearing, instruction, end of word, then
 * either reopening for the next word or closing the level, with _phase marking the stage.
 * PlayStartAnim begins the first sequence and StartTransitionAnim the one after a finished word;
 * both go through _sequence, so a new one stops the one before. Links and active peas are looked
 * up again after waits, because they may have changed meanwhile. _peaScale and _containerScale
 * remember the sizes to return to while the objects themselves are scaled to zero.
 */
#include "games/dictation/PeapodTransitionAnim.h"

#include "avatar/PlayerAvatar.h"
#include "games/dictation/HangmanLevelManager.h"
#include "games/dictation/HangmanSetter.h"
#include "games/dictation/Pea.h"
#include "games/dictation/PeaMovement.h"
#include "games/dictation/PeaParticleAttractor.h"
#include "games/dictation/PeaParticles.h"
#include "games/dictation/PeaPodParticles.h"
#include "games/dictation/PeaSpawner.h"
#include "games/dictation/Peapod.h"
#include "games/dictation/PeapodEndWordDisplay.h"
#include "games/dictation/PeapodSlot.h"
#include "games/dictation/PeapodView.h"
#include "games/dictation/PodFrameAnim.h"
#include "games/dictation/PodShake.h"
#include "games/dictation/WordPicture.h"
#include "games/framework/SquashBump.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/io/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/HangmanWord.h"
#include "ui/TweenPosition.h"

#include <algorithm>

namespace Quillane {

namespace {

// A missing pod or setter gives an empty list, so callers can loop without checks. The pointers
// are bare and should not be kept across a wait.
std::vector<Pea*> ActivePeas(Peapod* pod) {
    HangmanSetter* setter = pod ? pod->_hangmanSetter.get() : nullptr;
    return setter ? setter->GetActivePeas() : std::vector<Pea*>{};
}

float SpriteWidth(const SpriteRenderer& renderer) {
    const Sprite& sprite = renderer.sprite();
    // Width in local units before scaling: 200 pixels at 100 per unit give 2. The floor of 0.01
    // prevents a division by zero.
    return sprite.rect.width / std::max(sprite.pixelsPerUnit, 0.01f);
}

// Plays a clip once on a source; its length, or 0 when there is nothing to play.
float PlayOnce(AudioSource* source, const std::shared_ptr<const AudioClip>& clip) {
    if (!source || !clip) return 0;
    source->PlayOneShot(clip);
    return clip->length();
}

} // namespace

void PeapodTransitionAnim::Awake() {
    // Both ends share this handler, so the middle part follows whichever of them moves. It
    // captures a Ref because the tweens may outlive this component.
    const auto stretch = [self = Ref<PeapodTransitionAnim>(*this)] {
        if (self) self->StretchMiddle();
    };
    if (_start.tweenLeft) _start.tweenLeft->OnTweenUpdate.Subscribe(stretch);
    if (_end.tweenRight) _end.tweenRight->OnTweenUpdate.Subscribe(stretch);
    ShowView(false);
    gameObject().SetActive(false);
}

void PeapodTransitionAnim::ShowView(bool shown) {
    if (Peapod* pod = peapod.get())
        if (PeapodView* view = pod->view.get()) view->gameObject().SetActive(shown);
}

void PeapodTransitionAnim::ShowWordPicture(bool shown) {
    Peapod* pod = peapod.get();
    if (!pod) return;
    if (WordPicture* picture = pod->wordImage.get()) picture->gameObject().SetActive(shown);
    if (SpriteRenderer* frame = pod->wordImageBackground.get()) frame->gameObject().SetActive(shown);
}

void PeapodTransitionAnim::ForEachAnim(void (PodFrameAnim::*action)()) {
    for (auto& anim : anims)
        if (PodFrameAnim* a = anim.get()) (a->*action)();
}

void PeapodTransitionAnim::StartSequenceTask(Task task) {
    // A word can be finished while the instruction is still playing, since the peas are released
    // before it. Stopping that sequence keeps it from showing the picture or changing _phase
    // during the end of the word.
    _sequence.Stop();
    _sequence = StartTask(std::move(task));
}

// Aims each closed end at the place of its opened counterpart. PlayStartAnim jumps to these
// targets, while the reopening tweens towards them from where the ends now stand.
void PeapodTransitionAnim::PreparePositions() {
    SpriteRenderer* left = _start.closedLeft.get();
    SpriteRenderer* right = _end.closedRight.get();
    if (openedLeft && openedLeft->transform().parent())
        _containerScale = openedLeft->transform().parent()->localScale();
    // The full scale is restored before any place is converted, because a conversion through a
    // transform scaled to zero could not give a usable target.
    transform().SetLocalScale(_containerScale);
    const auto aim = [](SpriteRenderer* closed, SpriteRenderer* opened, TweenPosition* tween) {
        if (!closed || !opened || !tween) return;
        Transform* space = closed->transform().parent();
        const Vector3 target = opened->transform().position();
        tween->startPosition = closed->transform().localPosition();
        // The opened end may have another parent, so its world position is turned into the closed
        // end's own space; z is then kept so that the depth does not change.
        tween->targetPosition = space ? space->WorldToLocal(target) : target;
        tween->targetPosition.z = tween->startPosition.z;
    };
    aim(left, openedLeft.get(), _start.tweenLeft.get());
    aim(right, openedRight.get(), _end.tweenRight.get());
}

void PeapodTransitionAnim::StretchMiddle() {
    SpriteRenderer* left = _start.closedLeft.get();
    SpriteRenderer* right = _end.closedRight.get();
    SpriteRenderer* middle = closedMiddle.get();
    if (!left || !right || !middle) return;
    const Transform& l = left->transform();
    const Transform& r = right->transform();
    // The gap runs from the right edge of the left end to the left edge of the right end. Ends 2
    // wide at x -3 and 3, unscaled, give -2 to 2, so the middle sits at 0.
    const float min = l.localPosition().x + l.localScale().x * SpriteWidth(*left) * 0.5f;
    const float max = r.localPosition().x + r.localScale().x * SpriteWidth(*right) * -0.5f;
    middle->transform().SetLocalPosition({(min + max) / 2, l.localPosition().y, 0});
    // The extra 0.2 makes the middle overlap both ends and hides the seams: a gap of 4 with a
    // sprite 1 wide gives a scale of 4.2.
    middle->transform().SetLocalScale(
        {(max - min) / std::max(SpriteWidth(*middle), 0.01f) + 0.2f, l.localScale().y, 1});
}

void PeapodTransitionAnim::PlayStartAnim() {
    _sequence.Stop();
    gameObject().SetActive(true);
    PreparePositions();
    // The first opening has no slide, so the ends are put straight at their targets and the middle
    // is fitted between them before the whole pod is shrunk to zero.
    for (TweenPosition* tween : {_start.tweenLeft.get(), _end.tweenRight.get()})
        if (tween) tween->transform().SetLocalPosition(tween->targetPosition);
    StretchMiddle();
    transform().SetLocalScale(Vector3::zero);
    StartSequenceTask(StartSequence());
}

Task PeapodTransitionAnim::StartSequence() {
    _phase = Phase::Opening;
    ShowView(false);
    const auto peas = ActivePeas(peapod.get());
    // The scale has to be read before the loop below sets it to zero; PeasAppearance uses it to
    // bring the peas back.
    if (!peas.empty()) _peaScale = peas.front()->transform().localScale();
    for (Pea* pea : peas) {
        pea->transform().SetLocalScale(Vector3::zero);
        // Peas stay locked until PeasAppearance has shown them all.
        if (pea->movement) pea->movement->interactable = false;
    }
    ForEachAnim(&PodFrameAnim::ShowFirstFrame);
    ShowWordPicture(false);
    co_await WaitSeconds{_startDelay1};
    if (squashBump) squashBump->AppearWithBump(_containerScale);
    co_await WaitSeconds{_startDelay2};
    co_await PeasAppearance();
    co_await Instruction();
}

Task PeapodTransitionAnim::PeasAppearance() {
    _phase = Phase::PeasAppearing;
    Peapod* pod = peapod.get();
    ForEachAnim(&PodFrameAnim::ShowFirstFrame);
    HangmanSetter* setter = pod ? pod->_hangmanSetter.get() : nullptr;
    // Positioning reshuffles the peas, so the list and the sparkle targets are taken only
    // afterwards. One target is stored and one particle emitted for each pea.
    if (setter && setter->_peaSpawner) setter->_peaSpawner->PositionPeas();
    auto peas = ActivePeas(pod);
    if (PeaPodParticles* particles = pod ? pod->_particles.get() : nullptr) {
        if (PeaParticleAttractor* attractor = particles->_pearParticleAttractor.get()) {
            attractor->_targets.clear();
            for (Pea* pea : peas)
                attractor->_targets.push_back(pea->transform().position());
        }
        if (PeaParticles* system = particles->_peaParticles.get())
            system->Emit(static_cast<int>(peas.size()));
    }
    co_await WaitSeconds{_peaDelay1};
    // The loop waits between peas, so it walks over Refs and skips any pea that has gone. The
    // temporary vector lives until the loop ends, across the waits.
    for (const Ref<Pea>& pea : std::vector<Ref<Pea>>(peas.begin(), peas.end())) {
        if (!pea) continue;
        pea->SetLayer(PeaLayer::Foreground);
        if (pea->bump)
            pea->bump->AppearWithBump(_peaScale);
        else
            pea->transform().SetLocalScale(_peaScale);
        co_await WaitSeconds{_peaDelay2};
    }
    ShowView(true);
    ForEachAnim(&PodFrameAnim::PlayForward);
    co_await WaitSeconds{_peaDelay3};
    for (Pea* pea : ActivePeas(peapod.get())) {
        if (pea->movement) pea->movement->interactable = true;
        pea->SetLayer(PeaLayer::Normal);
    }
    // Play starts only once the peas are unlocked, and before Instruction runs, so the child can
    // already move peas while the instruction is heard.
    if (HangmanSetter* links = peapod ? peapod->_hangmanSetter.get() : nullptr) links->StartPlayPhase();
}

Task PeapodTransitionAnim::Instruction() {
    _phase = Phase::Instruction;
    Peapod* pod = peapod.get();
    AudioSource* source = pod ? pod->audioSource.get() : nullptr;
    if (HangmanLevelManager* manager = levelManager.get(); manager && manager->_instruction) {
        const float length = PlayOnce(source, manager->_instruction);
        // PlayOnce returns 0 when nothing could be played, which leaves only the fixed delay.
        co_await WaitSeconds{length + _instructionDelay};
    }
    // The pod is fetched again because the wait above may have outlasted it.
    pod = peapod.get();
    if (pod && pod->Word() && !pod->Word()->completeSound.empty()) {
        PlayOnce(pod->audioSource.get(), Resources::Load<AudioClip>(pod->Word()->completeSound));
    }
    ShowWordPicture(true);
    _phase = Phase::Playing;
}

void PeapodTransitionAnim::StartTransitionAnim() {
    StartSequenceTask(TransitionSequence());
}

Task PeapodTransitionAnim::TransitionSequence() {
    _phase = Phase::EndOfWord;
    Peapod* pod = peapod.get();
    if (!pod) co_return;
    // Peas are locked and the play phase is stopped before the first wait, so no further pea can
    // be moved and no idle hint can start during the ending.
    for (Pea* pea : ActivePeas(pod))
        if (pea->movement) pea->movement->interactable = false;
    if (HangmanSetter* setter = pod->_hangmanSetter.get()) setter->StopPlayPhase();
    const HangmanWord* word = pod->Word();
    // A copy is needed because the loop waits at each slot, and Peapod::SetWord replaces the pod's
    // own list.
    const std::vector<Ref<PeapodSlot>> slots = pod->slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (PeapodSlot* slot = slots[i].get(); slot && slot->pea) {
            if (slot->pea->bump) slot->pea->bump->Bump();
            // Slot i holds the pea for phoneme i, since AddPea fills both by the same index.
            // Silent letters turn grey as the bumps reach them.
            if (word && i < word->phonemes.size() && word->phonemes[i].silent) slot->pea->SetGrey();
        }
        co_await WaitSeconds{_delay1};
    }
    co_await WaitSeconds{_delay2};
    // This must come before DisplayCompleteWord, which scales the slotted peas to zero; otherwise
    // that zero could become the size of the next word's peas.
    if (auto peas = ActivePeas(peapod.get()); !peas.empty())
        _peaScale = peas.front()->transform().localScale();
    if (endWordDisplay) endWordDisplay->DisplayCompleteWord();
    co_await WaitSeconds{_delay3};
    pod = peapod.get();
    if (pod && pod->Word() && !pod->Word()->completeSound.empty()) {
        const float length =
            PlayOnce(pod->audioSource.get(), Resources::Load<AudioClip>(pod->Word()->completeSound));
        co_await WaitSeconds{length};
    }
    co_await WaitSeconds{_delay4};
    if (PlayerAvatar* mascot = PlayerAvatar::Current()) mascot->PlayWinAnimation();
    co_await WaitSeconds{_delay5};
    ForEachAnim(&PodFrameAnim::PlayReverse);
    co_await WaitSeconds{_delay6};
    {
        const auto peas = ActivePeas(peapod.get());
        // Refs are kept because the peas leave one by one with a wait after each.
        const std::vector<Ref<Pea>> leaving(peas.begin(), peas.end());
        for (const Ref<Pea>& pea : leaving) {
            if (pea && pea->bump) pea->bump->DisappearWithBump();
            co_await WaitSeconds{_delay7};
        }
    }
    ShowWordPicture(false);
    co_await WaitSeconds{_delay8};
    ShowView(false);
    if (endWordDisplay) endWordDisplay->gameObject().SetActive(false);
    HangmanLevelManager* manager = levelManager.get();
    // True from NextWord, or no manager at all, closes the level; false goes on to reopen the pod
    // for another word.
    if (!manager || manager->NextWord()) {
        co_await LevelClosing();
        co_return;
    }
    _phase = Phase::Reopening;
    // The peas are hidden by scale until PeasAppearance brings them in at _peaScale.
    for (Pea* pea : ActivePeas(peapod.get()))
        pea->transform().SetLocalScale(Vector3::zero);
    // The targets must be worked out before the tweens start. During the tweens the handler
    // subscribed in Awake keeps the middle stretched between the ends.
    PreparePositions();
    co_await WaitSeconds{_delay9};
    if (shakeAnim) shakeAnim->Play();
    if (Peapod* p = peapod.get()) PlayOnce(p->audioSource.get(), _batucada);
    if (_start.tweenLeft) _start.tweenLeft->StartTween();
    if (_end.tweenRight) _end.tweenRight->StartTween();
    co_await WaitSeconds{_delay10};
    if (squashBump) {
        squashBump->duration = 0.4f;
        squashBump->Bump();
    }
    co_await PeasAppearance();
    co_await Instruction();
}

Task PeapodTransitionAnim::LevelClosing() {
    _phase = Phase::Closing;
    co_await WaitSeconds{_levelDelay1};
    if (Peapod* pod = peapod.get()) {
        if (WordPicture* picture = pod->wordImage.get()) picture->Clear();
        if (SpriteRenderer* frame = pod->wordImageBackground.get()) frame->gameObject().SetActive(false);
    }
    if (squashBump) squashBump->DisappearWithBump();
    co_await WaitSeconds{_levelDelay2};
    // The phase is already Done when End() is called, so whatever End() sets off finds the
    // sequence in its last stage.
    _phase = Phase::Done;
    if (HangmanLevelManager* manager = levelManager.get()) manager->End();
}

} // namespace Quillane
