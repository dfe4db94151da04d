/*
 * Adds the sparkles to a pod that is already built. A single particle component is shared by the
 * attractor and by the pod's own particle control, and the pod is then given that control as its
 * way to them.
 */
#include "games/dictation/HangmanSceneParts.h"
#include "games/dictation/HangmanSparklesLayout.h"
#include "games/dictation/PeaParticleAttractor.h"
#include "games/dictation/PeaParticles.h"
#include "games/dictation/PeaPodParticles.h"
#include "games/dictation/Peapod.h"
#include "games/framework/SceneArt.h"
#include "games/framework/SceneParts.h"
#include "platform/core/GameObject.h"

namespace Quillane {

void BuildSparkles(Peapod& pod, SceneArt& art, const HangmanSparklesLayout& layout) {
    // As a child of the pod, the sparkles object moves with it.
    GameObject& sparkles = Child("Sparkles", pod.transform());
    PeaParticles& particles = sparkles.AddComponent<PeaParticles>();
    // The picture is fetched at the same size as the particles are given, so the two must change
    // together.
    particles.sprite = art.Get(layout.picture, layout.size);
    particles.size = layout.size;
    PeaParticleAttractor& attractor = sparkles.AddComponent<PeaParticleAttractor>();
    attractor.particles = particles;
    PeaPodParticles& podParticles = sparkles.AddComponent<PeaPodParticles>();
    podParticles._peaParticles = particles;
    podParticles._pearParticleAttractor = attractor;
    pod._particles = podParticles;
}

} // namespace Quillane
