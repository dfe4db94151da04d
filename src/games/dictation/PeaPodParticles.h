#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

class PeaParticleAttractor;
class PeaParticles;

// The pod's sparkles towards the peas as they appear.
class PeaPodParticles : public Component {
public:
    Ref<PeaParticles> _peaParticles;
    Ref<PeaParticleAttractor> _pearParticleAttractor;
};

} // namespace Quillane
