#pragma once

#include <string>

namespace Quillane {

class RectTransform;
class Scene;

// The scene of a feature not built yet: its French title on the placeholder card and a way back home.
// Returns the card, for a way on to what is built already.
RectTransform& BuildPlaceholderScene(Scene& scene, const std::string& title);

} // namespace Quillane
