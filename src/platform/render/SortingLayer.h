#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quillane {

// Named sorting layers, drawn in the order they are listed; renderers of a later layer cover those
// of an earlier one whatever their sorting order. "Default" always exists.
class SortingLayer {
public:
    // Replaces the list (the game sets it once at start-up); "Default" is added first when missing.
    static void SetLayers(std::vector<std::string> names);
    static const std::vector<std::string>& layers();
    // Position of the layer in the list; an unknown name is reported once and sorts as "Default".
    static int GetLayerValueFromName(std::string_view name);
};

} // namespace Quillane
