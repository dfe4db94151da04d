#include "games/framework/SceneArt.h"
#include "games/framework/SceneParts.h"
#include "games/framework/SquashBump.h"
#include "games/memory/MemoryCaterpillar.h"
#include "games/memory/MemoryCaterpillarLayout.h"
#include "games/memory/MemorySceneParts.h"
#include "platform/core/GameObject.h"

namespace Quillane {

MemoryCaterpillar& BuildCaterpillar(Scene& scene, SceneArt& art, const MemoryCaterpillarLayout& layout) {
    GameObject& object = GameObject::Create("Caterpillar", scene);
    object.transform().SetLocalPosition(layout.position.ToVector3());
    object.transform().SetLocalScale({layout.startScale, layout.startScale, layout.startScale});
    MemoryCaterpillar& caterpillar = object.AddComponent<MemoryCaterpillar>();
    caterpillar.m_animationDuration = layout.growDuration;
    // Its body chews on a child, so that the chewing and the growing do not fight over one scale.
    GameObject& body = Child("Body", object.transform());
    AddSprite(body, art.Get(layout.picture, layout.width, {0, 0.5f}), 30);
    caterpillar.bump = body.AddComponent<SquashBump>();
    return caterpillar;
}

} // namespace Quillane
