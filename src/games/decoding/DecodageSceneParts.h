#pragma once

namespace Quillane {

class DecodageFishes;
class Scene;
class SceneArt;
struct DecodageFishesLayout;

// The decoding scene's own builder part (the backdrop, the gauge, the home button and Fenouil are the
// frame's, ActivitySceneParts.h): the group of answer fish with their colours and skeletons.
DecodageFishes& BuildFishes(Scene& scene, SceneArt& art, const DecodageFishesLayout& layout);

} // namespace Quillane
