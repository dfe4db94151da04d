/*
 * Builds a progress gauge from a track sprite and a child fill bar, whose x scale the returned
 * view drives.
 */
#include "games/framework/ActivityGaugeLayout.h"
#include "games/framework/ActivitySceneParts.h"
#include "games/framework/QuestProgressJaugeView.h"
#include "games/framework/SceneArt.h"
#include "games/framework/SceneParts.h"
#include "platform/core/GameObject.h"

namespace Quillane {

QuestProgressJaugeView& BuildActivityGauge(Scene& scene, SceneArt& art, const ActivityGaugeLayout& layout) {
    GameObject& gauge = GameObject::Create("Progress", scene);
    gauge.transform().SetLocalPosition(layout.position.ToVector3());
    AddSprite(gauge, art.Get(layout.track, layout.trackWidth), 20);
    // Half the fill width to the left, with the sprite's pivot on its left edge, so the bar grows
    // rightwards: a width of 4 starts at x -2.
    GameObject& fill = Child("Fill", gauge.transform(), {-layout.fillWidth / 2, 0, 0});
    AddSprite(fill, art.Get(layout.fill, layout.fillWidth, {0, 0.5f}), 21);
    // Empty at first, matching the view's initial shown fill of 0.
    fill.transform().SetLocalScale({0, 1, 1});
    QuestProgressJaugeView& view = gauge.AddComponent<QuestProgressJaugeView>();
    view.fill = fill.transform();
    return view;
}

} // namespace Quillane
