/*
 * Reuses peas instead of making new ones for each word, telling a free pea from a used one only by
 * its object's active state, so hiding a pea is what returns it to the pool.
 */
#include "games/dictation/PeaPoolManager.h"

#include "games/dictation/Pea.h"
#include "platform/core/GameObject.h"

namespace Quillane {

void PeaPoolManager::Initialize() {
    if (_initialized) return;
    _initialized = true;
    for (int i = 0; i < startNumber; ++i)
        Create(false);
}

Pea* PeaPoolManager::Create(bool shown) {
    if (!peaTemplate) return nullptr;
    Pea& pea = peaTemplate(transform());
    pea.gameObject().SetActive(shown);
    _pool.emplace_back(pea);
    return &pea;
}

Pea* PeaPoolManager::Spawn() {
    // Spawn may be called before Start has run, so the pool is filled here if need be; the flag
    // prevents a second fill.
    Initialize();
    for (auto& pea : _pool)
        if (Pea* p = pea.get(); p && !p->gameObject().activeSelf()) {
            p->gameObject().SetActive(true);
            return p;
        }
    return Create(true);
}

void PeaPoolManager::HideAll() {
    for (auto& pea : _pool)
        if (Pea* p = pea.get()) p->gameObject().SetActive(false);
}

} // namespace Quillane
