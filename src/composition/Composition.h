#pragma once

namespace Quillane {

// Everything a run of the game needs before its first frame, on the current engine: the implementations
// installed behind the subsystems' interfaces (cameras, microphone, running level, rewards), the loaders
// of every content type, the scenes of the table, and the application's and the backend's services.
void ComposeGame();

} // namespace Quillane
