/*
 * Lays out a branch in two full walks, so that every fitter has run before the first group places
 * anything. Inactive objects end the walk for everything below them.
 */
#include "platform/gui/LayoutRebuilder.h"

#include "platform/gui/ContentSizeFitter.h"
#include "platform/gui/LayoutGroup.h"
#include "platform/gui/RectTransform.h"

namespace Quillane {

namespace {

void FitSizes(RectTransform& node) {
    if (!node.gameObject().activeInHierarchy()) return;
    for (int i = 0; i < node.childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(&node.GetChild(i))) FitSizes(*child);
    if (auto* fitter = node.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled())
        fitter->SetLayout();
}

// The group runs before the descent because it may resize its children, and their own groups must
// divide the size they end up with.
void PlaceChildren(RectTransform& node) {
    if (!node.gameObject().activeInHierarchy()) return;
    if (auto* group = node.GetComponent<LayoutGroup>(); group && group->enabled()) group->SetLayout();
    for (int i = 0; i < node.childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(&node.GetChild(i))) PlaceChildren(*child);
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    FitSizes(root);
    PlaceChildren(root);
}

} // namespace Quillane
