#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

class Peapod;
class SpriteRenderer;
class TextMesh;

// The word written out on the pod once its slots are full.
class PeapodEndWordDisplay : public Component {
public:
    static constexpr float _sizeXFactor = 2.1f;

    Ref<Peapod> peapod;
    Ref<TextMesh> textMesh;
    Ref<SpriteRenderer> background; // sliced: its width is set

    void DisplayCompleteWord();
};

} // namespace Quillane
