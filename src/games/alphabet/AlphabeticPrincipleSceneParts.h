#pragma once

namespace Quillane {

class AlphabeticPrincipleBee;
class AlphabeticPrincipleFlowers;
class Scene;
class SceneArt;
struct AlphabeticPrincipleBeeLayout;
struct AlphabeticPrincipleFlowersLayout;

// The alphabetic principle scene's own builder parts (the backdrop, the gauge and Fenouil are the
// frame's, ActivitySceneParts.h).

// The flowers, each with all its looks, and their fade.
AlphabeticPrincipleFlowers& BuildFlowers(Scene& scene, SceneArt& art,
                                         const AlphabeticPrincipleFlowersLayout& layout);
// The bee and its trail.
AlphabeticPrincipleBee& BuildBee(Scene& scene, SceneArt& art, const AlphabeticPrincipleBeeLayout& layout);

} // namespace Quillane
