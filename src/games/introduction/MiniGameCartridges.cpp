/*
 * Replaces the children of the content list with one cartridge per activity of the given step,
 * made by the injected maker and filled by Setup.
 */
#include "games/introduction/MiniGameCartridges.h"

#include "games/introduction/LearningStepData.h"
#include "games/introduction/MiniGameCartridge.h"
#include "platform/core/GameObject.h"
#include "platform/gui/RectTransform.h"

namespace Quillane {

void MiniGameCartridges::Rebuild(const LearningStepData& step) {
    RectTransform* list = content.get();
    // Without a list or a maker the old cartridges stay untouched.
    if (!list || !makeCartridge) return;
    // Going from the last child down keeps the remaining indices valid even if a destroyed child
    // leaves the list at once.
    for (int i = list->childCount() - 1; i >= 0; --i)
        GameObject::Destroy(list->GetChild(i).gameObject());
    _cartridges.clear();
    const auto& activities = step.miniGameActivitiesCollection._miniGameActivities;
    for (std::size_t i = 0; i < activities.size(); ++i) {
        MiniGameCartridge& cartridge = makeCartridge(*list, i, activities.size());
        cartridge.Setup(activities[i], covers.get());
        _cartridges.emplace_back(cartridge);
    }
}

} // namespace Quillane
