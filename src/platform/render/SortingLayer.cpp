/*
 * Keeps one list of layer names for the whole program and finds a name's index by linear search.
 */
#include "platform/render/SortingLayer.h"

#include <algorithm>
#include <set>

#include "platform/core/Log.h"

namespace Quillane {

namespace {

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}

} // namespace

void SortingLayer::SetLayers(std::vector<std::string> names) {
    // The fallback for unknown names needs this entry: {"Back", "Front"} becomes Default 0, Back
    // 1, Front 2.
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    Layers() = std::move(names);
}

const std::vector<std::string>& SortingLayer::layers() {
    return Layers();
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    if (it == layers.end()) {
        static std::set<std::string, std::less<>> reported;
        // The set outlives the call, so a repeated unknown name is not logged again.
        if (reported.insert(std::string(name)).second)
            Log::Warning("Sorting layer \"{}\" is not defined", name);
        // Not necessarily 0: with {"Back", "Default"} an unknown name gives 1.
        it = std::find(layers.begin(), layers.end(), "Default");
    }
    return static_cast<int>(it - layers.begin());
}

} // namespace Quillane
