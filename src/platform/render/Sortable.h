#pragma once

#include <string>

namespace Quillane {

// The sorting fields shared by renderers and sorting groups: a named layer, then an order within it
// (higher draws later, on top).
class Sortable {
public:
    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name);
    int sortingLayerValue() const { return _sortingLayerValue; }
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    std::string _sortingLayerName = "Default";
    int _sortingLayerValue = 0;
    int _sortingOrder = 0;
};

} // namespace Quillane
