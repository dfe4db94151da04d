/*
 * Decides whether the enabled groups from an object up to the root permit something, stopping at
 * the first refusal.
 */
#include "platform/gui/CanvasGroup.h"

namespace Quillane {

template <typename F> bool CanvasGroup::AllUp(const GameObject& object, F&& allows) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        auto* group = t->gameObject().GetComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        if (!allows(*group)) return false;
        // Tested after the group's own answer, so a group that ignores its parents still has its
        // say.
        if (group->_ignoreParentGroups) break;
    }
    return true;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    return AllUp(object, [](const CanvasGroup& g) { return g._interactable; });
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    return AllUp(object, [](const CanvasGroup& g) { return g._blocksRaycasts; });
}

} // namespace Quillane
