/*
 * Builds the bee and its particle trail from the layout, and hands the trail to the bee, which
 * moves and drives it afterwards.
 */
#include "games/alphabet/AlphabeticPrincipleBee.h"
#include "games/alphabet/AlphabeticPrincipleBeeLayout.h"
#include "games/alphabet/AlphabeticPrincipleSceneParts.h"
#include "games/framework/SceneArt.h"
#include "games/framework/SceneParts.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace Quillane {

AlphabeticPrincipleBee& BuildBee(Scene& scene, SceneArt& art, const AlphabeticPrincipleBeeLayout& layout) {
    GameObject& object = GameObject::Create("Bee", scene);
    object.transform().SetLocalPosition(layout.position.ToVector3());
    AddSprite(object, art.Get(layout.picture, layout.width), 60);
    AlphabeticPrincipleBee& bee = object.AddComponent<AlphabeticPrincipleBee>();
    bee.m_patrolZone = layout.patrolZone;
    bee.m_patrolSpeed = layout.patrolSpeed;
    bee.m_flowerSpeed = layout.flowerSpeed;
    bee.m_particlesIterator = layout.particlesIterator;
    // Its trail stays where it was left (world space) and is lit by the first flower reached.
    GameObject& trailObject = Child("Trail", object.transform());
    ParticleSystem& trail = trailObject.AddComponent<ParticleSystem>();
    // Off at first: the bee holds the system and decides when it starts.
    trail.playOnAwake = false;
    trail.sprite = art.Get(layout.trail, layout.trailSize);
    trail.startSize = layout.trailSize;
    trail.startSpeed = 0.2f;
    trail.startLifetime = layout.trailLifetime;
    // With the default layout, 3 sparkles a second living 1.2 seconds keep three or four in view.
    // At a speed of 0.2 each drifts about 0.24 units.
    trail.rateOverTime = layout.trailRate;
    // One below the 60 given to the bee's sprite, so the sparkles pass behind it.
    trail.SetSortingOrder(59);
    bee.m_particleSystem = trail;
    return bee;
}

} // namespace Quillane
