/*
 * Holds the layer names in one table shared by the whole program and answers name, index and mask
 * lookups from it. A layer's position in the table is also its bit in a mask, and an empty entry
 * means unnamed.
 */
#include "platform/physics/LayerMask.h"

#include <array>

#include "platform/core/Log.h"

namespace Quillane {

namespace {

// Built on the first call, so static initializers elsewhere can use it at any time.
std::array<std::string, LayerMask::Count>& Names() {
    static std::array<std::string, LayerMask::Count> names = [] {
        std::array<std::string, LayerMask::Count> builtIn;
        builtIn[0] = "Default";
        builtIn[1] = "TransparentFX";
        builtIn[2] = "Ignore Raycast";
        builtIn[4] = "Water";
        builtIn[5] = "UI";
        return builtIn;
    }();
    return names;
}

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    // The lowest index wins when two layers share a name.
    for (int i = 0; i < Count; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= Count) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= Count) {
        Log::Error("LayerMask: no layer {} (0 to {})", layer, Count - 1);
        return;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

unsigned LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return mask;
}

} // namespace Quillane
