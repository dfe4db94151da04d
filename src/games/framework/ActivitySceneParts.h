#pragma once

namespace Quillane {

class Camera;
class PlayerAvatar;
class QuestProgressJaugeView;
class Scene;
class SceneArt;
class WorldButton;
struct ActivityBackdropLayout;
struct ActivityGaugeLayout;
struct ActivityHomeLayout;
struct ActivityMascotLayout;

// The builder parts every activity scene shares, each made from its member of the scene's layout record.

// The main camera and the background picture behind everything.
Camera& BuildActivityBackdrop(Scene& scene, SceneArt& art, const ActivityBackdropLayout& layout);
// The progress gauge along the top.
QuestProgressJaugeView& BuildActivityGauge(Scene& scene, SceneArt& art, const ActivityGaugeLayout& layout);
// The child's avatar, who runs the activity's click action when tapped and cheers or sighs at its
// answers with the activity's voices.
PlayerAvatar& BuildActivityMascot(Scene& scene, const ActivityMascotLayout& layout);
// The home button at the top left: back to the hub at once, without ending the activity.
WorldButton& BuildActivityHomeButton(Scene& scene, SceneArt& art, const ActivityHomeLayout& layout);

} // namespace Quillane
