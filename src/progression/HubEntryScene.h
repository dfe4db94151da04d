#pragma once

namespace Quillane {

class RectTransform;
class Scene;

// "Skate" until the hub street exists: a plain page with the play button (a timed sequence), one card
// per house of GameData/Layouts/HubEntryLayout whose activity has levels (each entrance a button), the
// fruit the child holds, the burrow's door and a way home. Returns its canvas, for what other parts add.
RectTransform& BuildHubEntryScene(Scene& scene);

} // namespace Quillane
