/*
 * Turns a word into active peas in two steps that must run in this order: SpawnWordPeas refills
 * activePeas from the pool, then PositionPeas shuffles that list and gives each pea its place. The
 * list order after the shuffle decides the order from left to right.
 */
#include "games/dictation/PeaSpawner.h"

#include "games/dictation/Pea.h"
#include "games/dictation/PeaMovement.h"
#include "games/dictation/PeaPoolManager.h"
#include "platform/core/GameObject.h"
#include "progression/HangmanWord.h"
#include "progression/Random.h"

namespace Quillane {

void PeaSpawner::SpawnWordPeas(const HangmanWord& word) {
    for (auto& pea : activePeas)
        if (Pea* p = pea.get(); p && p->movement) {
            // The tween is stopped before the flag is set, because the move started by
            // Peapod::AddPea clears interactable on arrival and would lock a pea already reused
            // for the new word.
            p->movement->StopTween();
            p->movement->interactable = true;
        }
    activePeas.clear();
    PeaPoolManager* pool = _pool.get();
    if (!pool) return;
    pool->HideAll();
    auto spawn = [&](const HangmanPhoneme& phoneme) {
        Pea* pea = pool->Spawn();
        if (!pea) return;
        pea->audioSource = audioSourceSFX;
        pea->SetPhoneme(phoneme);
        pea->SetLayer(PeaLayer::Normal);
        activePeas.emplace_back(*pea);
    };
    for (const auto& phoneme : word.phonemes)
        spawn(phoneme);
    for (const auto& phoneme : word.trickAnswers)
        spawn(phoneme);
}

void PeaSpawner::PositionPeas() {
    activePeas = Random::Shuffled(std::move(activePeas));
    const std::size_t count = activePeas.size();
    // With the default configuration 9 peas give a width of 2.5 + 5.5 * 0.5 = 5.25, so they run
    // from -2.625 in steps of about 0.656.
    _currentSizeX = _configuration.SpreadWidth(count);
    // One pea alone sits at the centre (the spread divides by count - 1).
    const float step = count > 1 ? _currentSizeX / static_cast<float>(count - 1) : 0.0f;
    const float left = count > 1 ? -_currentSizeX / 2 : 0.0f;
    const Vector3 origin = transform().position();
    for (std::size_t i = 0; i < count; ++i) {
        Pea* pea = activePeas[i].get();
        if (!pea) continue;
        // Even indexes take the upper row and odd ones the lower. By default that is 0.75 up or
        // down with up to 0.4 of jitter, so the rows stay at least 0.7 apart.
        const float row = (i % 2 == 0 ? 0.5f : -0.5f) * _configuration._zoneSizeY;
        const Vector3 place{origin.x + _configuration._zoneCenter.x + left + step * static_cast<float>(i),
                            origin.y + row + _configuration._randomizeFactor * Random::Range(-1.0f, 1.0f),
                            pea->transform().position().z};
        pea->transform().SetPosition(place);
        if (pea->movement) pea->movement->startPosition = place;
    }
}

} // namespace Quillane
