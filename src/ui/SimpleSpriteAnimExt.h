/*
 * Declares a component that holds references to animations and offers group versions of their
 * start and first-frame calls.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace Quillane {

class SimpleSpriteAnim;

// Drives several frame animations together.
class SimpleSpriteAnimExt : public Component {
public:
    std::vector<Ref<SimpleSpriteAnim>> animations;

    void StartAnim();
    void StartAnimReverse();
    void DisplayFirstFrame();
};

} // namespace Quillane
