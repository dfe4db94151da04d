#pragma once

namespace Quillane {

// Teaches authored animations the avatar's events and animated floats: PlayAvatarAnimation,
// PlayAudiosource, EnableObject / DisableObject, PlayEvent, PlayOnce / PlayLoop / SetTimeScale,
// StartToFly, the eyes' OnEyesOpened / OnEyesClosed, and the face's leftEye, rightEye and mouth.
// Once for the process; calling it again changes nothing.
void RegisterAvatarAnimationEvents();

} // namespace Quillane
