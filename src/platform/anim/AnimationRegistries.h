#pragma once

#include "platform/anim/AnimationEvent.h"
#include "platform/anim/ComponentHandlerRegistry.h"

namespace Quillane {

// Components take animation events by function name:
//   AnimationEventRegistry::Register<AudioAnimationEvents>("PlayAudiosource",
//       [](AudioAnimationEvents& c, const AnimationEvent& e) { c.PlayAudiosource(e.intParameter); });
using AnimationEventRegistry = ComponentHandlerRegistry<const AnimationEvent&>;

// Components expose float properties to curves by name:
//   AnimatedFloatRegistry::Register<AvatarFaceAnim>("mouth", [](AvatarFaceAnim& c, float v) { c.mouth =
//   int(v); });
using AnimatedFloatRegistry = ComponentHandlerRegistry<float>;

} // namespace Quillane
