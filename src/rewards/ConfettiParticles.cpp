/*
 * Fires one burst of confettisToEmit particles, or nothing when no particles are linked.
 */
#include "rewards/ConfettiParticles.h"

#include "rewards/RewardParticles.h"

namespace Quillane {

void ConfettiParticles::Play() {
    if (RewardParticles* burst = particles.get()) burst->Emit(confettisToEmit);
}

} // namespace Quillane
