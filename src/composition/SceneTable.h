#pragma once

#include "menus/OverlayMenuPlacement.h"
#include "platform/core/SceneManager.h"

#include <string_view>
#include <vector>

namespace Quillane {

// One scene of the build: its name and the builder that makes its objects.
struct SceneEntry {
    std::string_view name;
    SceneManager::Builder builder;
};

// Every scene of the game, in build order (the first is the one the application starts on). Scenes of
// features still to come build a placeholder that says so.
const std::vector<SceneEntry>& SceneTable();

// What a scene of the table does with the overlay menu: shown on every scene a child plays in.
EOverlayPlacement OverlayPlacementOf(std::string_view scene);

// Registers the table with the SceneManager of the current engine, in order, each scene with its
// overlay menu placement.
void RegisterScenes();

} // namespace Quillane
