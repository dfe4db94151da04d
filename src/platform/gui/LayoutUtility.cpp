/*
 * Settles what size an object asks for when several of its components have an answer, and whether
 * it counts in a layout at all. The three size queries share one scan over the components and
 * differ only in the value they read.
 */
#include "platform/gui/LayoutUtility.h"

#include "platform/gui/ILayoutElement.h"
#include "platform/gui/LayoutElement.h"
#include "platform/gui/RectTransform.h"

#include <algorithm>

namespace Quillane {

namespace {

template <typename F> float Property(RectTransform& rect, F&& read) {
    float best = 0;
    int bestPriority = -1000000;
    bool any = false;
    for (auto& component : rect.gameObject().components()) {
        auto* element = dynamic_cast<ILayoutElement*>(component.get());
        if (!element || !component->enabled()) continue;
        float value = read(*element);
        // A negative value is no opinion, and it is dropped before priorities are compared so that
        // it can't hide a lower component's size. Zero does count as an opinion.
        if (value < 0) continue;
        int priority = element->layoutPriority();
        if (!any || priority > bestPriority) {
            best = value;
            bestPriority = priority;
            any = true;
        } else if (priority == bestPriority) {
            best = std::max(best, value);
        }
    }
    return best;
}

} // namespace

float LayoutUtility::GetMinSize(RectTransform& rect, int axis) {
    return Property(rect, [axis](ILayoutElement& e) { return e.minSize(axis); });
}

float LayoutUtility::GetPreferredSize(RectTransform& rect, int axis) {
    // The two are resolved separately and may come from different components: minimum 80 and
    // preferred 50 give 80.
    return std::max(GetMinSize(rect, axis),
                    Property(rect, [axis](ILayoutElement& e) { return e.preferredSize(axis); }));
}

float LayoutUtility::GetFlexibleSize(RectTransform& rect, int axis) {
    return Property(rect, [axis](ILayoutElement& e) { return e.flexibleSize(axis); });
}

bool LayoutUtility::TakesPart(RectTransform& rect) {
    if (!rect.gameObject().activeInHierarchy()) return false;
    auto* element = rect.GetComponent<LayoutElement>();
    // A disabled LayoutElement has no say, so its ignore flag doesn't exclude the object.
    return !(element && element->enabled() && element->ignoreLayout());
}

} // namespace Quillane
