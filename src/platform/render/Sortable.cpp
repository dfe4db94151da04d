/*
 * Stores a layer's name with its list position at that moment; a later SetLayers leaves both
 * unchanged.
 */
#include "platform/render/Sortable.h"

#include "platform/render/SortingLayer.h"

namespace Quillane {

void Sortable::SetSortingLayerName(std::string name) {
    _sortingLayerValue = SortingLayer::GetLayerValueFromName(name);
    _sortingLayerName = std::move(name);
}

} // namespace Quillane
