#pragma once

namespace Quillane {

class ActivityMascot;
class Camera;
class QuestProgressJaugeView;
class Scene;
class SceneArt;
struct ActivityBackdropLayout;
struct ActivityGaugeLayout;
struct ActivityMascotLayout;

// The builder parts every activity scene shares, each made from its member of the scene's layout record.

// The main camera and the background picture behind everything.
Camera& BuildActivityBackdrop(Scene& scene, SceneArt& art, const ActivityBackdropLayout& layout);
// The progress gauge along the top.
QuestProgressJaugeView& BuildActivityGauge(Scene& scene, SceneArt& art, const ActivityGaugeLayout& layout);
// Fenouil, who runs the activity's click action when tapped and cheers or sighs at its answers.
ActivityMascot& BuildActivityMascot(Scene& scene, SceneArt& art, const ActivityMascotLayout& layout);

} // namespace Quillane
