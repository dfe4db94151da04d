#pragma once

#include <string>

namespace Quillane {

class Scene;

// The scene of a feature not built yet: its French title on the placeholder card and a way back home.
void BuildPlaceholderScene(Scene& scene, const std::string& title);

} // namespace Quillane
