#include "games/framework/ActivityMascot.h"
#include "games/framework/ActivityMascotLayout.h"
#include "games/framework/ActivitySceneParts.h"
#include "games/framework/LeftEdgeAnchor.h"
#include "games/framework/SceneArt.h"
#include "games/framework/SceneParts.h"
#include "games/framework/SquashBump.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace Quillane {

ActivityMascot& BuildActivityMascot(Scene& scene, SceneArt& art, const ActivityMascotLayout& layout) {
    GameObject& object = GameObject::Create("Fenouil", scene);
    object.transform().SetLocalPosition(layout.position.ToVector3());
    AddSprite(object, art.Get(layout.picture, layout.width), 40);
    object.AddComponent<LeftEdgeAnchor>().margin = layout.leftMargin; // before he looks for taps on him
    ActivityMascot& mascot = object.AddComponent<ActivityMascot>();
    mascot.audioSource = object.AddComponent<AudioSource>();
    mascot.bump = object.AddComponent<SquashBump>();
    mascot.radius = layout.tapRadius;
    return mascot;
}

} // namespace Quillane
