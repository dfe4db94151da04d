#pragma once

namespace Quillane {

class RectTransform;
class Scene;

// The hub "Skate": the child's animal skating along an endless street of activity houses, the quest
// button, feeding and tickling, the burrow and the parents' dashboard, night after half an hour.
// Returns its canvas, for what other parts add.
RectTransform& BuildHubScene(Scene& scene);

} // namespace Quillane
