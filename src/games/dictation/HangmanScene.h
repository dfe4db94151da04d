#pragma once

namespace Quillane {

class Scene;

// Builds the word dictation scene: the garden, the word's picture, the pod with its slots, the peas,
// the gauge and Fenouil. The level played is the level session's (or a cartridge's).
void BuildHangmanScene(Scene& scene);

} // namespace Quillane
