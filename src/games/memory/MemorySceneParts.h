#pragma once

namespace Quillane {

class MemoryCaterpillar;
class MemoryGamePanel;
class Scene;
class SceneArt;
struct MemoryCaterpillarLayout;
struct MemoryPanelLayout;

// The memory scene's own builder parts, each made from its member of the layout record (the backdrop,
// the gauge, the home button and Fenouil are the frame's, ActivitySceneParts.h).

// The panel and its cards, face down.
MemoryGamePanel& BuildMemoryPanel(Scene& scene, SceneArt& art, const MemoryPanelLayout& layout);
// The caterpillar that eats the pairs found.
MemoryCaterpillar& BuildCaterpillar(Scene& scene, SceneArt& art, const MemoryCaterpillarLayout& layout);

} // namespace Quillane
