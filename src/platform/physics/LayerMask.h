#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Quillane {

// The 32 object layers (GameObject::layer) by name, and masks of them for queries and cameras.
// Layers 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI" are built in;
// the game names the others with SetLayerName.
class LayerMask {
public:
    static constexpr int Count = 32;
    static constexpr unsigned Everything = ~0u;
    static constexpr int IgnoreRaycastLayer = 2;
    // What queries look at unless told otherwise: every layer but "Ignore Raycast".
    static constexpr unsigned DefaultRaycastLayers = ~(1u << IgnoreRaycastLayer);

    // -1 for an unknown or empty name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Renames a layer (out-of-range indexes are refused with an error logged).
    static void SetLayerName(int layer, std::string name);
    // The mask of the named layers; unknown names add nothing.
    static unsigned GetMask(std::initializer_list<std::string_view> names);
    static bool Contains(unsigned mask, int layer) {
        return layer >= 0 && layer < Count && (mask >> layer) & 1u;
    }
};

} // namespace Quillane
